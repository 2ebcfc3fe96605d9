#pragma once

// The JSON form of the report. The document is written as the tables are built, one table a
// line:
//   {"tables":[
//   {"table":1,"RecordCount":...,"RecordLength":[5],"rows":[8 rows],"BestSize":[5],...},
//   {"table":2,...}
//   ]}
// A row is {"PageSize","IndexPages","cells":[5 cells]}, a cell {"fits","SlotSize",
// "RecordsPerPage","DataPages","AllocationPages","TotalPages","FileSize","SpareBytes","marker"}
// with marker "*", "#" or " ". A table of a file format also holds "FileFormat" after "table",
// has a row for each page size of the format, and each of its cells that fits holds
// "withinLimit"; its marker can also be "!", and BestSize and MinimumSize are null where no cell
// lies within the limit. When a table lies beyond the limits, the document still closes: the
// tables before it, then "error":{"table","input","keyRow","message"}.

#include <cstdint>
#include <string>

#include "model/model_error.h"
#include "model/table/size_table.h"

namespace vandrel::report {

// Table number `number` (counted from 1) as one line of JSON, without a line end.
std::string TableJson(const SizeTable& table, int64_t number);

// Why table number `table` (counted from 1) could not be built, as a JSON object.
std::string ErrorJson(const ModelError& error, int64_t table);

}  // namespace vandrel::report
