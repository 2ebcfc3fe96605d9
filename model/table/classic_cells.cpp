#include "model/table/classic_cells.h"

#include <array>
#include <optional>

#include "model/arithmetic/integer_rules.h"
#include "model/arithmetic/number_reader.h"
#include "model/messages/limit_messages.h"

namespace vandrel {
namespace {

// A number read from a field, converted to the field's integer width, or why it cannot be: too
// large to read at all, or outside the width.
template <typename T>
Result<T> FieldValue(const FieldNumber& number, std::optional<T> (*convert)(double), Input input,
                     int keyRow = -1) {
  const std::optional<T> value = number.value ? convert(*number.value) : std::nullopt;
  if (!value) {
    return InputOutOfRange(input, keyRow, number, WidthRange<T>());
  }
  return *value;
}

// The arguments of a cell whose message has to say how far its inputs may go. The keys were
// read for IndexPages already, so each of them converts.
FaultyCell FaultyCellOf(const CapturedKeys& keys, const SizeTable& table, int16_t PageSize,
                        int column) {
  FaultyCell cell{static_cast<int32_t>(table.RecordCount),
                  PageSize,
                  table.RecordLength[column],
                  keys.DuplicateKeyCount,
                  static_cast<int>(table.VariableExtra),
                  keys.KeyCount};
  for (int k = 0; k < keys.KeyCount; ++k) {
    cell.KeyLength[k] = keys.KeyLength[k] ? ToInt16(*keys.KeyLength[k]).value_or(0) : 0;
    cell.duplicates[k] = keys.KeyDuplicates[k] != 0;
  }
  return cell;
}

// The message of a cell whose arithmetic leaves the limits. Kept out of the loop of the cells,
// which it would otherwise crowd.
[[gnu::noinline]] Status CellFaultOf(ArithmeticFault fault, const CapturedKeys& keys,
                                     const InputsRecord& inputs, const SizeTable& table,
                                     int16_t PageSize, int column) {
  FaultyCell cell = FaultyCellOf(keys, table, PageSize, column);
  cell.RecordCountText = inputs.recordCount;
  cell.RecordSize = table.RecordSize;
  cell.RecordLengths = table.RecordLength;
  return CellFault(fault, cell);
}

// Why a key row has no entries per page: its length does not read as a 16-bit number, or its
// entry has no room in a key page.
ModelError KeyRowFault(const CapturedKeys& keys, int k) {
  const Result<int16_t> KeyLength =
      FieldValue({keys.lengthText[k], keys.KeyLength[k]}, ToInt16, Input::KeyLength, k);
  if (!KeyLength.ok()) {
    return KeyLength.error();
  }
  // The length reads, so the fault is that of the entry.
  return KeyEntryFault(*keys.entryFault[k], k, KeyLength.value(), keys.KeyDuplicates[k] != 0,
                       keys.entryFaultPageSize[k]);
}

}  // namespace

CapturedKeys CaptureClassicKeys(const InputsRecord& inputs) {
  CapturedKeys keys;
  for (int i = 0; i < kKeyRows; ++i) {
    keys.KeyLength[i] = ReadNumber(inputs.keys[i].length);
    keys.KeyDuplicates[i] = inputs.keys[i].duplicate == "Yes" ? 1 : 0;
    // A length too large to read is not 0: the row counts as a key.
    if (keys.KeyLength[i] != 0.0) {
      ++keys.KeyCount;
    }
    if (keys.KeyDuplicates[i] == 1) {
      ++keys.DuplicateKeyCount;
    }
    const std::optional<int16_t> KeyLength =
        keys.KeyLength[i] ? ToInt16(*keys.KeyLength[i]) : std::nullopt;
    if (!KeyLength) {
      keys.lengthText[i] = inputs.keys[i].length;  // a table quotes it when it reads the key
      continue;
    }
    const int16_t overhead =
        keys.KeyDuplicates[i] != 0 ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
    for (int row = 0; row < kPageSizes; ++row) {
      const Result<int16_t, ArithmeticFault> entries =
          EntriesPerPage(PageSizeOfRow(row), *KeyLength, overhead);
      if (!entries.ok()) {
        keys.entryFault[i] = entries.error();
        keys.entryFaultPageSize[i] = PageSizeOfRow(row);
        break;
      }
      keys.entriesPerPage[i][row] = entries.value();
    }
    keys.entriesKnown[i] = !keys.entryFault[i];
  }
  return keys;
}

Status ComputeClassicCells(const CapturedKeys& keys, const InputsRecord& inputs,
                           int64_t LengthOffset, SizeTable& table) {
  const Result<int32_t> count =
      FieldValue({inputs.recordCount, ReadNumber(inputs.recordCount)}, ToInt32, Input::RecordCount);
  if (!count.ok()) {
    return count.error();
  }
  const Result<int16_t> size =
      FieldValue({inputs.recordSize, ReadNumber(inputs.recordSize)}, ToInt16, Input::RecordSize);
  if (!size.ok()) {
    return size.error();
  }
  const Result<RecordLengths> lengths = RecordLengthsAt(size.value(), LengthOffset);
  if (!lengths.ok()) {
    return lengths.error();
  }
  const int32_t RecordCount = count.value();
  const int VariableExtra = inputs.recordType == "Fixed" ? 0 : 4;
  // The key pages of every page size, added up key by key. A key beyond the limits fails at
  // the first page size already (an entry that fits in a page of 512 bytes fits in every larger
  // one), so this finds the same failure first as adding up page size by page size.
  std::array<int64_t, kPageSizes> IndexPages{};
  for (int k = 0; k < keys.KeyCount; ++k) {
    if (!keys.entriesKnown[k]) [[unlikely]] {
      return KeyRowFault(keys, k);
    }
    for (int row = 0; row < kPageSizes; ++row) {
      IndexPages[row] += KeyPagesFor(RecordCount, keys.entriesPerPage[k][row]);
    }
  }
  table.RecordCount = RecordCount;
  table.RecordSize = size.value();
  table.VariableExtra = VariableExtra;
  table.RecordLength = lengths.value();
  table.rowCount = kPageSizes;
  const ClassicFile file{RecordCount, VariableExtra, keys.KeyCount, keys.DuplicateKeyCount};
  for (int row = 0; row < kPageSizes; ++row) {
    TableRow& computed = table.rows[row];
    const int16_t PageSize = PageSizeOfRow(row);
    computed.PageSize = PageSize;
    computed.IndexPages = IndexPages[row];
    for (int j = 0; j < kColumns; ++j) {
      TableCell& cell = computed.cells[j];
      const std::optional<ArithmeticFault> fault =
          ComputeSizeCell(file, {PageSize, IndexPages[row]}, table.RecordLength[j], cell);
      if (fault) [[unlikely]] {
        return CellFaultOf(*fault, keys, inputs, table, PageSize, j);
      }
      cell.withinLimit = cell.fits;  // the classic estimate knows no largest file
    }
  }
  return {};
}

}  // namespace vandrel
