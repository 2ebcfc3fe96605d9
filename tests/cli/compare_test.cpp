// vandrel-report --compare: each format's row against the first table of `vandrel-report
// --file-format F` for the same inputs, both run as processes; the exact text of one
// comparison; the exit status of one that cannot be written. The usage errors are read
// in-process (options_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/first_column.h"
#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

// In the order of the comparison's rows: the tests pair kFormats[i] with rows[i], and the row of
// 13.0 follows at index 5. A format added here moves that index and the row count, and lengthens
// the array of expected columns.
const std::array<const char*, 5> kFormats = {"6.x", "7.x", "8.x", "9.0", "9.5"};

struct CompareCase {
  const char* name;
  Args inputs;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so a failing case
// shows its name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CompareCase& c) {
  return out << c.name;
}

class CompareRowsTest : public testing::TestWithParam<CompareCase> {};

// Works in two passes. The first runs each format's own report and gathers what no single format
// can tell: the smallest file of them all and the inputs the comparison should show. The second
// holds each row against its format's column, which is one of three kinds: refused, without a best
// cell, or sized.
TEST_P(CompareRowsTest, EachRowIsTheBestCellOfItsFormat) {
  const RunResult run = RunReport(Joined({"--compare", "--output", "json"}, GetParam().inputs));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Json compare = Json::parse(run.out)["compare"];
  const Json& rows = compare["formats"];
  // An ASSERT, because the rows are indexed up to 5 below and a shorter array must end the test
  // here.
  ASSERT_EQ(rows.size(), 6u);
  // Compared as a whole object, so a figure, fault or message added to this row fails the test.
  EXPECT_EQ(rows[5], Json::parse(R"({"format":"13.0","estimated":false})"));

  // Stays empty when no format has a best cell. The second pass reads it only for a row that has
  // one, so it is set by then.
  std::optional<int64_t> smallest;
  Json inputs = nullptr;
  std::array<FirstColumn, 5> expected;
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    expected[i] = FirstColumnOf(Joined({"--file-format", kFormats[i]}, GetParam().inputs));
    if (!expected[i].best.is_null()) {
      const int64_t size = expected[i].best["FileSize"].get<int64_t>();
      smallest = smallest ? std::min(*smallest, size) : size;
    }
    // The first format that takes the inputs supplies them, and later ones leave them alone. With
    // 600 reserved pointers 6.x refuses, so they come from a later format. The format itself is
    // erased because the comparison's inputs belong to no single one. When every format refuses,
    // this stays null, and so must the comparison's.
    if (inputs.is_null() && !expected[i].message) {
      inputs = expected[i].inputs;
      inputs.erase("fileFormat");
    }
  }
  EXPECT_EQ(compare["inputs"], inputs);

  const char* const kFigures[] = {"PageSize",    "FileSize",    "SpareBytes", "TotalPages",
                                  "mostRecords", "largestFile", "share"};
  for (std::size_t i = 0; i < kFormats.size(); ++i) {
    const Json& row = rows[i];
    const FirstColumn& want = expected[i];
    // Lasts to the end of the iteration, also through the continues, so each failure names its
    // format.
    SCOPED_TRACE(kFormats[i]);
    EXPECT_EQ(row["format"], kFormats[i]);
    // Tested before the best cell, since a refused format has none either: the message is what
    // tells a refusal from inputs that were taken but fit no page size. Only a refused row carries
    // a message.
    if (want.message) {
      for (const char* figure : kFigures) {
        EXPECT_TRUE(row[figure].is_null()) << figure;
      }
      EXPECT_EQ(row["smallest"], false);
      EXPECT_EQ(row["fault"], "input");
      EXPECT_EQ(row["message"], *want.message);
      continue;
    }
    EXPECT_FALSE(row.contains("message"));
    if (want.best.is_null()) {
      for (const char* figure : kFigures) {
        EXPECT_TRUE(row[figure].is_null()) << figure;
      }
      EXPECT_EQ(row["smallest"], false);
      EXPECT_EQ(row["fault"], want.fault);
      continue;
    }
    EXPECT_EQ(row["PageSize"], want.PageSize);
    for (const char* figure : {"FileSize", "SpareBytes", "TotalPages", "mostRecords"}) {
      EXPECT_EQ(row[figure], want.best[figure]) << figure;
    }
    // Worked out from the page size and records per page of the format's own report, so the row's
    // largest file and share are checked against figures that do not come from the comparison.
    const int64_t largest =
        LargestFile(kFormats[i], want.PageSize, want.best["RecordsPerPage"].get<int64_t>());
    EXPECT_EQ(row["largestFile"], largest);
    const double share = 100.0 * want.best["FileSize"].get<double>() / static_cast<double>(largest);
    // The tolerance is relative, about 6e-11 for a share of 62.3, which leaves room for rounding
    // in the last digits and no more.
    EXPECT_NEAR(row["share"].get<double>(), share, share * 1e-12);
    // Equality, not the first match: formats that tie for the smallest file are all marked.
    EXPECT_EQ(row["smallest"], want.best["FileSize"] == *smallest);
    EXPECT_TRUE(row["fault"].is_null());
  }
}

const Args kNineKeys = {"--key", "10", "--key", "10", "--key", "10", "--key", "10", "--key", "10",
                        "--key", "10", "--key", "10", "--key", "10", "--key", "10"};

