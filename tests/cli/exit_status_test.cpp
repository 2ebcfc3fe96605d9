// vandrel-report's exit statuses and the streams they go with: the information options, a
// usage error, and a report that cannot be written. What the command line means is tested
// in-process (options_test.cpp); a table beyond the limits in limits_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

// --version prints the project's version; the test is built with the same number.
TEST(InformationOptions, HelpAndVersionExitZero) {
  const RunResult version = RunReport({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "vandrel-report " VANDREL_VERSION "\n");
  EXPECT_EQ(version.err, "");

  const RunResult help = RunReport({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_NE(help.out.find("Usage: vandrel-report"), std::string::npos);
}

// A usage error: nothing on stdout, on stderr the reason and a pointer to the help (never the
// help itself), and exit status 2. One case for each place a usage error comes from: the
// arguments before the parser (a missing value, a flag given a value), the parser (an option
// given twice, arguments it did not take), and the checks after it. The help and the version
// win over arguments that the parser would not take.
TEST(UsageError, ReasonThenAPointerToTheHelp) {
  const char* const kTry = "Try \"vandrel-report --help\" for more information.\n";
  const struct {
    Args args;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"--count"}, 2, std::string("vandrel-report: --count: wants a value (TEXT)\n") + kTry},
      {{"--file-format", "9.5", "--system-data=1"},
       2,
       std::string("vandrel-report: --system-data: a flag takes no value, not \"1\"\n") + kTry},
      {{"--count", "1000", "--count", "5"},
       2,
       std::string("vandrel-report: --count: given twice, \"1000\" and \"5\"; give it once\n") +
           kTry},
      {{"--colour", "red"},
       2,
       std::string("vandrel-report: The following arguments were not expected: \"--colour\" "
                   "\"red\"\n") +
           kTry},
      {{"two\nlines"},
       2,
       std::string("vandrel-report: The following argument was not expected: \"two\\nlines\"\n") +
           kTry},
      {{"--next", "9223372036854775808"},
       2,
       std::string("vandrel-report: --next: must be a whole number between 0 and "
                   "9,223,372,036,854,775,807, not \"9223372036854775808\"\n") +
           kTry},
      {{"--reserved-dup-pointers", "1"},
       2,
       std::string("vandrel-report: --reserved-dup-pointers: only with a --file-format other "
                   "than classic\n") +
           kTry},
      {{"--file-format", "9.5", "--dup-key", "10", "--distinct", "5", "--distinct", "6"},
       2,
       std::string("vandrel-report: --distinct: given twice for one --dup-key (\"5\" and "
                   "\"6\")\n") +
           kTry},
      {{"--help", "--colour"}, 0, ""},
      {{"--crlf", "--crlf", "--version", "extra"},
       2,
       std::string("vandrel-report: The following argument was not expected: \"extra\"\n") + kTry},
      {{"--crlf", "--crlf", "--version"}, 0, ""},
  };
  for (const auto& c : cases) {
    const RunResult run = RunReport(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
    EXPECT_EQ(run.err, c.err);
    if (c.exitCode == 2) {
      EXPECT_EQ(run.out, "") << c.err;
    }
  }
}

// A report that cannot be written is an error of its own, not a success.
TEST(Output, WriteFailureExitsOne) {
  const RunResult run =
      RunReport({"--count", "1000", "--size", "100", "--key", "10", "--next", "200"}, "/dev/full");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.rfind("vandrel-report: cannot write the report", 0), 0u) << run.err;
}

// The help and the version that cannot be written say so, as a report does.
TEST(Output, HelpAndVersionIntoAFullDiskExitOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"--help", "vandrel-report: cannot write the help: "},
      {"--version", "vandrel-report: cannot write the version: "}};
  for (const auto& [option, message] : cases) {
    const RunResult run = RunReport({option}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << option;
    EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    EXPECT_EQ(run.err.back(), '\n') << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

#ifndef _WIN32
// A pipe that nobody reads ends the report by SIGPIPE, as it ends other programs; where SIGPIPE
// is ignored, the write fails instead, with exit status 1 and the reason.
TEST(Output, ClosedPipe) {
  const Args args = {"--count", "1000", "--size", "100", "--key", "10", "--next", "1000"};
  const ClosedPipeRun killed = RunReportIntoClosedPipe(args, false);
  EXPECT_TRUE(killed.endedBySigpipe);
  EXPECT_EQ(killed.err, "");
  const ClosedPipeRun ignored = RunReportIntoClosedPipe(args, true);
  EXPECT_FALSE(ignored.endedBySigpipe);
  EXPECT_EQ(ignored.exitCode, 1);
  EXPECT_EQ(ignored.err, "vandrel-report: cannot write the report: Broken pipe\n");
}
#endif

// --output and its old name --format write the same report.
TEST(Output, OutputAndItsOldName) {
  const Args example = {"--count", "1000", "--size", "100", "--key", "10"};
  for (const char* output : {"text", "json"}) {
    Args withOutput = example, withFormat = example;
    withOutput.insert(withOutput.end(), {"--output", output});
    withFormat.insert(withFormat.end(), {"--format", output});
    const RunResult run = RunReport(withOutput);
    EXPECT_EQ(run.exitCode, 0) << output;
    EXPECT_EQ(run.err, "") << output;
    EXPECT_EQ(run.out.rfind(std::string(output) == "json" ? "{\"tables\":[" : "\nBlock ", 0), 0u)
        << run.out;
    const RunResult old = RunReport(withFormat);
    EXPECT_EQ(old.exitCode, 0) << output;
    EXPECT_EQ(old.out, run.out) << output;
  }
}

}  // namespace
}  // namespace vandrel::test
