#pragma once

// The properties of one appended table of a file format that a fuzz target can check on any
// inputs: its layout, line by line and field by field, for the format's page sizes and wider
// fields; marks that agree with the cells ("!" only on fitting cells beyond the largest file,
// "#" and "*" only on cells within it, at the best cells worked out afresh); and the best cells,
// the smallest file and the proposed lengths that those best cells give.

#include <optional>
#include <string>
#include <string_view>

#include "model/table/size_table.h"

namespace vandrel::fuzz {

// The text of one format's table as a report appended it, with CR LF line ends, checked
// against the values of the same table. Returns what is wrong, or nothing.
std::optional<std::string> CheckFormatTableText(std::string_view text, const SizeTable& table);

}  // namespace vandrel::fuzz
