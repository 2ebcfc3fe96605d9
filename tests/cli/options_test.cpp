// How vandrel-report reads its command line: the two forms of a text option, texts taken
// verbatim, the record type, the order of the keys, and usage errors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

using Args = std::vector<std::string>;

// The record lengths of a report's first header line, as written there.
std::string FirstHeader(const std::string& report) {
  const std::size_t start = report.find("Block");
  return start == std::string::npos ? "" : report.substr(start, report.find('\n', start) - start);
}

TEST(TextOptions, EqualsFormAndSeparateFormAgree) {
  const std::string expected = ExpectedReport("first_table.txt");
  for (const Args& args : {Args{"--count=1000", "--size=100", "--key=10"},
                           Args{"--count", "1000", "--size=100", "--key", "10"},
                           Args{"--key=10", "--size", "100", "--count=1000", "--type=fixed"}}) {
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_EQ(run.out, expected) << args[0];
  }
}

// An empty text reads as 0 and takes nothing from the next argument: "--count=" followed by
// "--size 100" must still see the record size.
TEST(TextOptions, EmptyTextIsEmpty) {
  const RunResult zero = RunReport({"--count", "0", "--size", "100", "--key", "10"});
  ASSERT_EQ(zero.exitCode, 0);
  EXPECT_EQ(FirstHeader(zero.out),
            "Block        100            101            102            103            104    ");
  for (const Args& args :
       {Args{"--count=", "--size", "100", "--key", "10"},
        Args{"--count", "", "--size", "100", "--key", "10"}, Args{"--size", "100", "--key", "10"},
        Args{"--size=100", "--key=10", "--count="}}) {
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.exitCode, 0) << args[0];
    EXPECT_EQ(run.out, zero.out) << args[0] << " " << args[1];
  }
}

