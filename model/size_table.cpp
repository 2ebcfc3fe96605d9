#include "model/size_table.h"

#include <limits>

#include "model/integer_rules.h"
#include "model/limit_messages.h"
#include "model/number_reader.h"
#include "model/report_writer.h"

namespace vandrel {
namespace {

// A number read from a field, converted to the field's integer width, or why it cannot be: too
// large to read at all, or outside the width.
template <typename T>
Result<T> FieldValue(const std::optional<double>& number, std::optional<T> (*convert)(double),
                     Input input, int keyRow = -1) {
  if (!number) {
    return UnreadableNumber(input, keyRow);
  }
  const std::optional<T> value = convert(*number);
  if (!value) {
    return OutOfRange(input, keyRow, *number);
  }
  return *value;
}

// IndexPages of one page size: the page counts of the first KeyCount rows, whatever their
// lengths.
Result<int64_t> IndexPagesAt(const CapturedKeys& keys, int32_t RecordCount, int16_t PageSize) {
  int64_t IndexPages = 0;
  for (int k = 0; k < keys.KeyCount; ++k) {
    const Result<int16_t> KeyLength = FieldValue(keys.KeyLength[k], ToInt16, Input::KeyLength, k);
    if (!KeyLength.ok()) {
      return KeyLength.error();
    }
    const bool duplicates = keys.KeyDuplicates[k] != 0;
    const Result<int64_t, ArithmeticFault> pages =
        duplicates ? DuplicateKeyPages(RecordCount, PageSize, KeyLength.value())
                   : UniqueKeyPages(RecordCount, PageSize, KeyLength.value());
    if (!pages.ok()) {
      return KeyEntryFault(pages.error(), k, KeyLength.value(), duplicates, PageSize);
    }
    IndexPages += pages.value();
  }
  return IndexPages;
}

// The arguments of a cell whose message has to say how far its inputs may go. The keys were
// read for IndexPages already, so each of them converts.
FaultyCell FaultyCellOf(const CapturedKeys& keys, const TableValues& table, int16_t PageSize,
                        int column) {
  FaultyCell cell{table.RecordCount,          PageSize,
                  table.RecordLength[column], keys.DuplicateKeyCount,
                  table.VariableExtra,        keys.KeyCount};
  for (int k = 0; k < keys.KeyCount; ++k) {
    cell.KeyLength[k] = keys.KeyLength[k] ? ToInt16(*keys.KeyLength[k]).value_or(0) : 0;
    cell.duplicates[k] = keys.KeyDuplicates[k] != 0;
  }
  return cell;
}

}  // namespace

Status FillRow(const CapturedKeys& keys, const TableValues& table, int row, TableRow& out) {
  out.PageSize = PageSizeOfRow(row);
  const Result<int64_t> IndexPages = IndexPagesAt(keys, table.RecordCount, out.PageSize);
  if (!IndexPages.ok()) {
    return IndexPages.error();
  }
  out.IndexPages = IndexPages.value();
  for (int j = 0; j < kColumns; ++j) {
    const std::optional<ArithmeticFault> fault =
        FillSizeCell(table.RecordCount, out.PageSize, table.RecordLength[j], keys.DuplicateKeyCount,
                     table.VariableExtra, keys.KeyCount, out.IndexPages, out.cells[j]);
    if (fault) {
      return CellFault(*fault, FaultyCellOf(keys, table, out.PageSize, j));
    }
  }
  return {};
}

Result<TableRow> ComputeRow(const CapturedKeys& keys, const TableValues& table, int row) {
  TableRow result;
  const Status filled = FillRow(keys, table, row, result);
  if (!filled.ok()) {
    return filled.error();
  }
  return result;
}

void ReportState::LoadKeys(const InputsRecord& inputs, std::string& answer) {
  answer.clear();
  keys_ = CapturedKeys{};
  LengthStep_ = 1;
  LengthOffset_ = 0;
  for (int i = 0; i < kKeyRows; ++i) {
    keys_.KeyLength[i] = ReadNumber(inputs.keys[i].length);
    keys_.KeyDuplicates[i] = inputs.keys[i].duplicate == "Yes" ? 1 : 0;
    // A length too large to read is not 0: the row counts as a key.
    if (keys_.KeyLength[i] != 0.0) {
      ++keys_.KeyCount;
    }
    if (keys_.KeyDuplicates[i] == 1) {
      ++keys_.DuplicateKeyCount;
    }
  }
}

Result<TableValues> ReportState::ComputeTable(const InputsRecord& inputs) const {
  return ComputeTableAt(inputs, LengthOffset_);
}

Result<TableValues> ReportState::ComputeTableAt(const InputsRecord& inputs,
                                                int64_t LengthOffset) const {
  TableValues table;
  const Result<int32_t> count =
      FieldValue(ReadNumber(inputs.recordCount), ToInt32, Input::RecordCount);
  if (!count.ok()) {
    return count.error();
  }
  const Result<int16_t> size =
      FieldValue(ReadNumber(inputs.recordSize), ToInt16, Input::RecordSize);
  if (!size.ok()) {
    return size.error();
  }
  table.RecordCount = count.value();
  table.RecordSize = size.value();
  table.VariableExtra = inputs.recordType == "Fixed" ? 0 : 4;
  for (int j = 0; j < kColumns; ++j) {
    table.RecordLength[j] = table.RecordSize + LengthOffset + j * LengthStep_;
    table.BestSize[j] = kNoBestSize;
    table.BestSpare[j] = 0;
  }
  TableRow computed;
  for (int row = 0; row < kPageSizes; ++row) {
    const Status filled = FillRow(keys_, table, row, computed);
    if (!filled.ok()) {
      return filled.error();
    }
    for (int j = 0; j < kColumns; ++j) {
      const SizeCell& cell = computed.cells[j];
      if (!cell.fits) {
        continue;
      }
      if (table.BestSize[j] > cell.FileSize ||
          (table.BestSize[j] == cell.FileSize && table.BestSpare[j] < cell.SpareBytes)) {
        table.BestSize[j] = cell.FileSize;
        table.BestSpare[j] = static_cast<int32_t>(cell.SpareBytes);
      }
      if (table.MinimumSize > cell.FileSize) {
        table.MinimumSize = cell.FileSize;
      }
    }
  }
  return table;
}

Status ReportState::BuildTable(const InputsRecord& inputs, std::string& answer) const {
  return BuildTableAt(inputs, LengthOffset_, answer);
}

Status ReportState::BuildTableAt(const InputsRecord& inputs, int64_t LengthOffset,
                                 std::string& answer) const {
  const Result<TableValues> table = ComputeTableAt(inputs, LengthOffset);
  if (!table.ok()) {
    return table.error();
  }
  return WriteTable(keys_, table.value(), answer);
}

Result<int64_t> ReportState::OffsetAfterNexts(int64_t nexts) const {
  // The largest offset that keeps RecordSize + LengthOffset + 4 x LengthStep within 64 bits.
  constexpr int64_t kLastOffset = std::numeric_limits<int64_t>::max() - 32767 - 4;
  const int64_t stride = 5 * LengthStep_;
  if (nexts < 0 || nexts > (kLastOffset - LengthOffset_) / stride) {
    return LengthsExhausted();
  }
  return LengthOffset_ + nexts * stride;
}

Status ReportState::ShowNext(const InputsRecord& inputs, std::string& answer) {
  const Result<int64_t> offset = OffsetAfterNexts(1);
  if (!offset.ok()) {
    return offset.error();
  }
  const Status built = BuildTableAt(inputs, offset.value(), answer);
  // A table that cannot be built leaves the lengths where they were, to be tried again.
  if (built.ok()) {
    LengthOffset_ = offset.value();
  }
  return built;
}

Status ReportState::BuildTableAfterNexts(int64_t nexts, const InputsRecord& inputs,
                                         std::string& answer) const {
  const Result<int64_t> offset = OffsetAfterNexts(nexts);
  if (!offset.ok()) {
    return offset.error();
  }
  return BuildTableAt(inputs, offset.value(), answer);
}

}  // namespace vandrel
