#pragma once

// The writing pass of a table: the report text of one size table, 825 characters with CR LF line
// ends, the report as the answer window holds it; or 813 with LF line ends.

#include <cstddef>
#include <span>

#include "model/size_table.h"

namespace vandrel {

inline constexpr std::size_t kTableChars = 825;  // with CR LF line ends
inline constexpr std::size_t kTableLines = 12;

enum class LineEnd { CrLf, Lf };

// Writes the report of the table into text and returns how many characters it wrote:
// kTableChars with CR LF line ends, kTableLines fewer with LF.
std::size_t WriteTableText(const SizeTable& table, LineEnd lineEnd,
                           std::span<char, kTableChars> text);

// "*" for the table's smallest file, "#" for the best cell of a column, else a blank.
constexpr char CellMarker(const SizeTable& table, int column, const SizeCell& cell) {
  if (cell.FileSize == table.MinimumSize && cell.SpareBytes == table.BestSpare[column]) {
    return '*';
  }
  if (cell.FileSize == table.BestSize[column] && cell.SpareBytes == table.BestSpare[column]) {
    return '#';
  }
  return ' ';
}

}  // namespace vandrel
