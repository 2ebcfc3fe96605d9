#include "model/table/report_state.h"

#include <limits>

#include "model/messages/limit_messages.h"
#include "model/table/format_cells.h"

namespace vandrel {
namespace {

// The offset of the table after the one at LengthOffset, or why there is none: the largest offset
// keeps Record_Size + LengthOffset + 4 within 64 bits for any classic record size.
Result<int64_t> NextOffset(int64_t LengthOffset) {
  constexpr int64_t kLastOffset = std::numeric_limits<int64_t>::max() - 32767 - 4;
  if (LengthOffset > kLastOffset - kColumns) {
    return LengthsExhausted();
  }
  return LengthOffset + kColumns;
}

}  // namespace

void ReportState::LoadKeys(const InputsRecord& inputs) {
  rules_ = &RulesOf(inputs.fileFormat);
  if (inputs.fileFormat == FileFormat::Classic) {
    keys_ = CaptureClassicKeys(inputs);
    formatKeys_ = FormatKeyRows{};
  } else {
    keys_ = CapturedKeys{};
    formatKeys_ = CaptureFormatKeys(inputs);
  }
  LengthOffset_ = 0;
  built_ = false;
  // A table sets anew every value its estimate has; a format's values must not stay behind in
  // the tables of a classic report.
  table_ = SizeTable{};
}

Status ReportState::BuildTable(const InputsRecord& inputs, TableSink& sink) {
  int64_t offset = 0;
  if (built_) {
    const Result<int64_t> next = NextOffset(LengthOffset_);
    if (!next.ok()) {
      return next.error();
    }
    offset = next.value();
  }
  table_.rules = rules_;
  Status computed = rules_->format == FileFormat::Classic
                        ? ComputeClassicCells(keys_, inputs, offset, table_)
                        : ComputeFormatCells(formatKeys_, inputs, offset, table_);
  if (!computed.ok()) {
    return computed;
  }
  FindBestCells(table_);
  if (rules_->hasLargestFile) {
    FindMostRecords(table_);
  }
  LengthOffset_ = offset;
  built_ = true;
  sink.Take(table_);
  return {};
}

}  // namespace vandrel
