#include "model/format_table.h"

#include "model/format_estimate.h"
#include "model/integer_rules.h"
#include "model/limit_messages.h"
#include "model/report_writer.h"

namespace vandrel {

Status ComputeFormatTable(const FormatTableInputs& read, int64_t LengthOffset, int64_t LengthStep,
                          FormatTable& table) {
  table.MinimumSize = kNoFormatCell;
  table.inputs = read.inputs;
  table.RecordSize = read.RecordSize;
  for (int j = 0; j < kColumns; ++j) {
    const std::optional<int64_t> step = Mul64(j, LengthStep);
    const std::optional<int64_t> offset = step ? Add64(LengthOffset, *step) : std::nullopt;
    const std::optional<int64_t> length = offset ? Add64(read.RecordSize, *offset) : std::nullopt;
    if (!length) {
      return LengthsExhausted();
    }
    table.RecordLength[j] = *length;
    table.BestSize[j] = kNoFormatCell;
    table.BestSpare[j] = 0;
  }
  const FormatFacts& facts = FactsOf(read.inputs.format);
  const int64_t RecordOverhead = PhysicalRecordOverhead(read.inputs);
  table.rowCount = static_cast<int>(facts.pageSizes.size());
  for (int r = 0; r < table.rowCount; ++r) {
    FormatRow& row = table.rows[r];
    row.PageSize = facts.pageSizes[r];
    const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(read.inputs, row.PageSize);
    if (!index.ok()) {
      return FileTooLarge(OversizedFormatFile(read.inputs, table.RecordLength,
                                              table.RecordLength[0], row.PageSize));
    }
    row.index = index.value();
    for (int j = 0; j < kColumns; ++j) {
      FormatCell& cell = row.cells[j];
      if (FillFormatCell(read.inputs, row.PageSize, row.index, RecordOverhead,
                         table.RecordLength[j], cell)) {
        return FileTooLarge(OversizedFormatFile(read.inputs, table.RecordLength,
                                                table.RecordLength[j], row.PageSize));
      }
      if (!cell.withinLimit) {
        continue;
      }
      // Among the cells that count, the classic rules: the smallest file, then the most spare
      // bytes, both strictly, so the order of the cells does not matter.
      if (table.BestSize[j] == kNoFormatCell || table.BestSize[j] > cell.FileSize ||
          (table.BestSize[j] == cell.FileSize && table.BestSpare[j] < cell.SpareBytes)) {
        table.BestSize[j] = cell.FileSize;
        table.BestSpare[j] = cell.SpareBytes;
      }
      if (table.MinimumSize == kNoFormatCell || table.MinimumSize > cell.FileSize) {
        table.MinimumSize = cell.FileSize;
      }
    }
  }
  return {};
}

char FormatCellMarker(const FormatTable& table, int column, const FormatCell& cell) {
  if (!cell.fits) {
    return ' ';
  }
  if (!cell.withinLimit) {
    return kBeyondLimitMarker;
  }
  return BestCellMarker(cell.FileSize, cell.SpareBytes, table.MinimumSize, table.BestSize[column],
                        table.BestSpare[column]);
}

}  // namespace vandrel
