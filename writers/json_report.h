#pragma once

// The JSON form of the report. The document is written as the tables are built, one table a
// line:
//   {"tables":[
//   {"table":1,"inputs":{...},"RecordCount":...,"RecordLength":[5],"rows":[8 rows],...},
//   {"table":2,...}
//   ]}
// "inputs" are the inputs the table was built from, as its estimate checked them: "fileFormat"
// ("classic" or a format's name), "RecordCount", "RecordSize", "RecordType" ("fixed" or
// "variable"), "keys" (each {"KeyLength","duplicates","KeyDistinct"}, duplicates "none",
// "linked" or "repeating", KeyDistinct null where every record has its own value) and, in a
// file format, its own inputs. A row is {"PageSize","IndexPages","cells":[5 cells]}, a cell
// {"fits","SlotSize","RecordsPerPage","DataPages","AllocationPages","TotalPages","FileSize",
// "SpareBytes","marker"} with marker "*", "#" or " ". A table of a file format also holds
// "FileFormat" after "table", has a row for each page size of the format, and each of its cells
// that fits holds "withinLimit" and "mostRecords"; its marker can also be "!". BestSize and
// MinimumSize are null where no cell counts. When a table lies beyond the limits, the document
// still closes: the tables before it, then "error":{"table","input","keyRow","message"}.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs/table_inputs.h"
#include "model/model_error.h"
#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"
#include "model/text/byte_sink.h"

namespace vandrel::report {

// The inputs a table was built from, as its "inputs" object; without "fileFormat" where the
// reader names the format elsewhere.
std::string InputsJson(const TableInputs& inputs, const EstimateRules& rules, bool withFormat);

// Why a cell of a format does not fit, as its "fault" names it: "recordCount", "record",
// "keyEntries", "keySegments"; empty for a cell that fits.
std::string_view FaultName(FitFault fault);

// Table number view.number as one line of JSON, without a line end; its mostRecords are those
// that FindMostRecords found of every cell.
std::string TableJson(const TableView& view);

// Why table number `table` (counted from 1) could not be built, as a JSON object.
std::string ErrorJson(const ModelError& error, int64_t table);

// Writes the document into a byte sink: Begin, a line for each table it takes, then End.
class JsonWriter : public TableSink {
 public:
  explicit JsonWriter(ByteSink& out) : out_(out) {}

  bool Begin() { return out_.Append("{\"tables\":["); }
  bool Take(const TableView& view) override;
  MostOf mostNeeded() const override { return MostOf::EveryCell; }
  bool showsInputsLine() const override { return false; }  // the inputs are members of their own
  // Closes the document after `tables` tables, with the error of the next when there is one.
  bool End(const Status& failure, int64_t tables);

 private:
  ByteSink& out_;
};

}  // namespace vandrel::report