TEST(TextOptions, TextsBeginningWithAMinusAreValues) {
  struct Case {
    Args args;
    const char* header;
  };
  const Case cases[] = {
      {{"--size", "-7"},
       "Block         -7             -6             -5             -4             -3    "},
      {{"--size=-7"},
       "Block         -7             -6             -5             -4             -3    "},
      // "-", "-x" and "--key" hold no number: they read as 0.
      {{"--size", "-"},
       "Block          0              1              2              3              4    "},
      {{"--size=-x"},
       "Block          0              1              2              3              4    "},
      {{"--size", "--key"},
       "Block          0              1              2              3              4    "},
  };
  for (const Case& c : cases) {
    const RunResult run = RunReport(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args.back();
    EXPECT_EQ(FirstHeader(run.out), c.header) << c.args.back();
  }
}

TEST(TextOptions, NegativeRecordCountIsReadAsGiven) {
  const RunResult separate = RunReport({"--count", "-1000", "--size", "100", "--key", "10"});
  const RunResult equals = RunReport({"--count=-1000", "--size=100", "--key=10"});
  const RunResult positive = RunReport({"--count", "1000", "--size", "100", "--key", "10"});
  EXPECT_EQ(separate.exitCode, 0);
  EXPECT_EQ(separate.out, equals.out);
  EXPECT_NE(separate.out, positive.out);
}

TEST(RecordType, AnyLetterCase) {
  const Args base = {"--count", "1000", "--size", "100", "--key", "10"};
  const auto run = [&base](const std::string& type) {
    Args args = base;
    args.insert(args.end(), {"--type", type});
    return RunReport(args);
  };
  const RunResult fixed = RunReport(base);
  const RunResult variable = run("variable");
  ASSERT_EQ(variable.exitCode, 0);
  EXPECT_NE(variable.out, fixed.out);
  for (const char* type : {"fixed", "FIXED", "Fixed", "fIxEd"}) {
    EXPECT_EQ(run(type).out, fixed.out) << type;
  }
  for (const char* type : {"VARIABLE", "Variable", "vArIaBlE"}) {
    EXPECT_EQ(run(type).out, variable.out) << type;
  }
}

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
  for (const char* option : {"--count", "--size", "--type", "--key", "--dup-key", "--next",
                             "--crlf", "--format", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

struct UsageCase {
  const char* name;
  Args args;
  const char* message;  // a part of the one-line message
};

class UsageErrorTest : public testing::TestWithParam<UsageCase> {};

// Exit status 2, nothing on stdout, and on stderr one line that says what is wrong, then the
// usage.
TEST_P(UsageErrorTest, OneLineThenUsage) {
  const RunResult run = RunReport(GetParam().args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  const std::size_t lineEnd = run.err.find('\n');
  ASSERT_NE(lineEnd, std::string::npos);
  const std::string firstLine = run.err.substr(0, lineEnd);
  EXPECT_EQ(firstLine.rfind("vandrel-report: ", 0), 0u) << firstLine;
  EXPECT_NE(firstLine.find(GetParam().message), std::string::npos) << firstLine;
  EXPECT_EQ(run.err.substr(lineEnd + 1, 21), "Usage: vandrel-report");
}

// Keys of 4 bytes, --key and --dup-key taking turns while both remain.
Args ManyKeys(int keys, int duplicateKeys) {
  Args args = {"--count", "1000", "--size", "100"};
  for (int i = 0; keys > 0 || duplicateKeys > 0; ++i) {
    const bool duplicates = keys == 0 || (i % 2 == 1 && duplicateKeys > 0);
    --(duplicates ? duplicateKeys : keys);
    args.insert(args.end(), {duplicates ? "--dup-key" : "--key", "4"});
  }
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Options, UsageErrorTest,
    testing::Values(
        UsageCase{"ElevenKeys", ManyKeys(11, 0), "at most 10 keys in all, 11 given"},
        UsageCase{"ElevenKeysMixed", ManyKeys(6, 5), "at most 10 keys in all, 11 given"},
        UsageCase{"ElevenDuplicateKeys", ManyKeys(0, 11), "at most 10 keys in all, 11 given"},
        UsageCase{"UnknownOption", {"--colour", "red"}, "--colour"},
        UsageCase{"ShortHelpIsNotAnOption", {"-h"}, "-h"},
        UsageCase{"PositionalArgument", {"--count", "1000", "500"}, "500"},
        UsageCase{"TwoValuesForOneKey", {"--key", "10", "20"}, "20"},
        UsageCase{"BadType", {"--type", "fix"}, "--type: must be fixed or variable"},
        UsageCase{"EmptyType", {"--type="}, "--type: must be fixed or variable"},
        UsageCase{"NegativeNext", {"--next", "-1"}, "--next: must be a whole number"},
        UsageCase{"FractionalNext", {"--next", "1.5"}, "--next: must be a whole number"},
        UsageCase{"EmptyNext", {"--next="}, "--next: must be a whole number"},
        UsageCase{"NextBeyond64Bits",
                  {"--next", "99999999999999999999"},
                  "--next: must be a whole number"},
        UsageCase{"BadFormat", {"--format", "xml"}, "--format: must be text or json"},
        UsageCase{"CrLfWithJson", {"--format", "json", "--crlf"}, "--crlf"},
        UsageCase{"FlagWithAValue", {"--crlf=0"}, "crlf"},
        UsageCase{"MissingText", {"--count"}, "--count"},
        UsageCase{"CountTwice", {"--count", "1", "--count", "2"}, "--count"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

struct ExtrasCase {
  const char* name;
  Args args;
  const char* firstLine;
};

class NotExpectedTest : public testing::TestWithParam<ExtrasCase> {};

// Arguments that no option takes are named in the order given; the "--" that ends the options
// is not one of them, but a second "--" is.
TEST_P(NotExpectedTest, NamedInTheOrderGiven) {
  const RunResult run = RunReport(GetParam().args);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Options, NotExpectedTest,
    testing::Values(
        ExtrasCase{"ThreeWords",
                   {"first", "second", "third"},
                   "vandrel-report: The following arguments were not expected: first second third"},
        ExtrasCase{
            "OneWord", {"first"}, "vandrel-report: The following argument was not expected: first"},
        ExtrasCase{"AfterTheEndOfOptions",
                   {"--", "first", "second"},
                   "vandrel-report: The following arguments were not expected: first second"},
        ExtrasCase{"OneAfterTheEndOfOptions",
                   {"--count", "1000", "--", "--size"},
                   "vandrel-report: The following argument was not expected: --size"},
        ExtrasCase{"OnBothSidesOfTheEnd",
                   {"first", "--", "second"},
                   "vandrel-report: The following arguments were not expected: first second"},
        ExtrasCase{"ASecondEndOfOptions",
                   {"--", "--", "first"},
                   "vandrel-report: The following arguments were not expected: -- first"},
        ExtrasCase{"UnknownOptionsAndWords",
                   {"--colour=red", "first", "-x", "--count", "5", "second"},
                   "vandrel-report: The following arguments were not expected: --colour=red first "
                   "-x second"}),
    [](const testing::TestParamInfo<ExtrasCase>& info) { return std::string(info.param.name); });

// "--" alone ends the options and is no error.
TEST(TextOptions, EndOfOptionsAloneIsAccepted) {
  const RunResult plain = RunReport({"--count", "1000", "--size", "100", "--key", "10"});
  const RunResult ended = RunReport({"--count", "1000", "--size", "100", "--key", "10", "--"});
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.err, "");
  EXPECT_EQ(ended.out, plain.out);
}

// A report that cannot be written is an error of its own, not a success.
TEST(Output, WriteFailureExitsOne) {
  const RunResult run =
      RunReport({"--count", "1000", "--size", "100", "--key", "10", "--next", "200"}, "/dev/full");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.rfind("vandrel-report: cannot write the report", 0), 0u) << run.err;
}

TEST(Keys, TenKeysAreAccepted) {
  const RunResult run = RunReport(ManyKeys(5, 5));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace vandrel::test
