// The answer window's model state in a file format: the format captured with the key rows at
// the load, every table of the report in that format, Next moving on in it, and a refused table
// leaving the report as it was.

#include <gtest/gtest.h>

#include <string>

#include "model/table/report_state.h"
#include "model/text/report_writer.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::FormatInputsWithKey;

// The lines of the first 9.5 table of 1,000 records of 100 bytes with a key of 10 bytes that
// this test reads: its inputs line and its header (worked out beside the whole table in
// format_table_test.cpp).
const std::string kFormatLine =
    "\r\nFile format 9.5: 1,000 records of 100 bytes, fixed length; key 10\r\n";
const std::string kHeader100 =
    "Block             100                  101                  102                  103"
    "                  104      \r\n";
const std::string kHeader105 =
    "Block             105                  106                  107                  108"
    "                  109      \r\n";
constexpr std::size_t kTableChars95 = 975;  // 2 + 67 + 2 + 8 lines of 111 and their line ends

TEST(FormatState, EveryTableInTheFormatOfTheLoad) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "1000", "100");
  ReportState state;
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  state.LoadKeys(inputs);
  EXPECT_EQ(state.format(), FileFormat::Format95);
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  ASSERT_EQ(answer.size(), kTableChars95);
  EXPECT_EQ(answer.substr(0, kFormatLine.size() + kHeader100.size()), kFormatLine + kHeader100);

  // The format is the one of the load, whatever the inputs say later.
  inputs.fileFormat = FileFormat::Classic;
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  ASSERT_EQ(answer.size(), 2 * kTableChars95);
  EXPECT_EQ(answer.substr(kTableChars95, kFormatLine.size() + kHeader105.size()),
            kFormatLine + kHeader105);

  // A fresh load in Classic gives the classic table again.
  answer.clear();
  state.LoadKeys(inputs);
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  EXPECT_EQ(answer.size(), kTableChars);
  EXPECT_EQ(answer.substr(0, 7), "\r\nBlock");
}

// A table refused by its inputs appends nothing, and Next stays where it was.
TEST(FormatState, RefusedTableLeavesTheReport) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format8x, "1000", "100");
  inputs.keys[1] = {"8", "Yes"};
  inputs.keyDistinct[1] = "500";
  ReportState state;
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  state.LoadKeys(inputs);
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  const std::string first = answer;

  inputs.recordCount = "400";  // fewer records than the distinct values captured at the load
  const Status refused = state.BuildTable(inputs, sink);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().input, Input::KeyDistinct);
  EXPECT_EQ(refused.error().keyRow, 1);
  EXPECT_EQ(answer, first);
  EXPECT_EQ(state.LengthOffset(), 0);

  inputs.recordCount = "1000";
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  EXPECT_EQ(state.LengthOffset(), 5);
  EXPECT_NE(answer.find("Block             105", first.size()), std::string::npos);
}

}  // namespace
}  // namespace vandrel
