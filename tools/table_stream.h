#pragma once

#include <cstdint>

#include "model/format_table.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/size_table.h"

namespace vandrel::report {

// The tables of one report, one at a time: the first as the report opens, then one per use of
// Next. The inputs do not change within a report, so they are read, and the key pages added
// up, once; only the latest table's values are kept, so memory stays the same however many
// tables are written.
class TableStream {
 public:
  explicit TableStream(const InputsRecord& inputs);

  // Computes the next table; on success table() holds its values, or formatTable() those of a
  // table of the report's file format.
  Status BuildNext();

  bool inFormat() const { return state_.format() != FileFormat::Classic; }
  const SizeTable& table() const { return table_; }
  const FormatTable& formatTable() const { return formatTable_; }
  int64_t tablesBuilt() const { return tablesBuilt_; }

 private:
  ReportState state_;
  Result<TableInputs> read_;
  Result<FormatTableInputs> formatRead_;
  SizeTable table_;
  FormatTable formatTable_;
  int64_t tablesBuilt_ = 0;
};

}  // namespace vandrel::report
