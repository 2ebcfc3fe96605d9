#pragma once

// Inputs records as the input window would hand them over, and reports built from them, for the
// size model's tests.

#include <gtest/gtest.h>

#include <string>

#include "model/inputs_record.h"
#include "model/table/report_state.h"
#include "model/table/size_table.h"
#include "model/text/report_writer.h"

namespace vandrel::test_support {

// Record_Count, Record_Size and Record_Type; every key row empty with "No".
inline InputsRecord Inputs(std::string count, std::string size, std::string type = "Fixed") {
  InputsRecord inputs;
  inputs.recordCount = std::move(count);
  inputs.recordSize = std::move(size);
  inputs.recordType = std::move(type);
  return inputs;
}

// The same with key row 0 filled in.
inline InputsRecord InputsWithKey(std::string count, std::string size, std::string length,
                                  std::string duplicate = "No") {
  InputsRecord inputs = Inputs(std::move(count), std::move(size));
  inputs.keys[0] = {std::move(length), std::move(duplicate)};
  return inputs;
}

// Record_Count and Record_Size in a file format, with key row 0 of 10 bytes without duplicates.
inline InputsRecord FormatInputsWithKey(FileFormat format, std::string count, std::string size) {
  InputsRecord inputs = InputsWithKey(std::move(count), std::move(size), "10");
  inputs.fileFormat = format;
  return inputs;
}

// Keeps the latest table that a report built, and counts them.
class LatestTable : public TableSink {
 public:
  void Take(const SizeTable& built) override {
    table = built;
    ++tables;
  }

  SizeTable table;
  int tables = 0;
};

// The report's next table; the test fails when it is refused.
inline SizeTable NextTable(ReportState& state, const InputsRecord& inputs) {
  LatestTable latest;
  const Status built = state.BuildTable(inputs, latest);
  EXPECT_TRUE(built.ok()) << built.error().message;
  return latest.table;
}

// A report loaded with inputs: its first table, or the one after `nexts` uses of Next.
inline SizeTable BuiltTable(const InputsRecord& inputs, int nexts = 0) {
  ReportState state;
  state.LoadKeys(inputs);
  SizeTable table;
  for (int i = 0; i <= nexts; ++i) {
    table = NextTable(state, inputs);
  }
  return table;
}

// The report text of a report loaded with inputs: its first table and `nexts` more, with CR LF
// line ends as the answer window's report has them; or the message of the first table refused.
inline Result<std::string> ReportText(const InputsRecord& inputs, int nexts = 0) {
  ReportState state;
  state.LoadKeys(inputs);
  std::string text;
  TextSink sink(text, LineEnd::CrLf);
  for (int i = 0; i <= nexts; ++i) {
    const Status built = state.BuildTable(inputs, sink);
    if (!built.ok()) {
      return built.error();
    }
  }
  return text;
}

}  // namespace vandrel::test_support
