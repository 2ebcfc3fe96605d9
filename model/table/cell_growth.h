#pragma once

// How the file of one cell of a table grows with its record count, every other input as the
// table was built from: the cell at any count, and the counts up to which its file stays the
// same. The chart of a file as it grows is drawn from these.

#include <cstdint>
#include <optional>

#include "model/arithmetic/page_arithmetic.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"

namespace vandrel {

class CellGrowth {
 public:
  // The cell at row and column of table, a cell that fits, of the estimate that built table;
  // both must outlive this object.
  CellGrowth(const SizeTable& table, const Estimate& estimate, int row, int column)
      : table_(table), estimate_(estimate), row_(row), column_(column) {}

  // The cell with RecordCount records, written into cell; or the fault of its arithmetic. A
  // classic count lies in 32 bits, a format's from 0 to kMostFormatRecords.
  std::optional<ArithmeticFault> CellAt(int64_t RecordCount, TableCell& cell) const {
    return estimate_.CellAt(table_, row_, column_, RecordCount, cell);
  }

  // The largest count, from RecordCount (0 or more) on, whose file is that of RecordCount
  // records: one below where the data pages or a key's pages grow next.
  int64_t LastOfSameFile(int64_t RecordCount) const {
    return estimate_.LastOfSameFile(table_, row_, column_, RecordCount);
  }

 private:
  const SizeTable& table_;
  const Estimate& estimate_;
  int row_;
  int column_;
};

}  // namespace vandrel
