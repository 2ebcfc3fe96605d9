#pragma once

// The writing pass of a table: the report text of one size table, 825 characters with CR LF line
// ends, appended to the text of the answer window.

#include <cstddef>
#include <string>

#include "model/model_error.h"
#include "model/size_table.h"

namespace vandrel {

inline constexpr std::size_t kTableChars = 825;

// Computes every cell of the table again and appends its report to answer. Fails, leaving answer
// as it was, only when the table's arithmetic lies beyond the limits.
Status WriteTable(const CapturedKeys& keys, const TableValues& table, std::string& answer);

// "*" for the table's smallest file, "#" for the best cell of a column, else a blank.
char CellMarker(const TableValues& table, int column, const SizeCell& cell);

}  // namespace vandrel
