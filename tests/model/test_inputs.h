#pragma once

// Inputs records as the input window would hand them over, and reports built from them, for the
// size model's tests.

#include <gtest/gtest.h>

#include <string>

#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "model/text/report_writer.h"

namespace vandrel::test_support {

// Record_Count, Record_Size and Record_Type; every key row empty without duplicates.
inline InputsRecord Inputs(std::string count, std::string size,
                           RecordType type = RecordType::Fixed) {
  InputsRecord inputs;
  inputs.recordCount = std::move(count);
  inputs.recordSize = std::move(size);
  inputs.recordType = type;
  return inputs;
}

// The same with key row 0 filled in.
inline InputsRecord InputsWithKey(std::string count, std::string size, std::string length,
                                  DuplicateKind duplicate = DuplicateKind::None) {
  InputsRecord inputs = Inputs(std::move(count), std::move(size));
  inputs.keys[0] = {std::move(length), duplicate};
  return inputs;
}

// Record_Count and Record_Size in a file format, with key row 0 of 10 bytes without duplicates.
inline InputsRecord FormatInputsWithKey(FileFormat format, std::string count, std::string size) {
  InputsRecord inputs = InputsWithKey(std::move(count), std::move(size), "10");
  inputs.fileFormat = format;
  return inputs;
}

// Keeps the latest table that a report built, with its inputs, and counts them.
class LatestTable : public TableSink {
 public:
  explicit LatestTable(MostOf most = MostOf::BestCells) : most_(most) {}

  bool Take(const TableView& view) override {
    table = view.table;
    inputs = view.inputs;
    inputsLine = std::string(view.inputsLine);
    ++tables;
    return true;
  }
  MostOf mostNeeded() const override { return most_; }

  SizeTable table;
  TableInputs inputs;
  std::string inputsLine;
  int tables = 0;

 private:
  MostOf most_;
};

// The report's next table; the test fails when it is refused.
inline SizeTable NextTable(Report& report) {
  LatestTable latest;
  const Status built = report.AddTable(latest);
  EXPECT_TRUE(built.ok()) << built.error().message;
  return latest.table;
}

// A report of these inputs: its first table, or the one after `nexts` uses of Next.
inline SizeTable BuiltTable(const InputsRecord& inputs, int nexts = 0) {
  Report report(ReadInputs(inputs));
  SizeTable table;
  for (int i = 0; i <= nexts; ++i) {
    table = NextTable(report);
  }
  return table;
}

// Every value of a table the same as those of another: a report's latest table after a refused
// one, say.
inline void ExpectSameTable(const SizeTable& got, const SizeTable& expected) {
  EXPECT_EQ(got.rules, expected.rules);
  EXPECT_EQ(got.RecordCount, expected.RecordCount);
  EXPECT_EQ(got.RecordSize, expected.RecordSize);
  EXPECT_EQ(got.VariableExtra, expected.VariableExtra);
  EXPECT_EQ(got.RecordLength, expected.RecordLength);
  ASSERT_EQ(got.rowCount, expected.rowCount);
  for (int r = 0; r < got.rowCount; ++r) {
    EXPECT_EQ(got.rows[r].PageSize, expected.rows[r].PageSize) << "row " << r;
    EXPECT_EQ(got.rows[r].IndexPages, expected.rows[r].IndexPages) << "row " << r;
    EXPECT_EQ(got.rows[r].indexFault, expected.rows[r].indexFault) << "row " << r;
    EXPECT_EQ(got.rows[r].cells, expected.rows[r].cells) << "row " << r;
    EXPECT_EQ(got.cellMost[r], expected.cellMost[r]) << "row " << r;
  }
  EXPECT_EQ(got.BestSize, expected.BestSize);
  EXPECT_EQ(got.BestSpare, expected.BestSpare);
  EXPECT_EQ(got.MinimumSize, expected.MinimumSize);
  EXPECT_EQ(got.mostRecords, expected.mostRecords);
}

// The report text of a report of these inputs: its first table and `nexts` more, with CR LF
// line ends as the answer window's report has them; or the message of the first table refused.
inline Result<std::string> ReportText(const InputsRecord& inputs, int nexts = 0) {
  std::string text;
  TextSink sink(text, LineEnd::CrLf);
  const ReportOutcome outcome = WriteReport(ReadInputs(inputs), nexts, sink);
  if (!outcome.failure.ok()) {
    return outcome.failure.error();
  }
  return text;
}

}  // namespace vandrel::test_support
