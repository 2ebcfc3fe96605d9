#include "tools/table_stream.h"

namespace vandrel::report {
namespace {

ReportState Loaded(const InputsRecord& inputs) {
  ReportState state;
  state.LoadKeys(inputs);
  return state;
}

}  // namespace

TableStream::TableStream(const InputsRecord& inputs)
    : state_(Loaded(inputs)), read_(state_.ReadTableInputs(inputs)) {}

Status TableStream::BuildNext() {
  if (!read_.ok()) {
    return read_.error();
  }
  const Status built = tablesBuilt_ == 0 ? state_.ComputeTable(read_.value(), table_)
                                         : state_.ComputeNext(read_.value(), table_);
  if (built.ok()) {
    ++tablesBuilt_;
  }
  return built;
}

}  // namespace vandrel::report