// No name generator is given, so gtest numbers the cases, and one inserted in the middle renumbers
// those after it. The name of a case appears only where its parameter is printed.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CompareRowsTest,
    testing::Values(
        CompareCase{"EveryFormatFits", {"--count", "1000", "--size", "100", "--key", "10"}},
        // Only the pages of 9.5 hold a record of 5,000 bytes.
        CompareCase{"RecordTooLongForSmallPages",
                    {"--count", "1000", "--size", "5000", "--key", "10"}},
        // Ten gigabytes: beyond the 4 GiB of 6.x at every page size.
        CompareCase{"BeyondTheLargestFile",
                    {"--count", "100000000", "--size", "100", "--key", "10"}},
        // Nine keys are more than the 8 key segments of a 512-byte page.
        CompareCase{"KeysBeyondTheSegments",
                    Joined({"--count", "100000000", "--size", "100"}, kNineKeys)},
        CompareCase{"KeysBeyondTheSegmentsInAFile",
                    Joined({"--count", "1000", "--size", "100"}, kNineKeys)},
        // Fewer than 8 entries of a 255-byte key in an index page of 512 bytes.
        CompareCase{"KeyEntries", {"--count", "100000000", "--size", "100", "--key", "255"}},
        // 600 reserved pointers leave no record room in 4,096 bytes, but do in 16,384.
        CompareCase{
            "RefusedBySmallFormats",
            {"--count", "1000", "--size", "100", "--key", "10", "--reserved-dup-pointers", "600"}},
        CompareCase{"EveryFormatOnlyInput",
                    {"--count",
                     "250000",
                     "--size",
                     "300",
                     "--type",
                     "variable",
                     "--dup-key",
                     "12",
                     "--distinct",
                     "400",
                     "--repeating-key",
                     "6",
                     "--key",
                     "4",
                     "--system-data",
                     "--reserved-dup-pointers",
                     "2",
                     "--blank-truncation",
                     "--vats",
                     "--acs-pages",
                     "2",
                     "--referential-integrity"}},
        CompareCase{"NoFormatTakesTheInputs", {"--count", "abc", "--size", "100"}},
        CompareCase{"NoRecords", {"--count", "0", "--size", "100", "--key", "10"}}));

// The text of a comparison, written out: grouped numbers in fixed columns, the smallest file
// marked, a format beyond its segments and its largest file, and 13.0.
TEST(CompareText, NineKeysOfAHundredMillionRecords) {
  // The figures can be checked against each other. For 7.x, 13,930,682 pages of 3,072 bytes make
  // 42,795,055,104 bytes, which is 62.3% of 68,719,476,736. 8.x takes two pages more, hence 6,144
  // bytes more. 9.0 has the same file as 8.x but twice the largest file, so half the share. The
  // mark stands at 9.5, whose 2,605,549 larger pages make the smallest file.
  const std::string expected =
      "Formats side by side: 100,000,000 records of 100 bytes, fixed length; keys 10, 10, 10, 10, "
      "10,\n"
      "10, 10, 10, 10\n"
      "Format  Page size         File size  Spare  Total pages    Most records     Largest file   "
      "Share\n"
      "6.x             -  keySegments\n"
      "7.x         3,072    42,795,055,104      0   13,930,682     160,578,260   68,719,476,736   "
      "62.3%\n"
      "8.x         3,072    42,795,061,248      0   13,930,684     160,578,260   68,719,476,736   "
      "62.3%\n"
      "9.0         3,072    42,795,061,248      0   13,930,684     321,156,520  137,438,953,472   "
      "31.1%\n"
      "9.5        16,384  * 42,689,314,816      0    2,605,549     643,910,240  274,877,906,944   "
      "15.5%\n"
      "13.0            -  not estimated by Vandrel: the 13.0 format raises the largest file to 64 "
      "TB and the record count beyond 4 billion\n";
  // No --output is given, so this also holds the comparison to text as its default.
  const Args args = Joined({"--compare", "--count", "100000000", "--size", "100"}, kNineKeys);
  const RunResult run = RunReport(args);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected);
  const RunResult crlf = RunReport(Joined(args, {"--crlf"}));
  EXPECT_EQ(crlf.out, WithCrLf(expected));
}

// A refused format shows its message where the figures would stand, and the beyond-the-file
// reason has words of its own.
TEST(CompareText, RefusedAndBeyondTheLargestFile) {
  // A refusal by one format is a row of the comparison and not an error of the run, so the exit
  // status stays 0. The leading newline in the searched text ties the match to the start of a row.
  const RunResult refused = RunReport(
      {"--compare", "--count", "1000", "--size", "100", "--reserved-dup-pointers", "600"});
  EXPECT_EQ(refused.exitCode, 0);
  EXPECT_NE(refused.out.find("\n6.x             -  --reserved-dup-pointers (600) must be a whole "
                             "number between 0 and 510 in the 6.x format: more leave no room for "
                             "a record in a 4,096-byte page.\n"),
            std::string::npos)
      << refused.out;
  const RunResult beyond =
      RunReport({"--compare", "--count", "100000000", "--size", "100", "--key", "10"});
  EXPECT_NE(beyond.out.find("\n6.x             -  beyond the largest file\n"), std::string::npos)
      << beyond.out;
  // Even when every format refuses, the comparison is written and exits with 0; only its heading
  // changes. Searching backwards from position 0 makes this a test of the prefix alone.
  const RunResult none = RunReport({"--compare", "--count", "abc"});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.out.rfind("Formats side by side: no format takes these inputs\n", 0), 0u)
      << none.out;
}

TEST(CompareOutput, WriteFailureExitsOne) {
  for (const char* output : {"text", "json"}) {
    // On Linux /dev/full opens like any file and fails each write for lack of space, so the error
    // comes from writing and not from opening. Both outputs are tried, and only the start of the
    // message is compared, which leaves the reason after it open.
    const RunResult run = RunReport(
        {"--compare", "--count", "1000", "--size", "100", "--output", output}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << output;
    EXPECT_EQ(run.err.rfind("vandrel-report: cannot write the report", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace vandrel::test
