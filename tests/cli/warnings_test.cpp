// --warnings: the classic limits that the tables meet, one line each on standard error after the
// report, which stays byte for byte what it is without the option, and exit status 0.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

constexpr const char* kHint = " (to see the real figures, give a file format with --file-format)";

struct WarningRun {
  const char* name;
  Args args;
  std::string err;  // with --warnings
};

// GoogleTest names a case by this, rather than by the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const WarningRun& run) {
  return out << run.name;
}

class WarningsTest : public testing::TestWithParam<WarningRun> {};

TEST_P(WarningsTest, SaysTheLimitsOnStandardErrorOnly) {
  const WarningRun& run = GetParam();
  const RunResult plain = RunReport(run.args);
  Args withWarnings = run.args;
  withWarnings.push_back("--warnings");
  const RunResult warned = RunReport(withWarnings);
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(warned.exitCode, 0);
  EXPECT_EQ(warned.out, plain.out);
  EXPECT_FALSE(warned.out.empty());
  EXPECT_EQ(warned.err, run.err);
}

const std::string kGroupedCount =
    std::string(
        "vandrel-report: warning: Max Record Count \"1,000,000\" was read as 1: the "
        "classic estimate stops at the first character that is not a digit; in a file "
        "format the whole text is one number, it reads 1,000,000") +
    kHint + "\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, WarningsTest,
    testing::Values(
        WarningRun{"NoLimit", {"--count", "1000", "--size", "100", "--key", "10"}, ""},
        WarningRun{"GroupedCount",
                   {"--count", "1,000,000", "--size", "100", "--key", "10"},
                   kGroupedCount},
        // Each line once, though each of the three tables meets it.
        WarningRun{"ThreeTables",
                   {"--count", "1,000,000", "--size", "100", "--key", "10", "--next", "2"},
                   kGroupedCount},
        WarningRun{"Json",
                   {"--count", "1,000,000", "--size", "100", "--key", "10", "--output", "json"},
                   kGroupedCount},
        WarningRun{"NegativeCount",
                   {"--count", "-5", "--size", "100", "--key", "10"},
                   std::string("vandrel-report: warning: Max Record Count \"-5\" is negative: "
                               "the classic estimate computes with -5 as typed and its figures "
                               "mean nothing; a file format refuses it") +
                       kHint + "\n"},
        // A format reads the whole text: nothing to say.
        WarningRun{"Format",
                   {"--count", "1,000,000", "--size", "100", "--key", "10", "--file-format", "9.5"},
                   ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Warnings, InTheHelp) {
  const RunResult help = RunReport({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--warnings"), std::string::npos);
}

}  // namespace
}  // namespace vandrel::test
