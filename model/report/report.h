#pragma once

// A report: the one way every table is built, in the answer window, on Next, in vandrel-report,
// in the window's JSON save and in the tests. It opens with typed inputs (ReadInputs), checks
// them and captures the keys once (LoadKeys), and then builds table after table (BuildTable):
// the first table is that of the lengths Record_Size to Record_Size + 4, each one after it five
// lengths on, as Next shows them. Each table goes to a sink: a writer of text or JSON, the
// chart, a test's copy.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/inputs/report_inputs.h"
#include "model/model_error.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"

namespace vandrel {

class Report {
 public:
  explicit Report(ReportInputs inputs);
  // The report of the fields as given, read by the rules of their estimate (ReadInputs) in place.
  explicit Report(const InputsRecord& fields);

  // Builds the report's next table and hands it to sink. On failure, and when the sink does not
  // take the table, the report stays as it was: its latest table, its lengths and its count of
  // tables, so that the same table can be tried again.
  Status AddTable(TableSink& sink);

  const ReportInputs& inputs() const { return inputs_; }
  FileFormat format() const { return inputs_.format; }
  // The tables built so far.
  int64_t tables() const { return tables_; }
  // The latest table built; an empty one before the first.
  const SizeTable& latestTable() const { return room_[latest_]; }
  // The distance of the latest table's first length from Record_Size.
  int64_t LengthOffset() const { return LengthOffset_; }
  // The estimate that builds the tables; nothing when the inputs lie beyond its limits.
  const std::shared_ptr<const Estimate>& estimate() const { return estimate_; }

 private:
  void LoadKeys();
  Status BuildTable(int64_t LengthOffset, TableSink& sink);

  ReportInputs inputs_;
  std::shared_ptr<const Estimate> estimate_;
  std::optional<ModelError> refused_;  // why the inputs make no table
  std::string inputsLine_;  // of a format's tables, made once, for the first sink that shows it
  int64_t LengthOffset_ = 0;
  int64_t tables_ = 0;
  // The latest table and the room of the next, which takes its place when it succeeds: every
  // value a table has is set anew, and clearing 3 KB for every table would cost a good part of
  // it.
  std::array<SizeTable, 2> room_{};
  int latest_ = 0;
};

// How building the tables of a report ended.
struct ReportOutcome {
  Status failure;        // the first table beyond the limits, if any
  int64_t tables = 0;    // tables the sink took
  bool refused = false;  // the sink refused a table
};

// The first table of the inputs and the tables of `next` uses of Next after it, handed to sink
// one after another until one lies beyond the limits or the sink refuses one.
ReportOutcome WriteReport(const ReportInputs& inputs, int64_t next, TableSink& sink);

}  // namespace vandrel
