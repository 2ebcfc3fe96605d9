#include "model/table/size_table.h"

#include "model/arithmetic/integer_rules.h"
#include "model/messages/limit_messages.h"

namespace vandrel {

Result<RecordLengths> RecordLengthsAt(int64_t RecordSize, int64_t LengthOffset) {
  const std::optional<int64_t> first = Add64(RecordSize, LengthOffset);
  if (!first || !Add64(*first, kColumns - 1)) {
    return LengthsExhausted();
  }
  RecordLengths lengths{};
  for (int j = 0; j < kColumns; ++j) {
    lengths[j] = *first + j;
  }
  return lengths;
}

void FindBestCells(SizeTable& table) {
  const int64_t bound = table.rules->bestSizeBound;
  table.MinimumSize.reset();
  for (int j = 0; j < kColumns; ++j) {
    std::optional<int64_t>& best = table.BestSize[j];
    int64_t& spare = table.BestSpare[j];
    best.reset();
    spare = 0;
    for (int row = 0; row < table.rowCount; ++row) {
      const TableCell& cell = table.rows[row].cells[j];
      if (!cell.withinLimit || cell.FileSize >= bound) {
        continue;
      }
      if (!best || *best > cell.FileSize || (*best == cell.FileSize && spare < cell.SpareBytes)) {
        best = cell.FileSize;
        spare = cell.SpareBytes;
      }
    }
    if (best && (!table.MinimumSize || *table.MinimumSize > *best)) {
      table.MinimumSize = best;
    }
  }
  table.beyondFormat = false;
  if (table.rules->hasLargestFile && !table.MinimumSize) {
    for (int row = 0; row < table.rowCount; ++row) {
      for (const TableCell& cell : table.rows[row].cells) {
        table.beyondFormat = table.beyondFormat || (cell.fits && !cell.withinLimit) ||
                             cell.fault == FitFault::RecordCount;
      }
    }
  }
}

}  // namespace vandrel
