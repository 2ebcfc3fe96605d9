#pragma once

// The writing pass of a table: its report text, laid out by the rules of its estimate. The
// classic table is 825 characters with CR LF line ends, the report as the answer window holds
// it, or 813 with LF line ends; a format's table opens with a line that names the format and has
// a row for each of its page sizes, in wider fields.

#include <cstddef>
#include <span>
#include <string>

#include "model/table/estimate_rules.h"
#include "model/table/report_state.h"
#include "model/table/size_table.h"
#include "model/text/text_out.h"

namespace vandrel {

inline constexpr std::size_t kTableChars = 825;  // of a classic table, with CR LF line ends

// The characters the report of a table of these rules takes with CR LF line ends: the most that
// WriteTableText writes.
std::size_t TableTextChars(const EstimateRules& rules);

// Writes the report of the table at the start of text and returns how many characters it wrote;
// nothing when text is shorter than TableTextChars of the table's rules.
std::size_t WriteTableText(const SizeTable& table, LineEnd lineEnd, std::span<char> text);

// A sink that appends the report text of every table to a string.
class TextSink : public TableSink {
 public:
  TextSink(std::string& text, LineEnd lineEnd) : text_(text), lineEnd_(lineEnd) {}
  void Take(const SizeTable& table) override;

 private:
  std::string& text_;
  LineEnd lineEnd_;
};

}  // namespace vandrel
