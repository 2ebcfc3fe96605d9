// How vandrel-report reads its command line, read in-process through ReadCommandLine: the two
// forms of a text option, texts taken verbatim, the record type, the order of the keys, the
// options of a file format, and usage errors with their messages.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/input_names.h"
#include "tools/report_options.h"

namespace vandrel::report {
namespace {

using Args = std::vector<std::string>;
using Action = CommandLine::Action;

std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) {
    text += (text.empty() ? "" : " ") + arg;
  }
  return text;
}

// The options of a command line that must run; a failure names the arguments.
ReportOptions RunOptions(const Args& args) {
  const CommandLine commandLine = ReadCommandLine(args);
  EXPECT_EQ(commandLine.action, Action::Run) << Joined(args) << ": " << commandLine.message;
  return commandLine.options;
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

// What the first three inputs of the window would hold after the command line was read.
struct Texts {
  const char* count;
  const char* size;
  const char* firstKey;
};

struct TextCase {
  Args args;
  Texts texts;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
  return out << Joined(c.args);
}

class TextOptionTest : public testing::TestWithParam<TextCase> {};

// Both forms of a text option give the same text, an empty text stays empty and takes nothing
// from the next argument, and texts that begin with "-" are values.
TEST_P(TextOptionTest, TakesTheTextVerbatim) {
  const ReportOptions options = RunOptions(GetParam().args);
  const Texts& texts = GetParam().texts;
  EXPECT_EQ(options.inputs.recordCount, texts.count);
  EXPECT_EQ(options.inputs.recordSize, texts.size);
  EXPECT_EQ(options.inputs.keys[0].length, texts.firstKey);
  EXPECT_EQ(options.inputs.keys[0].duplicate, DuplicateKind::None);
  EXPECT_EQ(options.inputs.keys[1].length, "");
  EXPECT_EQ(options.inputs.recordType, RecordType::Fixed);
}

INSTANTIATE_TEST_SUITE_P(
    TextOptions, TextOptionTest,
    testing::Values(
        // The equals form and the separate form agree.
        TextCase{{"--count=1000", "--size=100", "--key=10"}, {"1000", "100", "10"}},
        TextCase{{"--count", "1000", "--size=100", "--key", "10"}, {"1000", "100", "10"}},
        TextCase{{"--key=10", "--size", "100", "--count=1000", "--type=fixed"},
                 {"1000", "100", "10"}},
        // "--count=" followed by "--size 100" must still see the record size.
        TextCase{{"--count=", "--size", "100", "--key", "10"}, {"", "100", "10"}},
        TextCase{{"--count", "", "--size", "100", "--key", "10"}, {"", "100", "10"}},
        TextCase{{"--size", "100", "--key", "10"}, {"", "100", "10"}},
        TextCase{{"--size=100", "--key=10", "--count="}, {"", "100", "10"}},
        TextCase{{"--count", "0", "--size", "100", "--key", "10"}, {"0", "100", "10"}},
        // Texts beginning with a minus are values, read as given.
        TextCase{{"--size", "-7"}, {"", "-7", ""}}, TextCase{{"--size=-7"}, {"", "-7", ""}},
        TextCase{{"--size", "-"}, {"", "-", ""}}, TextCase{{"--size=-x"}, {"", "-x", ""}},
        TextCase{{"--size", "--key"}, {"", "--key", ""}},
        TextCase{{"--count", "-1000", "--size", "100", "--key", "10"}, {"-1000", "100", "10"}},
        TextCase{{"--count=-1000", "--size=100", "--key=10"}, {"-1000", "100", "10"}},
        // "--" alone ends the options and is no error.
        TextCase{{"--count", "1000", "--size", "100", "--key", "10", "--"},
                 {"1000", "100", "10"}}));

// Every option that takes a text takes "--opt=TEXT" as "--opt" "TEXT", even when TEXT begins
// with "-": the list of such options is the parser's own.
TEST(TextOptions, EveryTextOptionTakesTheEqualsForm) {
  struct Case {
    const char* option;
    const char* text;
    const char* message;  // the usage error the text gives, or nullptr when it runs
  };
  const Case cases[] = {
      {"--count", "-x", nullptr},
      {"--size", "-x", nullptr},
      {"--key", "-x", nullptr},
      {"--dup-key", "-x", nullptr},
      {"--repeating-key", "-x", nullptr},
      {"--reserved-dup-pointers", "-x", nullptr},
      {"--acs-pages", "-x", nullptr},
      {"--type", "-x", "--type: must be fixed or variable, not \"-x\""},
      {"--next", "-x",
       "--next: must be a whole number between 0 and 9,223,372,036,854,775,807, not \"-x\""},
      {"--output", "-x", "--output: must be text or json, not \"-x\""},
      {"--format", "-x", "--format: must be text or json, not \"-x\""},
      {"--file-format", "-x",
       "--file-format: must be classic, 6.x, 7.x, 8.x, 9.0 or 9.5, not \"-x\""},
  };
  for (const Case& c : cases) {
    // In a format, so that every option may be given; --file-format names its own.
    Args args = {std::string(c.option) + "=" + c.text};
    if (args[0].rfind("--file-format=", 0) != 0) {
      args.insert(args.begin(), "--file-format=9.5");
    }
    const CommandLine commandLine = ReadCommandLine(args);
    EXPECT_EQ(commandLine.action, c.message == nullptr ? Action::Run : Action::UsageError)
        << c.option << ": " << commandLine.message;
    EXPECT_EQ(commandLine.message, c.message == nullptr ? "" : c.message) << c.option;
  }
  const ReportOptions options = RunOptions({"--file-format=9.5", "--dup-key=-x", "--distinct=-x"});
  EXPECT_EQ(options.inputs.keyDistinct[0], "-x");
}

TEST(RecordType, AnyLetterCase) {
  const struct {
    const char* text;
    RecordType recordType;
  } cases[] = {{"fixed", RecordType::Fixed},       {"FIXED", RecordType::Fixed},
               {"Fixed", RecordType::Fixed},       {"fIxEd", RecordType::Fixed},
               {"variable", RecordType::Variable}, {"VARIABLE", RecordType::Variable},
               {"Variable", RecordType::Variable}, {"vArIaBlE", RecordType::Variable}};
  EXPECT_EQ(RunOptions({"--count", "1000"}).inputs.recordType, RecordType::Fixed);
  for (const auto& c : cases) {
    EXPECT_EQ(RunOptions({"--count", "1000", "--type", c.text}).inputs.recordType, c.recordType)
        << c.text;
  }
}

TEST(Keys, TenKeysAreAcceptedInTheOrderGiven) {
  const ReportOptions options = RunOptions(ManyKeys(5, 5));
  for (std::size_t row = 0; row < options.inputs.keys.size(); ++row) {
    EXPECT_EQ(options.inputs.keys[row].length, "4") << row;
    EXPECT_EQ(options.inputs.keys[row].duplicate,
              row % 2 == 0 ? DuplicateKind::None : DuplicateKind::Linked)
        << row;
  }
}

// --key, --dup-key and --repeating-key fill the rows in the order given; --distinct belongs to
// the --dup-key just before it.
TEST(Keys, RowsOfAFormatInTheOrderGiven) {
  const ReportOptions options =
      RunOptions({"--file-format", "8.x", "--repeating-key", "20", "--dup-key", "8", "--distinct",
                  "50", "--key", "4", "--dup-key", "6"});
  const KeyRowText expected[] = {{"20", DuplicateKind::Repeating},
                                 {"8", DuplicateKind::Linked},
                                 {"4", DuplicateKind::None},
                                 {"6", DuplicateKind::Linked}};
  const char* const distinct[] = {"", "50", "", ""};
  for (std::size_t row = 0; row < 4; ++row) {
    EXPECT_EQ(options.inputs.keys[row].length, expected[row].length) << row;
    EXPECT_EQ(options.inputs.keys[row].duplicate, expected[row].duplicate) << row;
    EXPECT_EQ(options.inputs.keyDistinct[row], distinct[row]) << row;
  }
  EXPECT_EQ(options.inputs.keys[4].length, "");
}

TEST(OutputOptions, NextFormatAndLineEnds) {
  const ReportOptions defaults = RunOptions({});
  EXPECT_EQ(defaults.next, 0);
  EXPECT_EQ(defaults.output, OutputFormat::Text);
  EXPECT_FALSE(defaults.crlf);
  const ReportOptions text = RunOptions({"--next", "9223372036854775807", "--crlf"});
  EXPECT_EQ(text.next, INT64_MAX);
  EXPECT_TRUE(text.crlf);
  // --output, and --format, its old name, in both forms.
  const std::pair<Args, OutputFormat> outputs[] = {
      {{"--output", "json"}, OutputFormat::Json},
      {{"--output=json"}, OutputFormat::Json},
      {{"--output", "text"}, OutputFormat::Text},
      {{"--format", "json"}, OutputFormat::Json},
      {{"--format=json", "--next=3"}, OutputFormat::Json},
      {{"--format=text"}, OutputFormat::Text}};
  for (const auto& [args, output] : outputs) {
    EXPECT_EQ(RunOptions(args).output, output) << Joined(args);
  }
}

// --compare takes the options of every format without --file-format, and --next 0.
TEST(CompareOptions, FormatOptionsWithoutAFormat) {
  EXPECT_FALSE(RunOptions({"--count", "5"}).compare);
  const ReportOptions options = RunOptions({"--compare",
                                            "--count",
                                            "1000",
                                            "--size",
                                            "100",
                                            "--type",
                                            "variable",
                                            "--dup-key",
                                            "8",
                                            "--distinct",
                                            "50",
                                            "--repeating-key",
                                            "6",
                                            "--system-data",
                                            "--reserved-dup-pointers",
                                            "3",
                                            "--blank-truncation",
                                            "--vats",
                                            "--acs-pages",
                                            "1",
                                            "--referential-integrity",
                                            "--next",
                                            "0",
                                            "--crlf"});
  EXPECT_TRUE(options.compare);
  EXPECT_EQ(options.next, 0);
  EXPECT_TRUE(options.crlf);
  EXPECT_EQ(options.inputs.recordCount, "1000");
  EXPECT_EQ(options.inputs.keys[0].length, "8");
  EXPECT_EQ(options.inputs.keys[0].duplicate, DuplicateKind::Linked);
  EXPECT_EQ(options.inputs.keyDistinct[0], "50");
  EXPECT_EQ(options.inputs.keys[1].duplicate, DuplicateKind::Repeating);
  EXPECT_TRUE(options.inputs.systemData);
  EXPECT_EQ(options.inputs.reservedDuplicatePointers, "3");
  EXPECT_TRUE(options.inputs.blankTruncation);
  EXPECT_TRUE(options.inputs.variableTailAllocationTables);
  EXPECT_EQ(options.inputs.alternateCollatingSequences, "1");
  EXPECT_TRUE(options.inputs.referentialIntegrity);
  EXPECT_EQ(RunOptions({"--compare", "--output", "json"}).output, OutputFormat::Json);
}

// The text options of a format take their texts verbatim, in both forms.
TEST(FileFormatOptions, TextsInBothForms) {
  for (const Args& args : {Args{"--file-format", "9.5", "--dup-key", "8", "--distinct", "50",
                                "--reserved-dup-pointers", "1", "--system-data"},
                           Args{"--file-format=9.5", "--dup-key=8", "--distinct=50",
                                "--reserved-dup-pointers=1", "--system-data"}}) {
    const ReportOptions options = RunOptions(args);
    EXPECT_EQ(options.inputs.fileFormat, FileFormat::Format95) << Joined(args);
    EXPECT_EQ(options.inputs.keys[0].length, "8") << Joined(args);
    EXPECT_EQ(options.inputs.keys[0].duplicate, DuplicateKind::Linked) << Joined(args);
    EXPECT_EQ(options.inputs.keyDistinct[0], "50") << Joined(args);
    EXPECT_EQ(options.inputs.reservedDuplicatePointers, "1") << Joined(args);
    EXPECT_TRUE(options.inputs.systemData) << Joined(args);
  }
  // More of the file: blank truncation and VATs with variable-length records, the other pages
  // with any.
  for (const Args& args :
       {Args{"--file-format", "8.x", "--type", "variable", "--blank-truncation", "--vats",
             "--acs-pages", "1", "--referential-integrity", "--key", "4"},
        Args{"--file-format=8.x", "--type=variable", "--blank-truncation", "--vats",
             "--acs-pages=1", "--referential-integrity", "--key=4"}}) {
    const ReportOptions options = RunOptions(args);
    EXPECT_TRUE(options.inputs.blankTruncation) << Joined(args);
    EXPECT_TRUE(options.inputs.variableTailAllocationTables) << Joined(args);
    EXPECT_EQ(options.inputs.alternateCollatingSequences, "1") << Joined(args);
    EXPECT_TRUE(options.inputs.referentialIntegrity) << Joined(args);
  }
  const ReportOptions fixed =
      RunOptions({"--file-format", "6.x", "--acs-pages", "2", "--referential-integrity"});
  EXPECT_EQ(fixed.inputs.alternateCollatingSequences, "2");
  EXPECT_TRUE(fixed.inputs.referentialIntegrity);
  EXPECT_FALSE(fixed.inputs.blankTruncation);
  EXPECT_FALSE(fixed.inputs.variableTailAllocationTables);
  const ReportOptions none = RunOptions({"--file-format", "9.5"});
  EXPECT_EQ(none.inputs.alternateCollatingSequences, "");
  EXPECT_FALSE(none.inputs.referentialIntegrity);
  // Empty reserved pointers are none, as when the option is not given.
  EXPECT_EQ(RunOptions({"--file-format", "9.5", "--reserved-dup-pointers="})
                .inputs.reservedDuplicatePointers,
            "");
  EXPECT_FALSE(RunOptions({"--file-format", "9.5"}).inputs.systemData);
  // The format's name in any letter case.
  EXPECT_EQ(RunOptions({"--file-format", "CLASSIC"}).inputs.fileFormat, FileFormat::Classic);
  EXPECT_EQ(RunOptions({"--file-format", "6.X"}).inputs.fileFormat, FileFormat::Format6x);
}

TEST(InformationOptions, HelpAndVersion) {
  EXPECT_EQ(ReadCommandLine({"--version"}).action, Action::Version);
  const CommandLine help = ReadCommandLine({"--help"});
  EXPECT_EQ(help.action, Action::Help);
  EXPECT_EQ(help.help.back(), '\n');
  EXPECT_NE(help.help.find("Usage: vandrel-report"), std::string::npos);
  for (const char* option :
       {"--count", "--size", "--type", "--key", "--dup-key", "--next", "--crlf",
        "--output text|json", "--help", "--version", "--file-format classic|6.x|7.x|8.x|9.0|9.5",
        "--repeating-key TEXT", "--distinct N", "--system-data", "--reserved-dup-pointers N",
        "--blank-truncation", "--vats", "--acs-pages N", "--referential-integrity"}) {
    EXPECT_NE(help.help.find(option), std::string::npos) << option;
  }
  // The old name of --output is listed as such; the footer names every key option.
  const std::size_t oldName = help.help.find("--format text|json");
  ASSERT_NE(oldName, std::string::npos);
  const std::string line = help.help.substr(oldName, help.help.find('\n', oldName) - oldName);
  EXPECT_EQ(line.substr(line.size() - 24), "The old name of --output") << line;
  EXPECT_NE(help.help.find("--key,\n--dup-key and --repeating-key fill the key rows"),
            std::string::npos);
}

struct UsageCase {
  const char* name;
  Args args;
  std::string message;  // the whole one-line message
};

std::ostream& operator<<(std::ostream& out, const UsageCase& c) {
  return out << c.name;
}

class UsageErrorTest : public testing::TestWithParam<UsageCase> {};

// A usage error and its one-line message; the help is not part of it.
TEST_P(UsageErrorTest, OneLine) {
  const CommandLine commandLine = ReadCommandLine(GetParam().args);
  EXPECT_EQ(commandLine.action, Action::UsageError);
  EXPECT_EQ(commandLine.message, GetParam().message);
  EXPECT_EQ(commandLine.help, "");
}

const char* const kNextRange =
    "--next: must be a whole number between 0 and 9,223,372,036,854,775,807, not ";
const char* const kFormatNames = "--file-format: must be classic, 6.x, 7.x, 8.x, 9.0 or 9.5, not ";
const char* const kDistinctPlace =
    "--distinct: must follow the --dup-key whose distinct values it gives";

std::string Quoted(const char* before, const char* text) {
  return std::string(before) + "\"" + text + "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Options, UsageErrorTest,
    testing::Values(
        // The comparison writes every format's first table, and only as text has line ends.
        UsageCase{"CompareWithAFormat",
                  {"--compare", "--file-format", "9.5"},
                  "--file-format: not with --compare, which compares every format"},
        UsageCase{"CompareWithClassic",
                  {"--file-format=classic", "--compare"},
                  "--file-format: not with --compare, which compares every format"},
        UsageCase{"CompareWithNext",
                  {"--compare", "--next", "1"},
                  "--next: must be 0 with --compare, which writes one table, not \"1\""},
        UsageCase{"CompareWithNextNotANumber",
                  {"--compare", "--next", "x"},
                  std::string(kNextRange) + "\"x\""},
        UsageCase{"CompareJsonWithCrLf",
                  {"--compare", "--output", "json", "--crlf"},
                  "--crlf: applies to the text format only"},
        UsageCase{"CompareTakesNoValue",
                  {"--compare=yes"},
                  "--compare: a flag takes no value, not \"yes\""},
        UsageCase{"ElevenKeys", ManyKeys(11, 0),
                  "--key and --dup-key: at most 10 keys in all, 11 given"},
        UsageCase{"ElevenKeysMixed", ManyKeys(6, 5),
                  "--key and --dup-key: at most 10 keys in all, 11 given"},
        UsageCase{"ElevenDuplicateKeys", ManyKeys(0, 11),
                  "--key and --dup-key: at most 10 keys in all, 11 given"},
        UsageCase{"UnknownOption",
                  {"--colour", "red"},
                  "The following arguments were not expected: \"--colour\" \"red\""},
        UsageCase{
            "ShortHelpIsNotAnOption", {"-h"}, "The following argument was not expected: \"-h\""},
        UsageCase{"PositionalArgument",
                  {"--count", "1000", "500"},
                  "The following argument was not expected: \"500\""},
        UsageCase{"TwoValuesForOneKey",
                  {"--key", "10", "20"},
                  "The following argument was not expected: \"20\""},
        // An option and its value in one argument are one argument; so is an empty one.
        UsageCase{"OptionAndValueInOneWord",
                  {"--count 5"},
                  "The following argument was not expected: \"--count 5\""},
        UsageCase{"EmptyArgument", {""}, "The following argument was not expected: \"\""},
        UsageCase{"EmptyArguments",
                  {"--count", "5", "", ""},
                  "The following arguments were not expected: \"\" \"\""},
        // A usage error is one line, whatever the texts it quotes hold: control characters are
        // escaped, and a long text is cut after 30 characters.
        UsageCase{"LineFeedInAnUnexpectedArgument",
                  {"w--!m\n   !"},
                  "The following argument was not expected: \"w--!m\\n   !\""},
        UsageCase{"ControlCharactersInUnexpectedArguments",
                  {"a\tb", "\r", "\x1b[31m", "\x7f"},
                  "The following arguments were not expected: \"a\\tb\" \"\\r\" \"\\x1b[31m\" "
                  "\"\\x7f\""},
        UsageCase{"LongUnexpectedArgument",
                  {"--count", "5", "abcdefghijklmnopqrstuvwxyz0123456789"},
                  "The following argument was not expected: \"abcdefghijklmnopqrstuvwxyz0123...\""},
        UsageCase{"LineFeedInAType",
                  {"--type", "fix\ned"},
                  "--type: must be fixed or variable, not \"fix\\ned\""},
        UsageCase{"LongType",
                  {"--type", "variable-length records, compressed"},
                  "--type: must be fixed or variable, not \"variable-length records, compr...\""},
        UsageCase{"TabInNext", {"--next", "1\t2"}, Quoted(kNextRange, "1\\t2")},
        UsageCase{"LongNext",
                  {"--next", "1234567890123456789012345678901"},
                  Quoted(kNextRange, "123456789012345678901234567890...")},
        UsageCase{"CarriageReturnInOutput",
                  {"--output", "json\r"},
                  "--output: must be text or json, not \"json\\r\""},
        UsageCase{"EscapeInFormat",
                  {"--format=\x1btext"},
                  "--format: must be text or json, not \"\\x1btext\""},
        UsageCase{
            "LineFeedInFileFormat", {"--file-format", "9.5\n"}, Quoted(kFormatNames, "9.5\\n")},
        UsageCase{"FlagWithALineFeed", {"--crlf=\n"}, "--crlf: a flag takes no value, not \"\\n\""},
        UsageCase{"FlagWithALongValue",
                  {"--version=please print the version of this program"},
                  "--version: a flag takes no value, not \"please print the version of th...\""},
        UsageCase{"BadType", {"--type", "fix"}, "--type: must be fixed or variable, not \"fix\""},
        UsageCase{"EmptyType", {"--type="}, "--type: must be fixed or variable, not \"\""},
        UsageCase{"NegativeNext", {"--next", "-1"}, Quoted(kNextRange, "-1")},
        UsageCase{"FractionalNext", {"--next", "1.5"}, Quoted(kNextRange, "1.5")},
        UsageCase{"EmptyNext", {"--next="}, Quoted(kNextRange, "")},
        UsageCase{"NextBeyond64Bits",
                  {"--next", "99999999999999999999"},
                  Quoted(kNextRange, "99999999999999999999")},
        UsageCase{"NextOneBeyond64Bits",
                  {"--next", "9223372036854775808"},
                  Quoted(kNextRange, "9223372036854775808")},
        UsageCase{"BadFormat", {"--format", "xml"}, "--format: must be text or json, not \"xml\""},
        UsageCase{"BadOutput", {"--output", "xml"}, "--output: must be text or json, not \"xml\""},
        UsageCase{"OutputAndItsOldName",
                  {"--output", "json", "--format", "json"},
                  "--format: the old name of --output; give only one of them"},
        UsageCase{"CrLfWithJsonOutput",
                  {"--output", "json", "--crlf"},
                  "--crlf: applies to the text format only"},
        UsageCase{"CrLfWithJson",
                  {"--format", "json", "--crlf"},
                  "--crlf: applies to the text format only"},
        // An option that takes a value, last and without one, says what it wants.
        UsageCase{"MissingCount", {"--count"}, "--count: wants a value (TEXT)"},
        UsageCase{"MissingKey", {"--count", "5", "--key"}, "--key: wants a value (TEXT)"},
        UsageCase{"MissingType", {"--type"}, "--type: wants a value (fixed|variable)"},
        UsageCase{"MissingNext", {"--crlf", "--next"}, "--next: wants a value (N)"},
        UsageCase{"MissingOutput", {"--output"}, "--output: wants a value (text|json)"},
        UsageCase{"MissingFormat", {"--format"}, "--format: wants a value (text|json)"},
        UsageCase{"MissingFileFormat",
                  {"--file-format"},
                  "--file-format: wants a value (classic|6.x|7.x|8.x|9.0|9.5)"},
        UsageCase{"MissingDistinct",
                  {"--file-format", "9.5", "--dup-key", "10", "--distinct"},
                  "--distinct: wants a value (N)"},
        // After "--" it is an argument like any other.
        UsageCase{"OptionNameAfterTheEnd",
                  {"--count", "5", "--", "--count"},
                  "The following argument was not expected: \"--count\""},
        // An option that takes one value, given more than once: every value, quoted.
        UsageCase{"CountTwice",
                  {"--count", "1000", "--count", "5"},
                  "--count: given twice, \"1000\" and \"5\"; give it once"},
        UsageCase{"CountTwiceInBothForms",
                  {"--count=1000", "--size", "100", "--count", ""},
                  "--count: given twice, \"1000\" and \"\"; give it once"},
        UsageCase{"SizeThreeTimes",
                  {"--size", "1", "--size=2", "--size", "x\ty"},
                  "--size: given 3 times, \"1\", \"2\" and \"x\\ty\"; give it once"},
        UsageCase{"TypeTwice",
                  {"--type", "fixed", "--type", "fixed"},
                  "--type: given twice, \"fixed\" and \"fixed\"; give it once"},
        UsageCase{"NextTwice",
                  {"--next", "1", "--next", "2"},
                  "--next: given twice, \"1\" and \"2\"; give it once"},
        UsageCase{"FormatTwiceBesidesOutput",
                  {"--output", "json", "--format", "text", "--format", "json"},
                  "--format: given twice, \"text\" and \"json\"; give it once"},
        UsageCase{"FileFormatTwice",
                  {"--file-format", "9.5", "--file-format", "abcdefghijklmnopqrstuvwxyz0123456789"},
                  "--file-format: given twice, \"9.5\" and \"abcdefghijklmnopqrstuvwxyz0123...\"; "
                  "give it once"},
        UsageCase{"ReservedPointersTwice",
                  {"--file-format", "9.5", "--reserved-dup-pointers", "1",
                   "--reserved-dup-pointers", "2"},
                  "--reserved-dup-pointers: given twice, \"1\" and \"2\"; give it once"},
        UsageCase{"CollatingSequencesTwice",
                  {"--file-format", "9.5", "--acs-pages", "1", "--acs-pages", "1"},
                  "--acs-pages: given twice, \"1\" and \"1\"; give it once"},
        // Of two options given twice, the first of the help's list is named.
        UsageCase{"SizeAndCountTwice",
                  {"--size", "1", "--size", "2", "--count", "3", "--count", "4"},
                  "--count: given twice, \"3\" and \"4\"; give it once"},
        UsageCase{"UnknownFormat", {"--file-format", "9.6"}, Quoted(kFormatNames, "9.6")},
        UsageCase{"EmptyFormat", {"--file-format="}, Quoted(kFormatNames, "")},
        UsageCase{"RepeatingKeyInClassic",
                  {"--key", "10", "--repeating-key", "8"},
                  "--repeating-key: only with a --file-format other than classic"},
        UsageCase{"DistinctInClassic",
                  {"--dup-key", "10", "--distinct", "5"},
                  "--distinct: only with a --file-format other than classic"},
        UsageCase{"SystemDataInClassic",
                  {"--file-format", "classic", "--system-data"},
                  "--system-data: only with a --file-format other than classic"},
        UsageCase{"ReservedPointersInClassic",
                  {"--reserved-dup-pointers", "1"},
                  "--reserved-dup-pointers: only with a --file-format other than classic"},
        UsageCase{"BlankTruncationInClassic",
                  {"--type", "variable", "--blank-truncation"},
                  "--blank-truncation: only with a --file-format other than classic"},
        UsageCase{"VatsInClassic",
                  {"--type", "variable", "--vats"},
                  "--vats: only with a --file-format other than classic"},
        UsageCase{"CollatingSequencesInClassic",
                  {"--key", "10", "--acs-pages", "1"},
                  "--acs-pages: only with a --file-format other than classic"},
        UsageCase{"ReferentialIntegrityInClassic",
                  {"--referential-integrity"},
                  "--referential-integrity: only with a --file-format other than classic"},
        UsageCase{"BlankTruncationWithFixedRecords",
                  {"--file-format", "9.5", "--blank-truncation"},
                  "--blank-truncation: only with --type variable"},
        UsageCase{"VatsWithFixedRecords",
                  {"--file-format", "9.5", "--type", "FIXED", "--vats"},
                  "--vats: only with --type variable"},
        UsageCase{"ReferentialIntegrityWithAValue",
                  {"--file-format", "9.5", "--referential-integrity=1"},
                  "--referential-integrity: a flag takes no value, not \"1\""},
        UsageCase{"DistinctAfterAnEmptyKey",
                  {"--file-format", "9.5", "--dup-key", "", "--distinct", "5"},
                  "--distinct: follows an empty --dup-key, which is no key"},
        UsageCase{"DistinctAfterABlankKey",
                  {"--file-format", "9.5", "--dup-key= \t", "--distinct", "5"},
                  "--distinct: follows an empty --dup-key, which is no key"},
        UsageCase{"DistinctFirst",
                  {"--file-format", "9.5", "--distinct", "5", "--dup-key", "10"},
                  kDistinctPlace},
        UsageCase{"DistinctAfterAKeyWithoutDuplicates",
                  {"--file-format", "9.5", "--dup-key", "10", "--key", "4", "--distinct", "5"},
                  kDistinctPlace},
        UsageCase{"DistinctAfterARepeatingKey",
                  {"--file-format", "9.5", "--repeating-key", "10", "--distinct", "5"},
                  kDistinctPlace},
        // A second --distinct for one --dup-key names them all, up to the next key.
        UsageCase{"DistinctTwice",
                  {"--file-format", "9.5", "--dup-key", "10", "--distinct", "5", "--distinct", "6"},
                  "--distinct: given twice for one --dup-key (\"5\" and \"6\")"},
        UsageCase{"DistinctThreeTimesUpToTheNextKey",
                  {"--file-format", "9.5", "--dup-key", "10", "--distinct", "5", "--crlf",
                   "--distinct=6", "--distinct", "7\n", "--key", "4", "--distinct", "8"},
                  "--distinct: given 3 times for one --dup-key (\"5\", \"6\" and \"7\\n\")"},
        UsageCase{"DistinctTwiceForTheSecondKey",
                  {"--file-format", "9.5", "--dup-key", "10", "--distinct", "5", "--dup-key", "8",
                   "--distinct", "6", "--distinct", "7", "--dup-key", "6", "--distinct", "8"},
                  "--distinct: given twice for one --dup-key (\"6\" and \"7\")"},
        UsageCase{"ElevenKeysWithRepeatingKeys",
                  {"--file-format",   "9.5", "--key",           "1",  "--key",           "2",
                   "--key",           "3",   "--key",           "4",  "--dup-key",       "5",
                   "--dup-key",       "6",   "--dup-key",       "7",  "--repeating-key", "8",
                   "--repeating-key", "9",   "--repeating-key", "10", "--repeating-key", "11"},
                  "--key, --dup-key and --repeating-key: at most 10 keys in all, 11 given"},
        // A flag takes no value, whatever the value: not even one the parser would read as the
        // flag's own.
        UsageCase{"FlagWithAValue", {"--crlf=0"}, "--crlf: a flag takes no value, not \"0\""},
        UsageCase{"FlagWithAnEmptyValue", {"--crlf="}, "--crlf: a flag takes no value, not \"\""},
        UsageCase{"SystemDataWithAValue",
                  {"--file-format", "9.5", "--system-data=1"},
                  "--system-data: a flag takes no value, not \"1\""},
        UsageCase{"SystemDataWithItsOwnValue",
                  {"--file-format", "9.5", "--system-data=true"},
                  "--system-data: a flag takes no value, not \"true\""},
        UsageCase{
            "VersionWithAValue", {"--version=1"}, "--version: a flag takes no value, not \"1\""},
        UsageCase{"HelpWithAValue", {"--help=yes"}, "--help: a flag takes no value, not \"yes\""},
        // Arguments that no option takes are named in the order given; the "--" that ends the
        // options is not one of them, but a second "--" is.
        UsageCase{"ThreeWords",
                  {"first", "second", "third"},
                  "The following arguments were not expected: \"first\" \"second\" \"third\""},
        UsageCase{"OneWord", {"first"}, "The following argument was not expected: \"first\""},
        UsageCase{"AfterTheEndOfOptions",
                  {"--", "first", "second"},
                  "The following arguments were not expected: \"first\" \"second\""},
        UsageCase{"OneAfterTheEndOfOptions",
                  {"--count", "1000", "--", "--size"},
                  "The following argument was not expected: \"--size\""},
        UsageCase{"FlagWithAValueAfterTheEnd",
                  {"--", "--crlf=1"},
                  "The following argument was not expected: \"--crlf=1\""},
        UsageCase{"OnBothSidesOfTheEnd",
                  {"first", "--", "second"},
                  "The following arguments were not expected: \"first\" \"second\""},
        UsageCase{"ASecondEndOfOptions",
                  {"--", "--", "first"},
                  "The following arguments were not expected: \"--\" \"first\""},
        UsageCase{"UnknownOptionsAndWords",
                  {"--colour=red", "first", "-x", "--count", "5", "second"},
                  "The following arguments were not expected: \"--colour=red\" \"first\" \"-x\" "
                  "\"second\""}),
    [](const testing::TestParamInfo<UsageCase>& testCase) {
      return std::string(testCase.param.name);
    });

const char* const kNotWithPlan = ": not with --plan, whose entries give the inputs";

std::string NotWithPlan(const char* option) {
  return option + std::string(kNotWithPlan);
}

INSTANTIATE_TEST_SUITE_P(
    Plan, UsageErrorTest,
    testing::Values(
        UsageCase{"Count", {"--plan", "a.vandrel", "--count", "5"}, NotWithPlan("--count")},
        UsageCase{"Size", {"--size=100", "--plan", "a.vandrel"}, NotWithPlan("--size")},
        UsageCase{"Type", {"--plan", "a.vandrel", "--type", "fixed"}, NotWithPlan("--type")},
        UsageCase{"Key", {"--plan", "a.vandrel", "--key", "10"}, NotWithPlan("--key")},
        UsageCase{"DupKey", {"--plan", "a.vandrel", "--dup-key", "10"}, NotWithPlan("--dup-key")},
        UsageCase{"RepeatingKey",
                  {"--plan", "a.vandrel", "--repeating-key", "10"},
                  NotWithPlan("--repeating-key")},
        UsageCase{
            "Distinct", {"--plan", "a.vandrel", "--distinct", "5"}, NotWithPlan("--distinct")},
        UsageCase{"FileFormat",
                  {"--plan", "a.vandrel", "--file-format", "classic"},
                  NotWithPlan("--file-format")},
        UsageCase{
            "SystemData", {"--plan", "a.vandrel", "--system-data"}, NotWithPlan("--system-data")},
        UsageCase{"ReservedPointers",
                  {"--plan", "a.vandrel", "--reserved-dup-pointers", "0"},
                  NotWithPlan("--reserved-dup-pointers")},
        UsageCase{"BlankTruncation",
                  {"--plan", "a.vandrel", "--blank-truncation"},
                  NotWithPlan("--blank-truncation")},
        UsageCase{"Vats", {"--plan", "a.vandrel", "--vats"}, NotWithPlan("--vats")},
        UsageCase{
            "AcsPages", {"--plan", "a.vandrel", "--acs-pages", "1"}, NotWithPlan("--acs-pages")},
        UsageCase{"ReferentialIntegrity",
                  {"--plan", "a.vandrel", "--referential-integrity"},
                  NotWithPlan("--referential-integrity")},
        UsageCase{"Compare", {"--compare", "--plan", "a.vandrel"}, NotWithPlan("--compare")},
        // With an entry too: the entry gives the inputs.
        UsageCase{"CountWithAnEntry",
                  {"--plan", "a.vandrel", "--entry", "A", "--count", "5"},
                  NotWithPlan("--count")},
        // The first input option in the order of the help, whatever the order given.
        UsageCase{"TheFirstOfTwo",
                  {"--plan", "a.vandrel", "--key", "10", "--count", "5"},
                  NotWithPlan("--count")},
        UsageCase{"EntryWithoutPlan",
                  {"--count", "5", "--entry", "A"},
                  "--entry: only with --plan, whose entry it names"},
        UsageCase{"NextWithoutEntry",
                  {"--plan", "a.vandrel", "--next", "2"},
                  "--next: must be 0 with --plan but no --entry, which writes the plan's summary, "
                  "not \"2\""},
        UsageCase{"WarningsWithoutEntry",
                  {"--plan", "a.vandrel", "--warnings"},
                  "--warnings: with --plan only together with --entry"},
        UsageCase{"NextOutOfRange",
                  {"--plan", "a.vandrel", "--entry", "A", "--next", "-1"},
                  Quoted(kNextRange, "-1")},
        UsageCase{"CrLfInJson",
                  {"--plan", "a.vandrel", "--output", "json", "--crlf"},
                  "--crlf: applies to the text format only"},
        UsageCase{"PlanWithoutFile", {"--plan"}, "--plan: wants a value (FILE)"},
        UsageCase{"EntryWithoutName",
                  {"--plan", "a.vandrel", "--entry"},
                  "--entry: wants a value (NAME)"},
        UsageCase{"TwoPlans",
                  {"--plan", "a.vandrel", "--plan=b.vandrel"},
                  "--plan: given twice, \"a.vandrel\" and \"b.vandrel\"; give it once"}),
    [](const testing::TestParamInfo<UsageCase>& testCase) {
      return std::string(testCase.param.name);
    });

// The plan's file and entry, taken verbatim, and the options of the output that go with them.
TEST(PlanOptions, FileEntryAndOutput) {
  const ReportOptions summary = RunOptions({"--plan", "orders.vandrel", "--crlf"});
  EXPECT_EQ(summary.planFile, "orders.vandrel");
  EXPECT_EQ(summary.entry, std::nullopt);
  EXPECT_TRUE(summary.crlf);
  EXPECT_EQ(summary.output, OutputFormat::Text);

  const ReportOptions entry = RunOptions(
      {"--plan=-odd name", "--entry", "--count", "--next", "3", "--output", "json", "--warnings"});
  EXPECT_EQ(entry.planFile, "-odd name");
  EXPECT_EQ(entry.entry, "--count");
  EXPECT_EQ(entry.next, 3);
  EXPECT_EQ(entry.output, OutputFormat::Json);
  EXPECT_TRUE(entry.warnings);
  EXPECT_FALSE(entry.compare);

  EXPECT_EQ(RunOptions({"--count", "5"}).planFile, std::nullopt);

  const std::string help = ReadCommandLine({"--help"}).help;
  for (const char* text : {"\n  --plan FILE ", "\n  --entry NAME ", "\n--plan FILE writes instead",
                           "sized;\n4 the plan file cannot be read"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(RunOptions({"--plan", "", "--entry", ""}).entry, "");
}

// A flag-like text is the value of the text option before it, not a flag given a value.
TEST(TextOptions, AFlagWithAValueCanBeAText) {
  EXPECT_EQ(RunOptions({"--count", "--crlf=0"}).inputs.recordCount, "--crlf=0");
}

// Every option that the names of the inputs give is one that vandrel-report takes.
TEST(InputNames, NameOptionsOfTheCommandLine) {
  const std::string help = ReadCommandLine({"--help"}).help;
  int options = 0;
  for (const InputNames& names : kInputNames) {
    for (const std::string_view option : {names.option, names.duplicatesOption}) {
      if (!option.empty()) {
        ++options;
        EXPECT_NE(help.find("\n  " + std::string(option) + " "), std::string::npos) << option;
      }
    }
  }
  EXPECT_EQ(options, 7);
}

}  // namespace
}  // namespace vandrel::report
