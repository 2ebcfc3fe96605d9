#pragma once

// One size table, of the classic estimate or of a file format: a row for each page size of the
// estimate, five neighbouring record lengths, every cell, and the best cell of each length and
// the smallest file, found by one rule for every estimate. The report's text and its JSON are
// both written from it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs/table_inputs.h"
#include "model/messages/limit_search.h"
#include "model/model_error.h"
#include "model/table/estimate_rules.h"

namespace vandrel {

inline constexpr int kColumns = 5;  // neighbouring record lengths
// The messages below this layer search the lengths of a report's tables as this many a table.
static_assert(kColumns == kLengthsPerTable);

using RecordLengths = std::array<int64_t, kColumns>;

struct TableRow {
  int64_t PageSize = 0;
  int64_t IndexPages = 0;
  FitFault indexFault = FitFault::None;  // why some key has no index at this page size
  std::array<TableCell, kColumns> cells{};
};

struct SizeTable {
  const EstimateRules* rules = &RulesOf(FileFormat::Classic);
  int64_t RecordCount = 0;
  int64_t RecordSize = 0;
  int64_t VariableExtra = 0;  // bytes a variable-length record adds
  RecordLengths RecordLength{};
  int rowCount = 0;  // the first rowCount rows are the estimate's page sizes
  std::array<TableRow, kMostPageSizes> rows{};
  // Nothing where no cell of the column counts, or none of the table.
  std::array<std::optional<int64_t>, kColumns> BestSize{};
  std::array<int64_t, kColumns> BestSpare{};  // 0 where the column has no best cell
  std::optional<int64_t> MinimumSize;
  // In an estimate with a largest file: the most records that each cell holds within it, of
  // the cells FindMostRecords was asked for (nothing for the others and where none fits), and
  // the most that the best cells ("#" or "*") of each column hold.
  std::array<std::array<std::optional<int64_t>, kColumns>, kMostPageSizes> cellMost{};
  std::array<std::optional<int64_t>, kColumns> mostRecords{};
  // Of a column without a best cell: the row of its cell that holds the most records within the
  // largest file, a count the given one passes (of cells that tie, the smallest page size).
  std::array<std::optional<int>, kColumns> mostBeyondRow{};
  // No page size holds the given count: no cell lies within the largest file, and some fits
  // beyond it or is refused for its record count alone. Only a format's table can be.
  bool beyondFormat = false;
};

// Which cells' most records a table's reader needs: the report's text and the chart read only
// those of the best cells, JSON those of every cell.
enum class MostOf { BestCells, EveryCell };

// What a sink is handed of each table of a report: the table, the inputs it was built from and,
// for a format's table and a sink that shows it, the inputs in words, its lines parted by line
// feeds.
struct TableView {
  const SizeTable& table;
  const TableInputs& inputs;
  std::string_view inputsLine;
  int64_t number;  // counted from 1
};

// Where the tables of a report go as they are built: the answer window's text, vandrel-report's
// output, the chart, a test's copy.
class TableSink {
 public:
  virtual ~TableSink() = default;
  // Takes one table; false when it cannot (its output refused the characters), which ends the
  // report.
  virtual bool Take(const TableView& view) = 0;
  virtual MostOf mostNeeded() const { return MostOf::BestCells; }
  // Whether it shows a format's inputs in words; a report makes them only for a sink that does.
  virtual bool showsInputsLine() const { return true; }
};

// The five record lengths from RecordSize + LengthOffset on; or, when the last of them would
// leave 64 bits, why Next can go no further.
Result<RecordLengths> RecordLengthsAt(int64_t RecordSize, int64_t LengthOffset);

// The best cell of each column and the smallest file, among the cells that lie within the
// estimate's largest file and below its bound: the smallest file, then the most spare bytes, both
// strictly, so the order of the cells does not matter.
void FindBestCells(SizeTable& table);

inline constexpr char kBeyondLimitMarker = '!';

// "!" for a cell beyond the largest file, "*" for a cell with the table's smallest file and its
// column's best spare bytes, "#" for the best cell of its column, else a blank. Inline: the
// report asks it of every cell.
constexpr char CellMarker(const SizeTable& table, int column, const TableCell& cell) {
  if (cell.fits && !cell.withinLimit) {
    return kBeyondLimitMarker;
  }
  // A cell that does not fit counts as a file of 0 bytes with 0 spare bytes: no cell of a file
  // is that small unless an input is negative.
  if (cell.SpareBytes != table.BestSpare[column]) {
    return ' ';
  }
  if (cell.FileSize == table.MinimumSize) {
    return '*';
  }
  return cell.FileSize == table.BestSize[column] ? '#' : ' ';
}

// The record length of a column that uses up the spare bytes of its best cell: the same file at
// the same page size.
constexpr int64_t ProposedLength(const SizeTable& table, int column) {
  return table.RecordLength[column] + table.BestSpare[column];
}

}  // namespace vandrel
