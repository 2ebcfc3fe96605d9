#include "model/table/classic_estimate.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "model/arithmetic/integer_rules.h"
#include "model/messages/limit_messages.h"

namespace vandrel {
namespace {

constexpr int16_t PageSizeOfRow(int row) {
  return static_cast<int16_t>(kClassicPageSizes[static_cast<std::size_t>(row)]);
}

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

// The smallest multiple of step that is RecordCount or more, for RecordCount >= 0, step >= 1.
constexpr int64_t FullAt(int64_t RecordCount, int64_t step) {
  return CeilDiv(RecordCount, step) * step;
}

}  // namespace

CapturedKeys CaptureClassicKeys(const ReportInputs& inputs) {
  CapturedKeys keys;
  for (int i = 0; i < kKeyRows; ++i) {
    const KeyRowReading& row = inputs.keys[i];
    keys.KeyLength[i] = row.length.value;
    keys.KeyDuplicates[i] = row.duplicates == DuplicateKind::Linked ? 1 : 0;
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
      keys.lengthText[i] = row.length.text;  // a table quotes it when it reads the key
      continue;
    }
    const int16_t overhead =
        keys.KeyDuplicates[i] != 0 ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
    for (int r = 0; r < kPageSizes; ++r) {
      const Result<int16_t, ArithmeticFault> entries =
          EntriesPerPage(PageSizeOfRow(r), *KeyLength, overhead);
      if (!entries.ok()) {
        keys.entryFault[i] = entries.error();
        keys.entryFaultPageSize[i] = PageSizeOfRow(r);
        break;
      }
      keys.entriesPerPage[i][r] = entries.value();
    }
    keys.entriesKnown[i] = !keys.entryFault[i];
  }
  return keys;
}

ClassicEstimate::ClassicEstimate(const TableInputs& shown, const CapturedKeys& keys,
                                 int VariableExtra, std::string RecordCountText,
                                 std::string RecordSizeText)
    : Estimate(RulesOf(FileFormat::Classic), shown),
      keys_(keys),
      RecordCount_(static_cast<int32_t>(shown.RecordCount)),
      RecordSize_(static_cast<int16_t>(shown.RecordSize)),
      VariableExtra_(VariableExtra),
      RecordCountText_(std::move(RecordCountText)),
      RecordSizeText_(std::move(RecordSizeText)) {
  for (int k = 0; k < keys_.KeyCount; ++k) {
    for (int r = 0; r < kPageSizes; ++r) {
      IndexPages_[r] += KeyPagesFor(RecordCount_, keys_.entriesPerPage[k][r]);
    }
  }
}

// Kept out of the loop of the cells, which it would otherwise crowd.
[[gnu::noinline]] FaultyCell ClassicEstimate::FaultyCellAt(const SizeTable& table, int16_t PageSize,
                                                           int column) const {
  FaultyCell cell{.RecordCount = RecordCount_,
                  .PageSize = PageSize,
                  .RecordLength = table.RecordLength[column],
                  .DuplicateKeyCount = keys_.DuplicateKeyCount,
                  .VariableExtra = VariableExtra_,
                  .KeyCount = keys_.KeyCount,
                  .RecordCountText = RecordCountText_,
                  .RecordSize = RecordSize_,
                  .LengthOffset = table.RecordLength[0] - RecordSize_};
  // The keys were read for IndexPages already, so each of them converts.
  for (int k = 0; k < keys_.KeyCount; ++k) {
    cell.KeyLength[k] = keys_.KeyLength[k] ? ToInt16(*keys_.KeyLength[k]).value_or(0) : 0;
    cell.duplicates[k] = keys_.KeyDuplicates[k] != 0;
  }
  return cell;
}

