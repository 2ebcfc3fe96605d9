#include "model/size_table.h"

#include <array>
#include <limits>
#include <span>
#include <string>

#include "model/format_report_writer.h"
#include "model/format_table.h"
#include "model/integer_rules.h"
#include "model/limit_messages.h"
#include "model/number_reader.h"
#include "model/report_writer.h"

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

// Reads the table inputs, computes the table with compute and appends its text to answer; or
// leaves answer as it was and says why the table cannot be built.
template <typename Compute>
Status AppendTable(const ReportState& state, const InputsRecord& inputs, Compute compute,
                   std::string& answer) {
  const Result<TableInputs> read = state.ReadTableInputs(inputs);
  if (!read.ok()) {
    return read.error();
  }
  SizeTable table;
  const Status computed = compute(read.value(), table);
  if (!computed.ok()) {
    return computed;
  }
  // Written in place at the end of answer.
  const std::size_t start = answer.size();
  answer.resize(start + kTableChars);
  const std::size_t written = WriteTableText(
      table, LineEnd::CrLf, std::span<char, kTableChars>(answer.data() + start, kTableChars));
  answer.resize(start + written);
  return {};
}

// The same for a table of the report's file format.
template <typename Compute>
Status AppendFormatTable(const ReportState& state, const InputsRecord& inputs, Compute compute,
                         std::string& answer) {
  const Result<FormatTableInputs> read = state.ReadFormatTableInputs(inputs);
  if (!read.ok()) {
    return read.error();
  }
  FormatTable table;
  const Status computed = compute(read.value(), table);
  if (!computed.ok()) {
    return computed;
  }
  WriteFormatTable(table, LineEnd::CrLf, answer);
  return {};
}

// The arguments of a cell whose message has to say how far its inputs may go. The keys were
// read for IndexPages already, so each of them converts.
FaultyCell FaultyCellOf(const CapturedKeys& keys, const SizeTable& table, int16_t PageSize,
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

// The message of a cell whose arithmetic leaves the limits. Kept out of the loop of the cells,
// which it would otherwise crowd.
[[gnu::noinline]] Status CellFaultOf(ArithmeticFault fault, const CapturedKeys& keys,
                                     const SizeTable& table, int16_t PageSize, int column) {
  return CellFault(fault, FaultyCellOf(keys, table, PageSize, column));
}

// Why a key row has no entries per page: its length does not read as a 16-bit number, or its
// entry has no room in a key page.
ModelError KeyRowFault(const CapturedKeys& keys, int k) {
  const Result<int16_t> KeyLength =
      FieldValue({{}, keys.KeyLength[k]}, ToInt16, Input::KeyLength, k);
  if (!KeyLength.ok()) {
    return KeyLength.error();
  }
  // The length reads, so the fault is that of the entry.
  return KeyEntryFault(*keys.EntryFault[k], k, KeyLength.value(), keys.KeyDuplicates[k] != 0,
                       keys.EntryFaultPageSize[k]);
}

}  // namespace

void ReportState::LoadKeys(const InputsRecord& inputs) {
  keys_ = CapturedKeys{};
  LengthStep_ = 1;
  LengthOffset_ = 0;
  formatKeys_ = CaptureFormatKeys(inputs);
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
    const std::optional<int16_t> KeyLength =
        keys_.KeyLength[i] ? ToInt16(*keys_.KeyLength[i]) : std::nullopt;
    if (!KeyLength) {
      continue;  // a table says so when it reads the key
    }
    const int16_t overhead =
        keys_.KeyDuplicates[i] != 0 ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
    for (int row = 0; row < kPageSizes; ++row) {
      const Result<int16_t, ArithmeticFault> entries =
          EntriesPerPage(PageSizeOfRow(row), *KeyLength, overhead);
      if (!entries.ok()) {
        keys_.EntryFault[i] = entries.error();
        keys_.EntryFaultPageSize[i] = PageSizeOfRow(row);
        break;
      }
      keys_.EntriesPerPage[i][row] = entries.value();
    }
    keys_.EntriesKnown[i] = !keys_.EntryFault[i];
  }
}

Result<TableInputs> ReportState::ReadTableInputs(const InputsRecord& inputs) const {
  TableInputs read;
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
  read.RecordCount = count.value();
  read.RecordSize = size.value();
  read.VariableExtra = inputs.recordType == "Fixed" ? 0 : 4;
  // The key pages of every page size, added up key by key. A key beyond the limits fails at
  // the first page size already (an entry that fits in a page of 512 bytes fits in every larger
  // one), so this finds the same failure first as adding up page size by page size.
  for (int k = 0; k < keys_.KeyCount; ++k) {
    if (!keys_.EntriesKnown[k]) [[unlikely]] {
      return KeyRowFault(keys_, k);
    }
    for (int row = 0; row < kPageSizes; ++row) {
      read.IndexPages[row] += KeyPagesFor(read.RecordCount, keys_.EntriesPerPage[k][row]);
    }
  }
  return read;
}

