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
    : state_(Loaded(inputs)),
      read_(state_.ReadTableInputs(inputs)),
      formatRead_(state_.ReadFormatTableInputs(inputs)) {}

Status TableStream::BuildNext() {
  if (inFormat() ? !formatRead_.ok() : !read_.ok()) {
    return inFormat() ? formatRead_.error() : read_.error();
  }
  Status built;
  if (inFormat()) {
    built = tablesBuilt_ == 0 ? state_.ComputeFormatTable(formatRead_.value(), formatTable_)
                              : state_.ComputeFormatNext(formatRead_.value(), formatTable_);
  } else {
    built = tablesBuilt_ == 0 ? state_.ComputeTable(read_.value(), table_)
                              : state_.ComputeNext(read_.value(), table_);
  }
  if (built.ok()) {
    ++tablesBuilt_;
  }
  return built;
}

}  // namespace vandrel::report
