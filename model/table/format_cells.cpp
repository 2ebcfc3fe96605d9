/*
 * Computes a file format's table straight from the input record and then finds the most records
 * its best cells hold. Inputs are read and checked again for each table, and the checked values
 * are kept in the table itself, where the later functions find them. The order is
 * ComputeFormatCells, then FindBestCells, then FindMostRecords, as the last one goes by the
 * markers of the best cells.
 */
#include "model/table/format_cells.h"

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/most_records.h"
#include "model/messages/limit_messages.h"

namespace vandrel {

Status ComputeFormatCells(const FormatKeyRows& keys, const InputsRecord& inputs,
                          int64_t LengthOffset, SizeTable& table) {
  const Result<FormatTableInputs> read = ReadFormatInputs(keys, inputs);
  if (!read.ok()) {
    return read.error();
  }
  // Stored before the lengths are checked, so a failure there already leaves new inputs in the
  // table.
  table.formatInputs = read.value().inputs;
  FormatInputs& file = table.formatInputs;
  const Result<RecordLengths> lengths = RecordLengthsAt(read.value().RecordSize, LengthOffset);
  if (!lengths.ok()) {
    return lengths.error();
  }
  const FormatFacts& facts = FactsOf(file.format);
  table.RecordCount = file.RecordCount;
  table.RecordSize = read.value().RecordSize;
  table.VariableExtra = file.variable ? facts.variableExtra : 0;
  table.RecordLength = lengths.value();
  table.rowCount = static_cast<int>(facts.pageSizes.size());
  const int64_t recordOverhead = PhysicalRecordOverhead(file);
  for (int r = 0; r < table.rowCount; ++r) {
    TableRow& row = table.rows[r];
    row.PageSize = facts.pageSizes[r];
    // Worked out once per row, outside the column loop, because the index does not depend on the
    // record length.
    const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(file, row.PageSize);
    if (!index.ok()) {
      // No column is at fault when the index fails, so the first column's length stands in the
      // message.
      OversizedFile oversized =
          OversizedFormatFile(file, table.RecordLength, table.RecordLength[0], row.PageSize);
      oversized.RecordCountText = inputs.recordCount;
      return FileTooLarge(oversized);
    }
    row.IndexPages = index.value().IndexPages;
    row.indexFault = index.value().fault;
    for (int j = 0; j < kColumns; ++j) {
      const FormatRecord record{.RecordLength = table.RecordLength[j],
                                .recordOverhead = recordOverhead};
      // Any fault ends the table at this cell, leaving the rows before it filled.
      if (FillFormatCell(file, record, {row.PageSize, index.value()}, row.cells[j])) {
        OversizedFile oversized =
            OversizedFormatFile(file, table.RecordLength, table.RecordLength[j], row.PageSize);
        oversized.RecordCountText = inputs.recordCount;
        return FileTooLarge(oversized);
      }
    }
  }
  return {};
}

// Works from table.formatInputs and the column's length, so the table must come from
// ComputeFormatCells.
std::optional<int64_t> CellMostRecords(const SizeTable& table, int row, int column) {
  const FormatInputs& file = table.formatInputs;
  const FormatRecord record{.RecordLength = table.RecordLength[column],
                            .recordOverhead = PhysicalRecordOverhead(file)};
  return MostRecords(file, record, table.rows[row].PageSize);
}

void FindMostRecords(SizeTable& table) {
  for (int j = 0; j < kColumns; ++j) {
    std::optional<int64_t>& most = table.mostRecords[j];
    // Clearing first keeps an earlier table's value out of a column that has no best cell.
    most.reset();
    for (int r = 0; r < table.rowCount; ++r) {
      const char marker = CellMarker(table, j, table.rows[r].cells[j]);
      if (marker != '#' && marker != '*') {
        continue;
      }
      const std::optional<int64_t> cell = CellMostRecords(table, r, j);
      // A best cell may yield nothing and is then passed over. If two best cells hold 4,000 and
      // 9,000 records, the column gets 9,000.
      if (cell && (!most || *most < *cell)) {
        most = cell;
      }
    }
  }
}

}  // namespace vandrel
