#pragma once

// How the file of one cell of a table grows with its record count, every other input as the
// table was built from: the cell at any count, and the counts up to which its file stays the
// same. The chart of a file as it grows is drawn from these.

#include <cstdint>
#include <optional>

#include "model/arithmetic/page_arithmetic.h"
#include "model/table/classic_cells.h"
#include "model/table/size_table.h"

namespace vandrel {

class CellGrowth {
 public:
  // The cell at row and column of table, a cell that fits. keys are the key rows the report
  // captured (ReportState::keys()), from which a classic table's key pages are counted; both must
  // outlive this object.
  CellGrowth(const SizeTable& table, const CapturedKeys& keys, int row, int column);

  // The cell with RecordCount records, written into cell; or the fault of its arithmetic. A
  // classic count lies in 32 bits, a format's from 0 to kMostFormatRecords.
  std::optional<ArithmeticFault> CellAt(int64_t RecordCount, TableCell& cell) const;

  // The largest count, from RecordCount (0 or more) on, whose file is that of RecordCount
  // records: one below where the data pages or a key's pages grow next.
  int64_t LastOfSameFile(int64_t RecordCount) const;

 private:
  const SizeTable& table_;
  const CapturedKeys& keys_;
  int row_;
  int column_;
  int64_t RecordsPerPage_;  // of the cell, whatever the count
};

}  // namespace vandrel
