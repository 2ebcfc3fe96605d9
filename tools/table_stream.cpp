#include "tools/table_stream.h"

#include "model/report_writer.h"

namespace vandrel::report {

TableStream::TableStream(const InputsRecord& inputs) : inputs_(inputs) {
  state_.LoadKeys(inputs_, text_);
  text_.reserve(kTableChars);
}

Status TableStream::BuildNext() {
  text_.clear();
  Status built =
      tablesBuilt_ == 0 ? state_.BuildTable(inputs_, text_) : state_.ShowNext(inputs_, text_);
  if (built.ok()) {
    ++tablesBuilt_;
  }
  return built;
}

}  // namespace vandrel::report
