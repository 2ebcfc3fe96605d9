#pragma once

// The classic estimate: its fields read by the leading number of each text and rounded into
// 16- and 32-bit widths, its key rows captured when a report opens, and the 40 cells of each
// table computed with the checked 16- and 32-bit arithmetic of page_arithmetic.h.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs/report_inputs.h"
#include "model/inputs_record.h"
#include "model/messages/limit_messages.h"
#include "model/model_error.h"
#include "model/table/estimate.h"

namespace vandrel {

inline constexpr int kPageSizes = static_cast<int>(kClassicPageSizes.size());  // 512 x 1 to 8

// The key rows as captured when the report opened.
struct CapturedKeys {
  // Each row's length read as a number, fraction kept; nothing when it is too large to read.
  std::array<std::optional<double>, kKeyRows> KeyLength{};
  std::array<int16_t, kKeyRows> KeyDuplicates{};  // 1 for a row with linked duplicates
  int KeyCount = 0;           // rows whose length is not 0; the first KeyCount rows are the keys
  int DuplicateKeyCount = 0;  // rows with linked duplicates, whatever their length
  // Each key's entries per key page at every page size, which do not depend on the record count;
  // or why the key has none at some page size, and the first such page size. Nothing for a length
  // that lies beyond 16 bits.
  std::array<std::array<int16_t, kPageSizes>, kKeyRows> entriesPerPage{};
  std::array<std::optional<ArithmeticFault>, kKeyRows> entryFault{};
  std::array<int16_t, kKeyRows> entryFaultPageSize{};
  std::array<bool, kKeyRows> entriesKnown{};  // the length reads and every page size has entries
  // The Length text of a row whose length lies beyond 16 bits, as its message quotes it.
  std::array<std::string, kKeyRows> lengthText{};
};

CapturedKeys CaptureClassicKeys(const ReportInputs& inputs);

class ClassicEstimate final : public Estimate {
 public:
  // Reads Record_Count and Record_Size into their widths and captures the key rows; or says
  // which of them lies beyond the limits: the count, the size, then the keys.
  static Result<std::shared_ptr<const Estimate>> Open(const ReportInputs& inputs);

  Status ComputeCells(int64_t LengthOffset, SizeTable& table) const override;
  std::optional<int64_t> MostRecordsAt(const SizeTable& table, int row, int column) const override;
  std::optional<int64_t> LargestFileOf(const SizeTable& table, int row, int column) const override;
  std::optional<ArithmeticFault> CellAt(const SizeTable& table, int row, int column,
                                        int64_t RecordCount, TableCell& cell) const override;
  int64_t LastOfSameFile(const SizeTable& table, int row, int column,
                         int64_t RecordCount) const override;

  const CapturedKeys& keys() const { return keys_; }

  // Public for make_shared; Open is the way in.
  ClassicEstimate(const TableInputs& shown, const CapturedKeys& keys, int VariableExtra,
                  std::string RecordCountText, std::string RecordSizeText);

 private:
  // The arguments of a cell whose message has to say how far its inputs may go.
  FaultyCell FaultyCellAt(const SizeTable& table, int16_t PageSize, int column) const;

  CapturedKeys keys_;
  int32_t RecordCount_;
  int16_t RecordSize_;
  int VariableExtra_;
  // The key pages of every page size, added up key by key: they do not depend on the length.
  std::array<int64_t, kPageSizes> IndexPages_{};
  std::string RecordCountText_;  // as typed, for a message to quote
  std::string RecordSizeText_;
};

Result<std::shared_ptr<const Estimate>> OpenClassicEstimate(const ReportInputs& inputs);

}  // namespace vandrel
