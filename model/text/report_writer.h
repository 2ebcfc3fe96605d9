#pragma once

// The writing pass of a table: its report text, laid out by the rules of its estimate, into any
// byte sink. The classic table is 825 characters with CR LF line ends, the report's own, or 813
// with the LF line ends that the answer window keeps and vandrel-report writes unless asked for
// CR LF; a format's table opens with the line of its inputs (made once for its report) and has a
// row for each of its page sizes, in wider fields.

#include <cstddef>
#include <span>
#include <string>

#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"
#include "model/text/byte_sink.h"
#include "model/text/text_out.h"

namespace vandrel {

inline constexpr std::size_t kTableChars = 825;  // of a classic table, with CR LF line ends

// The width of a table: that of its header line.
int TableWidth(const TableLayout& layout);

// The characters the report of a table of these rules takes with CR LF line ends: the most that
// WriteTableText writes.
std::size_t TableTextChars(const EstimateRules& rules);

// Writes the report of the table at the start of text and returns how many characters it wrote;
// nothing when text is shorter than TableTextChars of the table's rules.
std::size_t WriteTableText(const TableView& view, LineEnd lineEnd, std::span<char> text);

// Writes the report text of every table it takes into a byte sink.
class TextWriter : public TableSink {
 public:
  TextWriter(ByteSink& out, LineEnd lineEnd) : out_(out), lineEnd_(lineEnd) {}
  bool Take(const TableView& view) override;

 private:
  ByteSink& out_;
  LineEnd lineEnd_;
};

// The same, appending to a string.
class TextSink : public TableSink {
 public:
  TextSink(std::string& text, LineEnd lineEnd) : out_(text), writer_(out_, lineEnd) {}
  bool Take(const TableView& view) override { return writer_.Take(view); }

 private:
  StringSink out_;
  TextWriter writer_;
};

}  // namespace vandrel
