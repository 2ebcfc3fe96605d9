#pragma once

// The size table behind one report: the key rows captured when the report opens, the
// record-length offset that Next moves on, and BuildTable, which computes one table of 8 page
// sizes by 5 record lengths and appends its report.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/format_inputs.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/page_arithmetic.h"

namespace vandrel {

inline constexpr int kPageSizes = 8;  // rows: 512 x 1 to 512 x 8
inline constexpr int kColumns = 5;    // neighbouring record lengths
inline constexpr int64_t kNoBestSize = 999999999;

constexpr int16_t PageSizeOfRow(int row) {
  return static_cast<int16_t>(512 * (row + 1));
}

// The key rows as captured when the report opened.
struct CapturedKeys {
  // Each row's length read as a number, fraction kept; nothing when it is too large to read.
  std::array<std::optional<double>, kKeyRows> KeyLength{};
  std::array<int16_t, kKeyRows> KeyDuplicates{};  // 1 when the row's Duplicate text is "Yes"
  int KeyCount = 0;           // rows whose length is not 0; the first KeyCount rows are the keys
  int DuplicateKeyCount = 0;  // rows marked "Yes", whatever their length
  // Each key's entries per key page at every page size, which do not depend on the record count;
  // or why the key has none at some page size, and the first such page size. Nothing for a length
  // that lies beyond 16 bits.
  std::array<std::array<int16_t, kPageSizes>, kKeyRows> EntriesPerPage{};
  std::array<std::optional<ArithmeticFault>, kKeyRows> EntryFault{};
  std::array<int16_t, kKeyRows> EntryFaultPageSize{};
  std::array<bool, kKeyRows> EntriesKnown{};  // the length reads and every page size has entries
};

// What a table reads from the inputs record, with the key pages of every page size: they
// depend on the record count and the captured keys only, not on the record lengths, so every
// table of the same inputs has the same.
struct TableInputs {
  int32_t RecordCount = 0;
  int16_t RecordSize = 0;
  int VariableExtra = 0;
  std::array<int64_t, kPageSizes> IndexPages{};
};

// One row of a table: its key pages and its five cells.
struct TableRow {
  int16_t PageSize = 0;
  int64_t IndexPages = 0;
  std::array<SizeCell, kColumns> cells{};
};

// The values of one size table: the inputs it was computed from, its 40 cells and its best
// cells. The report's text and its JSON are both written from them.
struct SizeTable {
  int32_t RecordCount = 0;
  int16_t RecordSize = 0;
  int VariableExtra = 0;
  std::array<int64_t, kColumns> RecordLength{};
  std::array<int64_t, kColumns> BestSize{};
  std::array<int32_t, kColumns> BestSpare{};
  int64_t MinimumSize = kNoBestSize;
  std::array<TableRow, kPageSizes> rows{};
};

// The record length of a column that uses up the spare bytes of its best cell: the same file at
// the same page size.
constexpr int64_t ProposedLength(const SizeTable& table, int column) {
  return table.RecordLength[column] + table.BestSpare[column];
}

struct FormatTable;

// The model state of one report: the answer window's, or that of one run of vandrel-report. The
// file format of the inputs is captured with the key rows: in a format other than Classic every
// table of the report is that format's estimate.
class ReportState {
 public:
  // Resets the lengths and captures the ten key rows and the format. The report's owner empties
  // its text.
  void LoadKeys(const InputsRecord& inputs);

  // Reads Record_Count, Record_Size and Record_Type as a table reads them, and adds up the key
  // pages of every page size; or says which input lies beyond the limits.
  Result<TableInputs> ReadTableInputs(const InputsRecord& inputs) const;

  // The computing pass of the table at the current lengths, every cell kept in table. On
  // failure table holds nothing of use.
  Status ComputeTable(const TableInputs& read, SizeTable& table) const;

  // The same for the table that Next shows: the lengths move on by five when it computes, and
  // stay where they were when it does not.
  Status ComputeNext(const TableInputs& read, SizeTable& table);

  // Reads the three table inputs, finds the best cells and appends the table's 825 characters
  // to answer. On failure answer is left exactly as it was.
  Status BuildTable(const InputsRecord& inputs, std::string& answer) const;

  // Moves the record lengths on by five and builds one more table. On failure the lengths stay
  // where they were, so that the same table can be tried again.
  Status ShowNext(const InputsRecord& inputs, std::string& answer);

  // The format the report was loaded in; the reading and the computing pass of its tables, as
  // above.
  FileFormat format() const { return formatKeys_.format; }
  Result<FormatTableInputs> ReadFormatTableInputs(const InputsRecord& inputs) const;
  Status ComputeFormatTable(const FormatTableInputs& read, FormatTable& table) const;
  Status ComputeFormatNext(const FormatTableInputs& read, FormatTable& table);

  const CapturedKeys& keys() const { return keys_; }
  int64_t LengthStep() const { return LengthStep_; }
  int64_t LengthOffset() const { return LengthOffset_; }

 private:
  Status ComputeTableAt(const TableInputs& read, int64_t offset, SizeTable& table) const;
  // The offset of the table that Next shows, or why there is none.
  Result<int64_t> NextOffset() const;

  CapturedKeys keys_;
  FormatKeyRows formatKeys_;
  int64_t LengthStep_ = 1;
  int64_t LengthOffset_ = 0;
};

}  // namespace vandrel
