#pragma once

// The size table behind one answer window: the key rows captured when the window opens, the
// record-length offset that Next moves on, and BuildTable, which computes one table of 8 page
// sizes by 5 record lengths and appends its report.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

// The key rows as captured when the answer window opened.
struct CapturedKeys {
  // Each row's length read as a number, fraction kept; nothing when it is too large to read.
  std::array<std::optional<double>, kKeyRows> KeyLength{};
  std::array<int16_t, kKeyRows> KeyDuplicates{};  // 1 when the row's Duplicate text is "Yes"
  int KeyCount = 0;           // rows whose length is not 0; the first KeyCount rows are the keys
  int DuplicateKeyCount = 0;  // rows marked "Yes", whatever their length
};

// The values of one table that the report needs: the inputs as read for it and the best cells.
struct TableValues {
  int32_t RecordCount = 0;
  int16_t RecordSize = 0;
  int VariableExtra = 0;
  std::array<int64_t, kColumns> RecordLength{};
  std::array<int64_t, kColumns> BestSize{};
  std::array<int32_t, kColumns> BestSpare{};
  int64_t MinimumSize = kNoBestSize;
};

// The record length of a column that uses up the spare bytes of its best cell: the same file at
// the same page size.
constexpr int64_t ProposedLength(const TableValues& table, int column) {
  return table.RecordLength[column] + table.BestSpare[column];
}

// One row of a table: its key pages and its five cells.
struct TableRow {
  int16_t PageSize = 0;
  int64_t IndexPages = 0;
  std::array<SizeCell, kColumns> cells{};
};

// The one way to compute a row, used by every pass over a table: fills out (reused from row to
// row, so that a table copies no cells), or says why the row cannot be computed.
Status FillRow(const CapturedKeys& keys, const TableValues& table, int row, TableRow& out);

// The same, as a value.
Result<TableRow> ComputeRow(const CapturedKeys& keys, const TableValues& table, int row);

// The model state of one report: the answer window's, or that of one run of vandrel-report.
class ReportState {
 public:
  // Empties the report, resets the counters and captures the ten key rows.
  void LoadKeys(const InputsRecord& inputs, std::string& answer);

  // Reads the three table inputs, finds the best cells and appends the table's 825 characters
  // to answer. On failure answer is left exactly as it was.
  Status BuildTable(const InputsRecord& inputs, std::string& answer) const;

  // Moves the record lengths on by five and builds one more table. On failure the lengths stay
  // where they were, so that the same table can be tried again.
  Status ShowNext(const InputsRecord& inputs, std::string& answer);

  // The table that ShowNext would append after nexts more uses, built without moving the
  // lengths on: tables of one report can be built independently, in any order.
  Status BuildTableAfterNexts(int64_t nexts, const InputsRecord& inputs, std::string& answer) const;

  // The computing pass alone: the table's values, or why it cannot be computed.
  Result<TableValues> ComputeTable(const InputsRecord& inputs) const;

  const CapturedKeys& keys() const { return keys_; }
  int64_t LengthStep() const { return LengthStep_; }
  int64_t LengthOffset() const { return LengthOffset_; }

 private:
  Result<int64_t> OffsetAfterNexts(int64_t nexts) const;
  Result<TableValues> ComputeTableAt(const InputsRecord& inputs, int64_t LengthOffset) const;
  Status BuildTableAt(const InputsRecord& inputs, int64_t LengthOffset, std::string& answer) const;

  CapturedKeys keys_;
  int64_t LengthStep_ = 1;
  int64_t LengthOffset_ = 0;
};

}  // namespace vandrel