Result<std::shared_ptr<const Estimate>> ClassicEstimate::Open(const ReportInputs& inputs) {
  const Result<int32_t> count =
      FieldValue({inputs.RecordCount.text, inputs.RecordCount.value}, ToInt32, Input::RecordCount);
  if (!count.ok()) {
    return count.error();
  }
  const Result<int16_t> size =
      FieldValue({inputs.RecordSize.text, inputs.RecordSize.value}, ToInt16, Input::RecordSize);
  if (!size.ok()) {
    return size.error();
  }
  const CapturedKeys keys = CaptureClassicKeys(inputs);
  // A key beyond the limits fails at the first page size already (an entry that fits in a
  // page of 512 bytes fits in every larger one).
  for (int k = 0; k < keys.KeyCount; ++k) {
    if (!keys.entriesKnown[k]) {
      return KeyRowFault(keys, k);
    }
  }
  TableInputs shown;
  shown.format = FileFormat::Classic;
  shown.RecordCount = count.value();
  shown.RecordSize = size.value();
  shown.recordType = inputs.recordType;
  shown.KeyCount = keys.KeyCount;
  for (int k = 0; k < keys.KeyCount; ++k) {
    // Every key's length converts: its entries are known.
    shown.keys[k].KeyLength = ToInt16(*keys.KeyLength[k]).value_or(0);
    shown.keys[k].duplicates =
        keys.KeyDuplicates[k] != 0 ? DuplicateKind::Linked : DuplicateKind::None;
  }
  const int VariableExtra = inputs.recordType == RecordType::Fixed ? 0 : 4;
  return std::shared_ptr<const Estimate>(std::make_shared<const ClassicEstimate>(
      shown, keys, VariableExtra, inputs.RecordCount.text, inputs.RecordSize.text));
}

Status ClassicEstimate::ComputeCells(int64_t LengthOffset, SizeTable& table) const {
  const Result<RecordLengths> lengths = RecordLengthsAt(RecordSize_, LengthOffset);
  if (!lengths.ok()) {
    return lengths.error();
  }
  table.RecordCount = RecordCount_;
  table.RecordSize = RecordSize_;
  table.VariableExtra = VariableExtra_;
  table.RecordLength = lengths.value();
  table.rowCount = kPageSizes;
  const ClassicFile file{.RecordCount = RecordCount_,
                         .VariableExtra = VariableExtra_,
                         .KeyCount = keys_.KeyCount,
                         .DuplicateKeyCount = keys_.DuplicateKeyCount};
  for (int r = 0; r < kPageSizes; ++r) {
    TableRow& computed = table.rows[r];
    const int16_t PageSize = PageSizeOfRow(r);
    computed.PageSize = PageSize;
    computed.IndexPages = IndexPages_[r];
    for (int j = 0; j < kColumns; ++j) {
      TableCell& cell = computed.cells[j];
      const std::optional<ArithmeticFault> fault =
          ComputeSizeCell(file, {PageSize, IndexPages_[r]}, table.RecordLength[j], cell);
      if (fault) [[unlikely]] {
        return CellFault(*fault, FaultyCellAt(table, PageSize, j));
      }
      cell.withinLimit = cell.fits;  // the classic estimate knows no largest file
    }
  }
  return {};
}

std::optional<int64_t> ClassicEstimate::MostRecordsAt(const SizeTable& /*table*/, int /*row*/,
                                                      int /*column*/) const {
  return std::nullopt;  // no largest file, so no most
}

std::optional<int64_t> ClassicEstimate::LargestFileOf(const SizeTable& /*table*/, int /*row*/,
                                                      int /*column*/) const {
  return std::nullopt;  // no largest file
}

std::optional<ArithmeticFault> ClassicEstimate::CellAt(const SizeTable& table, int row, int column,
                                                       int64_t RecordCount, TableCell& cell) const {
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
    IndexPages += KeyPagesFor(count, keys_.entriesPerPage[k][row]);
  }
  const ClassicFile file{.RecordCount = count,
                         .VariableExtra = VariableExtra_,
                         .KeyCount = keys_.KeyCount,
                         .DuplicateKeyCount = keys_.DuplicateKeyCount};
  const std::optional<ArithmeticFault> fault =
      ComputeSizeCell(file, {PageSizeOfRow(row), IndexPages}, table.RecordLength[column], cell);
  cell.withinLimit = !fault && cell.fits;
  return fault;
}

int64_t ClassicEstimate::LastOfSameFile(const SizeTable& table, int row, int column,
                                        int64_t RecordCount) const {
  // Every key has an entry for each record; the allocation pages grow only with the others.
  int64_t last = FullAt(RecordCount, table.rows[row].cells[column].RecordsPerPage);
  for (int k = 0; k < keys_.KeyCount; ++k) {
    last = std::min(last, FullAt(RecordCount, keys_.entriesPerPage[k][row]));
  }
  return std::min<int64_t>(last, std::numeric_limits<int32_t>::max());
}

Result<std::shared_ptr<const Estimate>> OpenClassicEstimate(const ReportInputs& inputs) {
  return ClassicEstimate::Open(inputs);
}

}  // namespace vandrel
