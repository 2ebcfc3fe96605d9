// Whole reports against the expected texts in expected/, which were worked out from the rules of
// the report (see expected/README.md), not written by the program.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

struct ExpectedCase {
  std::vector<std::string> args;
  const char* file;
  std::size_t tables;
};

class ExpectedReportTest : public testing::TestWithParam<ExpectedCase> {};

TEST_P(ExpectedReportTest, LineFeedsByDefault) {
  const RunResult run = RunReport(GetParam().args);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, ExpectedReport(GetParam().file));
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_P(ExpectedReportTest, CrLfKeepsTheReportAsItIs) {
  std::vector<std::string> args = GetParam().args;
  args.push_back("--crlf");
  const RunResult run = RunReport(args);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, WithCrLf(ExpectedReport(GetParam().file)));
  EXPECT_EQ(run.out.size(), 825 * GetParam().tables);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ExpectedReportTest,
    testing::Values(
        ExpectedCase{{"--count", "1000", "--size", "100", "--key", "10"}, "first_table.txt", 1},
        ExpectedCase{{"--count", "1000", "--size", "100", "--key", "10", "--next", "2"},
                     "three_tables.txt",
                     3},
        ExpectedCase{{"--count", "2000000", "--size", "3000", "--key", "10"}, "wide_fields.txt", 1},
        ExpectedCase{{"--count", "2000", "--size", "1", "--key", "10"}, "ties.txt", 1},
        ExpectedCase{{"--count", "50000", "--size", "200", "--type", "variable", "--key", "10",
                      "--dup-key", "24", "--key", "6", "--next", "1"},
                     "three_keys_variable.txt",
                     2}),
    [](const testing::TestParamInfo<ExpectedCase>& testCase) {
      const std::string file = testCase.param.file;
      return file.substr(0, file.find('.'));
    });

// The first table of 1000 records of 100 bytes with one 10-byte key, exactly as the answer window
// shows it: 825 characters with CR LF line ends, beginning with its empty line.
TEST(FirstTable, IsTheAnswerWindowsTextByteForByte) {
  const RunResult run = RunReport({"--count", "1000", "--size", "100", "--key", "10", "--crlf"});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.out.size(), 825u);
  EXPECT_EQ(run.out.substr(0, 7), "\r\nBlock");
  EXPECT_EQ(run.out.substr(2 + 82 + 2 * 82, 82),
            " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3\r\n");
  EXPECT_EQ(
      run.out.substr(825 - 83),
      "Answer       100   0        107   7        107   7        107   7        107   7 \r\n");
}

}  // namespace
}  // namespace vandrel::test
