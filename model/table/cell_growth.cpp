#include "model/table/cell_growth.h"

#include <algorithm>
#include <limits>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/most_records.h"

namespace vandrel {
namespace {

// The smallest multiple of step that is RecordCount or more, for RecordCount >= 0, step >= 1.
constexpr int64_t FullAt(int64_t RecordCount, int64_t step) {
  return (RecordCount / step + (RecordCount % step != 0 ? 1 : 0)) * step;
}

}  // namespace

CellGrowth::CellGrowth(const SizeTable& table, const CapturedKeys& keys, int row, int column)
    : table_(table),
      keys_(keys),
      row_(row),
      column_(column),
      RecordsPerPage_(table.rows[row].cells[column].RecordsPerPage) {}

std::optional<ArithmeticFault> CellGrowth::CellAt(int64_t RecordCount, TableCell& cell) const {
  const TableRow& row = table_.rows[row_];
  const int64_t RecordLength = table_.RecordLength[column_];
  if (table_.rules->format != FileFormat::Classic) {
    const FormatInputs& inputs = table_.formatInputs;
    const FormatRecord record{.RecordLength = RecordLength,
                              .recordOverhead = PhysicalRecordOverhead(inputs)};
    return FillFormatCellAt(inputs, record, row.PageSize, RecordCount, cell);
  }
  cell = TableCell{};
  if (RecordCount < std::numeric_limits<int32_t>::min() ||
      RecordCount > std::numeric_limits<int32_t>::max()) {
    return RecordCount < 0 ? ArithmeticFault::TooFewPages : ArithmeticFault::TooManyPages;
  }
  const auto count = static_cast<int32_t>(RecordCount);
  // The key pages as the table counts them, for this many records: the entries a page do not
  // depend on the count.
  int64_t IndexPages = 0;
  for (int k = 0; k < keys_.KeyCount; ++k) {
    IndexPages += KeyPagesFor(count, keys_.entriesPerPage[k][row_]);
  }
  const ClassicFile file{count, static_cast<int>(table_.VariableExtra), keys_.KeyCount,
                         keys_.DuplicateKeyCount};
  const std::optional<ArithmeticFault> fault =
      ComputeSizeCell(file, {static_cast<int16_t>(row.PageSize), IndexPages}, RecordLength, cell);
  cell.withinLimit = !fault && cell.fits;  // the classic estimate knows no largest file
  return fault;
}

int64_t CellGrowth::LastOfSameFile(int64_t RecordCount) const {
  const TableRow& row = table_.rows[row_];
  if (table_.rules->format != FileFormat::Classic) {
    return vandrel::LastOfSameFile(table_.formatInputs, row.PageSize, RecordsPerPage_, RecordCount);
  }
  // Every key has an entry for each record; the allocation pages grow only with the others.
  int64_t last = FullAt(RecordCount, RecordsPerPage_);
  for (int k = 0; k < keys_.KeyCount; ++k) {
    last = std::min(last, FullAt(RecordCount, keys_.entriesPerPage[k][row_]));
  }
  return std::min<int64_t>(last, std::numeric_limits<int32_t>::max());
}

}  // namespace vandrel
