#pragma once

// The model state of one report, the answer window's or that of one run of vandrel-report: the
// key rows and the estimate captured when the report opens, and the record-length offset that
// Next moves on. BuildTable is its one entry point: it appends the report's next table to a sink.

#include <cstdint>

#include "model/inputs/format_inputs.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/table/classic_cells.h"
#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"

namespace vandrel {

// Where the tables of a report go as they are built: the answer window's text, vandrel-report's
// output, a test's copy.
class TableSink {
 public:
  virtual ~TableSink() = default;
  virtual void Take(const SizeTable& table) = 0;
};

class ReportState {
 public:
  // Resets the lengths and captures the ten key rows and the estimate (the inputs' file format).
  // The report's owner empties its text.
  void LoadKeys(const InputsRecord& inputs);

  // Builds the report's next table, with Record_Count, Record_Size and Record_Type (and, in a
  // format, its other table inputs) read anew from inputs, and hands it to sink: the first table
  // after LoadKeys is that of the lengths Record_Size to Record_Size + 4, and each one after it
  // five lengths on, as Next shows them. On failure sink is not called and the lengths stay where
  // they were, so that the same table can be tried again.
  Status BuildTable(const InputsRecord& inputs, TableSink& sink);

  FileFormat format() const { return rules_->format; }
  const CapturedKeys& keys() const { return keys_; }
  // The distance of the latest table's first length from Record_Size.
  int64_t LengthOffset() const { return LengthOffset_; }
  // The table that the latest BuildTable handed to its sink, read right after it succeeded: a
  // BuildTable that fails leaves parts of the next table in its room.
  const SizeTable& latestTable() const { return table_; }

 private:
  const EstimateRules* rules_ = &RulesOf(FileFormat::Classic);
  CapturedKeys keys_;         // the classic estimate's
  FormatKeyRows formatKeys_;  // a format's
  int64_t LengthOffset_ = 0;
  bool built_ = false;  // a table of the report has been built
  // The latest table, whose room the next one takes: every value a table has is set anew, and
  // clearing 3 KB for every table would cost a good part of it.
  SizeTable table_;
};

}  // namespace vandrel
