#pragma once

#include <cstdint>
#include <string>

#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/size_table.h"

namespace vandrel::report {

// The tables of one answer window, one at a time: the first as the window opens, then one per
// use of Next. Only the latest table's text is kept, so memory stays the same however many
// tables are written.
class TableStream {
 public:
  explicit TableStream(const InputsRecord& inputs);

  // Builds the next table; on success text() holds its 825 characters and nothing else.
  Status BuildNext();

  const std::string& text() const { return text_; }
  const ReportState& state() const { return state_; }
  const InputsRecord& inputs() const { return inputs_; }
  int64_t tablesBuilt() const { return tablesBuilt_; }

 private:
  const InputsRecord& inputs_;
  ReportState state_;
  std::string text_;
  int64_t tablesBuilt_ = 0;
};

}  // namespace vandrel::report
