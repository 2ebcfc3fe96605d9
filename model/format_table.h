#pragma once

// One table of a file format: a row for each page size of the format and five neighbouring
// record lengths, with the best cell of each length, the smallest file and the proposed lengths,
// found among the cells that fit and lie within the format's largest file. Every cell is
// computed once; the report is written from the table.

#include <array>
#include <cstdint>

#include "model/format_estimate.h"
#include "model/format_inputs.h"
#include "model/model_error.h"
#include "model/size_table.h"

namespace vandrel {

inline constexpr int kMostFormatRows = 8;
// BestSize and MinimumSize of a table where no cell fits within the limit.
inline constexpr int64_t kNoFormatCell = -1;

struct FormatRow {
  int64_t PageSize = 0;
  FormatIndex index;
  std::array<FormatCell, kColumns> cells{};
};

struct FormatTable {
  FormatInputs inputs;
  int64_t RecordSize = 0;
  std::array<int64_t, kColumns> RecordLength{};
  int rowCount = 0;  // the format's page sizes
  std::array<FormatRow, kMostFormatRows> rows{};
  std::array<int64_t, kColumns> BestSize{};   // kNoFormatCell when no cell of the column counts
  std::array<int64_t, kColumns> BestSpare{};  // 0 when no cell of the column counts
  int64_t MinimumSize = kNoFormatCell;
};

// The table whose first record length is RecordSize + LengthOffset, the others LengthStep apart,
// every cell kept in table. On failure table holds nothing of use.
Status ComputeFormatTable(const FormatTableInputs& read, int64_t LengthOffset, int64_t LengthStep,
                          FormatTable& table);

// The record length of a column that uses up the spare bytes of its best cell.
constexpr int64_t ProposedLength(const FormatTable& table, int column) {
  return table.RecordLength[column] + table.BestSpare[column];
}

// "!" for a cell beyond the format's largest file, "*" for the table's smallest file, "#" for
// the best cell of a column, else a blank.
char FormatCellMarker(const FormatTable& table, int column, const FormatCell& cell);

inline constexpr char kBeyondLimitMarker = '!';

}  // namespace vandrel
