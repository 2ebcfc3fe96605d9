#pragma once

// The estimate of a file in one of the record manager's formats: its fields read as whole
// numbers and checked once (format_inputs.h), a row for each page size of the format with the
// index of that page size, and every cell computed with the format's 64-bit arithmetic
// (format_estimate.h).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/most_records.h"
#include "model/inputs/format_inputs.h"
#include "model/inputs/report_inputs.h"
#include "model/messages/limit_messages.h"
#include "model/model_error.h"
#include "model/table/estimate.h"

namespace vandrel {

class FileFormatEstimate final : public Estimate {
 public:
  static Result<std::shared_ptr<const Estimate>> Open(const ReportInputs& inputs);

  Status ComputeCells(int64_t LengthOffset, SizeTable& table) const override;
  std::optional<int64_t> MostRecordsAt(const SizeTable& table, int row, int column) const override;
  std::optional<int64_t> LargestFileOf(const SizeTable& table, int row, int column) const override;
  std::optional<ArithmeticFault> CellAt(const SizeTable& table, int row, int column,
                                        int64_t RecordCount, TableCell& cell) const override;
  int64_t LastOfSameFile(const SizeTable& table, int row, int column,
                         int64_t RecordCount) const override;

  const FormatInputs& file() const { return file_; }

  // Public for make_shared; Open is the way in.
  explicit FileFormatEstimate(const FormatTableInputs& inputs);

 private:
  // The cell of a column at a page size whose file leaves 64 bits, for its message.
  OversizedFile OversizedAt(const SizeTable& table, int column, int64_t PageSize) const;

  FormatInputs file_;
  std::string RecordCountText_;  // as typed, for a message to quote
  int64_t recordOverhead_;       // PhysicalRecordOverhead, the same for every cell
  // The index of each page size, which does not depend on the record length; nothing where its
  // pages leave 64 bits.
  std::array<std::optional<FormatIndex>, kMostPageSizes> index_{};
  // How the files of each page size grow, which does not depend on the record length either;
  // nothing where its index is nothing.
  std::array<std::optional<FileGrowth>, kMostPageSizes> growth_{};
};

Result<std::shared_ptr<const Estimate>> OpenFileFormatEstimate(const ReportInputs& inputs);

}  // namespace vandrel
