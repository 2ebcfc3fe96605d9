#include "model/report/report.h"

#include <limits>
#include <utility>

#include "model/messages/limit_messages.h"
#include "model/text/inputs_line.h"
#include "model/text/report_writer.h"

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

Report::Report(ReportInputs inputs) : inputs_(std::move(inputs)) {
  LoadKeys();
}

Report::Report(const InputsRecord& fields) : inputs_(ReadInputs(fields)) {
  LoadKeys();
}

void Report::LoadKeys() {
  Result<std::shared_ptr<const Estimate>> opened = OpenEstimate(inputs_);
  if (!opened.ok()) {
    refused_ = opened.error();
    return;
  }
  estimate_ = std::move(opened).value();
}

Status Report::AddTable(TableSink& sink) {
  if (refused_) {
    return *refused_;
  }
  if (tables_ == 0) {
    return BuildTable(0, sink);
  }
  const Result<int64_t> next = NextOffset(LengthOffset_);
  if (!next.ok()) {
    return next.error();
  }
  return BuildTable(next.value(), sink);
}

Status Report::BuildTable(int64_t LengthOffset, TableSink& sink) {
  SizeTable& table = room_[1 - latest_];
  table.rules = &estimate_->rules();
  Status computed = estimate_->ComputeCells(LengthOffset, table);
  if (!computed.ok()) {
    return computed;
  }
  FindBestCells(table);
  if (table.rules->hasLargestFile) {
    FindMostRecords(*estimate_, sink.mostNeeded(), table);
  }
  if (inputsLine_.empty() && estimate_->rules().namesFormat && sink.showsInputsLine()) {
    inputsLine_ = InputsLine(estimate_->inputs(), TableWidth(estimate_->rules().layout));
  }
  if (!sink.Take({table, estimate_->inputs(), inputsLine_, tables_ + 1})) {
    return {};
  }
  latest_ = 1 - latest_;
  LengthOffset_ = LengthOffset;
  ++tables_;
  return {};
}

ReportOutcome WriteReport(const ReportInputs& inputs, int64_t next, TableSink& sink) {
  Report report(inputs);
  ReportOutcome outcome;
  for (int64_t uses = 0;; ++uses) {
    outcome.failure = report.AddTable(sink);
    if (!outcome.failure.ok()) {
      return outcome;
    }
    if (report.tables() == outcome.tables) {
      outcome.refused = true;
      return outcome;
    }
    outcome.tables = report.tables();
    if (uses == next) {
      return outcome;
    }
  }
}

}  // namespace vandrel
