#pragma once

// The properties of one appended table that a fuzz target can check on any inputs: its layout
// character by character, its agreement with the cells of the table, and, when no input is
// negative, that only fitting cells are marked and no proposed length falls below its record
// length.

#include <optional>
#include <string>
#include <string_view>

#include "model/table/size_table.h"

namespace vandrel::fuzz {

// The 825 characters of one table as a report appended them, checked against the values of
// the same table. Returns what is wrong, or nothing.
std::optional<std::string> CheckTableText(std::string_view text, const SizeTable& table,
                                          bool noNegativeInput);

}  // namespace vandrel::fuzz
