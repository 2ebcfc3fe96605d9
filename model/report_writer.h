#pragma once

// The writing pass of a table: the report text of one size table, 825 characters with CR LF line
// ends, the report as the answer window holds it; or 813 with LF line ends.

#include <cstddef>
#include <cstdint>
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

// The rule of the marks, for the classic table and a file format's alike: "*" for a cell with
// the table's smallest file and its column's best spare bytes, "#" for the best cell of its
// column, else a blank.
constexpr char BestCellMarker(int64_t FileSize, int64_t SpareBytes, int64_t MinimumSize,
                              int64_t BestSize, int64_t BestSpare) {
  if (SpareBytes != BestSpare) {
    return ' ';  // most cells: neither mark
  }
  if (FileSize == MinimumSize) {
    return '*';
  }
  return FileSize == BestSize ? '#' : ' ';
}

constexpr char CellMarker(const SizeTable& table, int column, const SizeCell& cell) {
  return BestCellMarker(cell.FileSize, cell.SpareBytes, table.MinimumSize, table.BestSize[column],
                        table.BestSpare[column]);
}

}  // namespace vandrel