Status ReportState::ComputeTable(const TableInputs& read, SizeTable& table) const {
  return ComputeTableAt(read, LengthOffset_, table);
}

Result<int64_t> ReportState::NextOffset() const {
  // The largest offset that keeps RecordSize + LengthOffset + 4 x LengthStep within 64 bits.
  constexpr int64_t kLastOffset = std::numeric_limits<int64_t>::max() - 32767 - 4;
  if (LengthOffset_ > kLastOffset - 5 * LengthStep_) {
    return LengthsExhausted();
  }
  return LengthOffset_ + 5 * LengthStep_;
}

Status ReportState::ComputeNext(const TableInputs& read, SizeTable& table) {
  const Result<int64_t> offset = NextOffset();
  if (!offset.ok()) {
    return offset.error();
  }
  const Status computed = ComputeTableAt(read, offset.value(), table);
  if (computed.ok()) {
    LengthOffset_ = offset.value();
  }
  return computed;
}

Result<FormatTableInputs> ReportState::ReadFormatTableInputs(const InputsRecord& inputs) const {
  return ReadFormatInputs(formatKeys_, inputs);
}

Status ReportState::ComputeFormatTable(const FormatTableInputs& read, FormatTable& table) const {
  return vandrel::ComputeFormatTable(read, LengthOffset_, LengthStep_, table);
}

Status ReportState::ComputeFormatNext(const FormatTableInputs& read, FormatTable& table) {
  const Result<int64_t> offset = NextOffset();
  if (!offset.ok()) {
    return offset.error();
  }
  const Status computed = vandrel::ComputeFormatTable(read, offset.value(), LengthStep_, table);
  if (computed.ok()) {
    LengthOffset_ = offset.value();
  }
  return computed;
}

Status ReportState::ComputeTableAt(const TableInputs& read, int64_t offset,
                                   SizeTable& table) const {
  table.RecordCount = read.RecordCount;
  table.RecordSize = read.RecordSize;
  table.VariableExtra = read.VariableExtra;
  table.MinimumSize = kNoBestSize;
  for (int j = 0; j < kColumns; ++j) {
    table.RecordLength[j] = read.RecordSize + offset + j * LengthStep_;
    table.BestSize[j] = kNoBestSize;
    table.BestSpare[j] = 0;
  }
  // Held apart from the table, whose cells are written in between.
  const int32_t RecordCount = read.RecordCount;
  const int VariableExtra = read.VariableExtra;
  const int KeyCount = keys_.KeyCount;
  const int DuplicateKeyCount = keys_.DuplicateKeyCount;
  for (int row = 0; row < kPageSizes; ++row) {
    TableRow& computed = table.rows[row];
    const int16_t PageSize = PageSizeOfRow(row);
    const int64_t IndexPages = read.IndexPages[row];
    computed.PageSize = PageSize;
    computed.IndexPages = IndexPages;
    for (int j = 0; j < kColumns; ++j) {
      SizeCell& cell = computed.cells[j];
      const std::optional<ArithmeticFault> fault =
          ComputeSizeCell(RecordCount, PageSize, table.RecordLength[j], DuplicateKeyCount,
                          VariableExtra, KeyCount, IndexPages, cell);
      if (fault) [[unlikely]] {
        return CellFaultOf(*fault, keys_, table, PageSize, j);
      }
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
  return {};
}

Status ReportState::BuildTable(const InputsRecord& inputs, std::string& answer) const {
  if (format() != FileFormat::Classic) {
    return AppendFormatTable(
        *this, inputs,
        [this](const FormatTableInputs& read, FormatTable& table) {
          return ComputeFormatTable(read, table);
        },
        answer);
  }
  return AppendTable(
      *this, inputs,
      [this](const TableInputs& read, SizeTable& table) { return ComputeTable(read, table); },
      answer);
}

Status ReportState::ShowNext(const InputsRecord& inputs, std::string& answer) {
  if (format() != FileFormat::Classic) {
    return AppendFormatTable(
        *this, inputs,
        [this](const FormatTableInputs& read, FormatTable& table) {
          return ComputeFormatNext(read, table);
        },
        answer);
  }
  return AppendTable(
      *this, inputs,
      [this](const TableInputs& read, SizeTable& table) { return ComputeNext(read, table); },
      answer);
}

}  // namespace vandrel
