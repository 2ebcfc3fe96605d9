// Tables beyond the limits of the arithmetic, through the command line: exit status 3, the
// tables before the failing one written in full, then one line on stderr that names the input
// at fault and its limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

struct LimitCase {
  const char* name;
  Args args;                              // with --next where a later table is the first to fail
  std::size_t tablesKept;                 // complete tables before the failing one
  std::vector<const char*> messageParts;  // the input at fault and its limit
};

class LimitTest : public testing::TestWithParam<LimitCase> {};

// The same arguments with --next N in place of any --next given.
Args WithNext(const Args& args, std::size_t next) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--next") {
      ++i;
      continue;
    }
    out.push_back(args[i]);
  }
  out.insert(out.end(), {"--next", std::to_string(next)});
  return out;
}

std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) {
    text += (text.empty() ? "" : " ") + arg;
  }
  return text;
}

TEST_P(LimitTest, TablesBeforeKeptThenOneLine) {
  const LimitCase& c = GetParam();
  Args args = c.args;
  args.push_back("--crlf");
  const RunResult run = RunReport(args);
  EXPECT_EQ(run.exitCode, 3);

  ASSERT_EQ(run.out.size(), 825 * c.tablesKept);
  if (c.tablesKept > 0) {
    // Exactly what the same inputs give when the report stops before the failing table.
    const RunResult good = RunReport(WithNext(args, c.tablesKept - 1));
    ASSERT_EQ(good.exitCode, 0);
    EXPECT_EQ(run.out, good.out);
  }

  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
  EXPECT_EQ(run.err.rfind("vandrel-report: ", 0), 0u) << run.err;
  for (const char* part : c.messageParts) {
    EXPECT_NE(run.err.find(part), std::string::npos) << "no \"" << part << "\" in " << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    testing::Values(
        LimitCase{"CountTooLargeToRead",
                  {"--count", "1e999", "--size", "100", "--key", "10"},
                  0,
                  {"Max Record Count", "too large to read", "2,147,483,647"}},
        LimitCase{"SizeTooLargeToRead",
                  {"--count", "1000", "--size", "1e999"},
                  0,
                  {"Default Record Size", "too large to read", "32,767"}},
        LimitCase{"KeyTooLargeToRead",
                  {"--count", "1000", "--size", "100", "--key", "-1e999"},
                  0,
                  {"Index 1 (-1e999)", "too far below 0 to read", "32,767"}},
        LimitCase{"CountAbove32Bits",
                  {"--count", "2147483648", "--size", "100"},
                  0,
                  {"Max Record Count", "2,147,483,647"}},
        LimitCase{"CountBelow32Bits",
                  {"--count", "-2147483649", "--size", "100"},
                  0,
                  {"Max Record Count", "-2,147,483,648"}},
        // 32767.5 rounds to 32768, the even neighbour.
        LimitCase{"SizeAbove16Bits",
                  {"--count", "1000", "--size", "32767.5"},
                  0,
                  {"Default Record Size", "32,767"}},
        LimitCase{"SizeBelow16Bits",
                  {"--count", "1000", "--size", "-32769"},
                  0,
                  {"Default Record Size", "-32,768"}},
        LimitCase{"KeyLengthAbove16Bits",
                  {"--count", "1000", "--size", "100", "--key", "10", "--dup-key", "32768"},
                  0,
                  {"Index 2", "32,767"}},
        LimitCase{"UniqueKeyEntryTooLongForAPage",
                  {"--count", "1000", "--size", "100", "--key", "493"},
                  0,
                  {"Index 1", "512-byte key page", "without duplicates", "at most 492"}},
        LimitCase{"DuplicateKeyEntryTooLongForAPage",
                  {"--count", "1000", "--size", "100", "--dup-key", "489"},
                  0,
                  {"Index 1", "512-byte key page", "with duplicates", "at most 488"}},
        LimitCase{"UniqueKeyEntryOverflows16Bits",
                  {"--count", "1000", "--size", "100", "--key", "32767"},
                  0,
                  {"Index 1", "16-bit", "at most 492"}},
        LimitCase{"DuplicateKeyEntryOverflows16Bits",
                  {"--count", "1000", "--size", "100", "--key", "8", "--dup-key", "32760"},
                  0,
                  {"Index 2", "16-bit", "at most 488"}},
        LimitCase{"UniqueKeyEntryOfZeroBytes",
                  {"--count", "1000", "--size", "100", "--key", "-8"},
                  0,
                  {"Index 1", "0 bytes", "8 bytes"}},
        LimitCase{"DuplicateKeyEntryOfZeroBytes",
                  {"--count", "1000", "--size", "100", "--dup-key", "-12"},
                  0,
                  {"Index 1", "0 bytes", "12 bytes"}},
        LimitCase{"TooManyPagesInTheFirstTable",
                  {"--count", "2000000000", "--size", "500"},
                  0,
                  {"Max Record Count", "536,870,911", "512", "500"}},
        // 500,000,000 data pages at 512 for lengths up to 124 (4 records a page); length 125
        // leaves 3 a page and needs 666,666,667.
        LimitCase{"TooManyPagesInTheSixthTable",
                  {"--count", "2000000000", "--size", "100", "--next", "9"},
                  5,
                  {"Max Record Count", "536,870,911", "record length 125"}},
        LimitCase{"EmptySlotInTheFirstTable",
                  {"--count", "1000", "--size", "-2", "--key", "10"},
                  0,
                  {"Default Record Size", "-2", "at least 1"}},
        // Lengths -12 to -3 leave slots of -10 to -1 bytes, which the arithmetic still
        // computes; the third table reaches length -2 and a slot of 0 bytes.
        LimitCase{"EmptySlotInTheThirdTable",
                  {"--count", "1000", "--size", "-12", "--key", "10", "--next", "4"},
                  2,
                  {"Default Record Size", "-2", "at least 1"}}),
    [](const testing::TestParamInfo<LimitCase>& testCase) {
      return std::string(testCase.param.name);
    });

struct MessageCase {
  const char* name;
  Args args;
  const char* message;             // the whole line on stderr, without "vandrel-report: "
  std::vector<Args> withinLimits;  // the input at fault moved to each limit the message states
};

class LimitMessageTest : public testing::TestWithParam<MessageCase> {};

// Each message blames the input that drives the page count out of range and states a limit the
// user can type in: the same inputs with that value give a table.
TEST_P(LimitMessageTest, NamesTheInputAtFaultAndAUsableLimit) {
  const MessageCase& c = GetParam();
  const RunResult run = RunReport(c.args);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, std::string("vandrel-report: ") + c.message + "\n");
  for (const Args& within : c.withinLimits) {
    const RunResult table = RunReport(within);
    EXPECT_EQ(table.exitCode, 0) << Joined(within) << ": " << table.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitMessageTest,
    testing::Values(
        // A slot of -498 bytes holds -1 record a page: -2,000,000,000 data pages, and
        // 148,148,150 key pages cannot lift them to -536,870,912. From length -170 (a slot of
        // -168 bytes, -3 records a page) on they can.
        MessageCase{"NegativeSlotWithAKey",
                    {"--count", "2000000000", "--size", "-500", "--key", "10"},
                    "Default Record Size gives the record length -500, whose record slot of -498 "
                    "bytes is too far below 0 for Max Record Count (2000000000) at page size "
                    "512: there the record length must be at least -170.",
                    {{"--count", "2000000000", "--size", "-170", "--key", "10"}}},
        MessageCase{"OneBelowTheStatedLength",
                    {"--count", "2000000000", "--size", "-171", "--key", "10"},
                    "Default Record Size gives the record length -171, whose record slot of -169 "
                    "bytes is too far below 0 for Max Record Count (2000000000) at page size "
                    "512: there the record length must be at least -170.",
                    {}},
        // Without key pages the data pages alone must stay above -536,870,912: -4 records a
        // page, a slot of -126 bytes at most.
        MessageCase{"NegativeSlotWithoutKeys",
                    {"--count", "2000000000", "--size", "-500"},
                    "Default Record Size gives the record length -500, whose record slot of -498 "
                    "bytes is too far below 0 for Max Record Count (2000000000) at page size "
                    "512: there the record length must be at least -128.",
                    {{"--count", "2000000000", "--size", "-128"}}},
        MessageCase{"NegativeSlotOfVariableRecords",
                    {"--count", "2000000000", "--size", "-500", "--type", "variable"},
                    "Default Record Size gives the record length -500, whose record slot of -494 "
                    "bytes is too far below 0 for Max Record Count (2000000000) at page size "
                    "512: there the record length must be at least -132.",
                    {{"--count", "2000000000", "--size", "-132", "--type", "variable"}}},
        MessageCase{"NegativeKeyEntry",
                    {"--count", "2000000000", "--size", "100", "--key", "-400"},
                    "The key length of Index 1 (-400) gives a key entry of -392 bytes, too far "
                    "below 0 for Max Record Count (2000000000) at page size 512: there the key "
                    "length must be at least -133.",
                    {{"--count", "2000000000", "--size", "100", "--key", "-133"}}},
        // 500,000,000 data and 148,148,150 key pages leave room for -111,277,239 to
        // -1,185,019,062 pages of the second key: entries of -125 to -14 bytes.
        MessageCase{
            "NegativeSecondKeyEntry",
            {"--count", "2000000000", "--size", "100", "--key", "10", "--dup-key", "-400"},
            "The key length of Index 2 (-400) gives a key entry of -388 bytes, too far "
            "below 0 for Max Record Count (2000000000) at page size 512: there the key "
            "length must lie between -137 and -26.",
            {{"--count", "2000000000", "--size", "100", "--key", "10", "--dup-key", "-137"},
             {{"--count", "2000000000", "--size", "100", "--key", "10", "--dup-key", "-26"}}}},
        // 4 records a page and 27 and -38 entries a key page: c / 4 + 2c / 27 - 2c / 38 pages,
        // within 3 of 536,870,911 at 1,977,843,996 records, where the pages are 536,870,911 and
        // one record more makes them 536,870,912.
        MessageCase{
            "AboveTheSpanTheCountIsAtFault",
            {"--count", "2000000000", "--size", "100", "--key", "10", "--dup-key", "-25"},
            "Max Record Count (2000000000) needs more than 536,870,911 data and key "
            "pages at page size 512 and record length 100, the most a file can count; "
            "with these keys it can be at most 1,977,843,996.",
            {{"--count", "1977843996", "--size", "100", "--key", "10", "--dup-key", "-25"}}},
        MessageCase{"OneAboveTheLargestCount",
                    {"--count", "1977843997", "--size", "100", "--key", "10", "--dup-key", "-25"},
                    "Max Record Count (1977843997) needs more than 536,870,911 data and key "
                    "pages at page size 512 and record length 100, the most a file can count; "
                    "with these keys it can be at most 1,977,843,996.",
                    {}},
        // A slot of -390 bytes and a key entry of -288 bytes each count -1 record or entry a
        // page: neither can bring the other's pages back alone, and the key's are the more.
        MessageCase{"TwoNegativeInputs",
                    {"--count", "2000000000", "--size", "-400", "--dup-key", "-300"},
                    "The key length of Index 1 (-300) gives a key entry of -288 bytes, too far "
                    "below 0 for Max Record Count (2000000000) at page size 512: there the key "
                    "length must be at least -11.",
                    {}},
        MessageCase{"NegativeCount",
                    {"--count", "-2000000000", "--size", "100", "--key", "10"},
                    "Max Record Count (-2000000000) is too far below 0 at page size 512 and "
                    "record length 100: there it must be at least -1,656,630,251.",
                    {{"--count", "-1656630251", "--size", "100", "--key", "10"}}},
        MessageCase{"OneBelowTheStatedCount",
                    {"--count", "-1656630252", "--size", "100", "--key", "10"},
                    "Max Record Count (-1656630252) is too far below 0 at page size 512 and "
                    "record length 100: there it must be at least -1,656,630,251.",
                    {}},
        // Length 600 fits from page size 1,024 on, 1 record a page: a data page for each record.
        MessageCase{"TooManyPagesAtALargerPage",
                    {"--count", "2000000000", "--size", "600"},
                    "Max Record Count (2000000000) needs more than 536,870,911 data and key "
                    "pages at page size 1,024 and record length 600, the most a file can count; "
                    "it can be at most 536,870,911.",
                    {{"--count", "536870911", "--size", "600"}}},
        // The value the user gave is quoted as typed, whatever the number reader made of it.
        MessageCase{"CountWithAnExponentAsTyped",
                    {"--count", "3e9"},
                    "Max Record Count (3e9) must lie between -2,147,483,648 and 2,147,483,647.",
                    {}},
        MessageCase{"FractionKeepsItsDigits",
                    {"--count", "-2147483648.75"},
                    "Max Record Count (-2147483648.75) must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        MessageCase{"ManyDigitsAsTyped",
                    {"--size", "10000000000000000"},
                    "Default Record Size (10000000000000000) must lie between -32,768 and 32,767.",
                    {}},
        // A double would make 2^53 of the first and cut the fraction of the second.
        MessageCase{"SixteenDigitsAsTyped",
                    {"--count", "9007199254740993"},
                    "Max Record Count (9007199254740993) must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        MessageCase{"FractionAsTyped",
                    {"--count", "2147483647.51234567891"},
                    "Max Record Count (2147483647.51234567891) must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        MessageCase{"HexadecimalAsTyped",
                    {"--size", "&H10000"},
                    "Default Record Size (&H10000) must lie between -32,768 and 32,767.",
                    {}},
        MessageCase{"HexadecimalInAFormat",
                    {"--file-format", "9.5", "--count", "10", "--size", "100", "--key", "10",
                     "--acs-pages", "&H10"},
                    "--acs-pages (&H10) must be a whole number between 0 and the number of keys "
                    "(1).",
                    {{"--file-format", "9.5", "--count", "10", "--size", "100", "--key", "10",
                      "--acs-pages", "&H1"}}},
        // Rounded into 32 bits the count would be 2,000,000,000.
        MessageCase{"FractionOfACountWithTooManyPages",
                    {"--count", "1999999999.6", "--size", "100", "--key", "10"},
                    "Max Record Count (1999999999.6) needs more than 536,870,911 data and key "
                    "pages at page size 512 and record length 100, the most a file can count; "
                    "with these keys it can be at most 1,656,630,236.",
                    {{"--count", "1656630236", "--size", "100", "--key", "10"}}},
        MessageCase{"FractionInAFormat",
                    {"--file-format", "8.x", "--count", "4503599627370496.5", "--size", "100"},
                    "Max Record Count (4503599627370496.5) must be a whole number between 0 and "
                    "9,007,199,254,740,991 in the 8.x format.",
                    {}},
        MessageCase{
            "GroupedTextInAFormat",
            {"--file-format", "9.5", "--count", "1,000,000.5", "--size", "100", "--key", "10"},
            "Max Record Count (1,000,000.5) must be a whole number between 0 and "
            "9,007,199,254,740,991 in the 9.5 format.",
            {{"--file-format", "9.5", "--count", "1,000,000", "--size", "100", "--key", "10"}}},
        // Blanks around the text are dropped, those inside it kept; a tab is escaped.
        MessageCase{"BlanksAroundDropped",
                    {"--count", " 3e9 \t\n", "--size", "100"},
                    "Max Record Count (3e9) must lie between -2,147,483,648 and 2,147,483,647.",
                    {}},
        MessageCase{"BlanksInsideKept",
                    {"--count", "3 000\t000 000", "--size", "100"},
                    "Max Record Count (3 000\\t000 000) must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        // The number reader reads 3e9 from the start of these; the texts are no numbers, and
        // their quotes show it.
        MessageCase{"ControlCharacterEscaped",
                    {"--count", "3e9\x01", "--size", "100"},
                    "Max Record Count (\"3e9\\x01\") must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        MessageCase{"CarriageReturnEscaped",
                    {"--count", "3e9\r", "--size", "100"},
                    "Max Record Count (\"3e9\\r\") must lie between -2,147,483,648 and "
                    "2,147,483,647.",
                    {}},
        MessageCase{"TextAfterTheNumberInQuotes",
                    {"--count", "3000000000 records", "--size", "100"},
                    "Max Record Count (\"3000000000 records\") must lie between -2,147,483,648 "
                    "and 2,147,483,647.",
                    {}},
        MessageCase{"LongTextCut",
                    {"--count", "1234567890123456789012345678901234567890", "--size", "100"},
                    "Max Record Count (123456789012345678901234567890...) must lie between "
                    "-2,147,483,648 and 2,147,483,647.",
                    {}},
        MessageCase{"TooLargeToRead",
                    {"--count", "1e999", "--size", "100"},
                    "Max Record Count (1e999) is too large to read as a number; it must lie "
                    "between -2,147,483,648 and 2,147,483,647.",
                    {}},
        MessageCase{"TooFarBelowZeroToRead",
                    {"--count", "-1e999", "--size", "100"},
                    "Max Record Count (-1e999) is too far below 0 to read as a number; it must "
                    "lie between -2,147,483,648 and 2,147,483,647.",
                    {}},
        // A slot of -400 + 2 bytes holds -1 record a 512-byte page: -c data pages, which stay
        // within 536,870,911 from -536,870,911 records on.
        MessageCase{"NegativeCountWithTooManyPages",
                    {"--count", "-536870912", "--size", "-400"},
                    "Max Record Count (-536870912) needs more than 536,870,911 data and key pages "
                    "at page size 512 and record length -400, the most a file can count; it must "
                    "be at least -536,870,911.",
                    {{"--count", "-536870911", "--size", "-400"}}},
        // A slot takes the record length and 2 bytes; at page size 512 it leaves a record a page
        // from -506 bytes on (length -508), and length -2 leaves 0 bytes: the five lengths of a
        // table must lie from -508 to -3.
        MessageCase{"SlotTooShortForAPage",
                    {"--count", "10", "--size", "-20000"},
                    "Default Record Size gives the record length -20,000, which leaves no usable "
                    "record slot at page size 512: a slot must take at least 1 byte and fit in "
                    "the page; there Default Record Size must lie between -508 and -7.",
                    {{"--count", "10", "--size", "-508"}, {"--count", "10", "--size", "-7"}}},
        MessageCase{"OneBelowTheUsableSizes",
                    {"--count", "10", "--size", "-509"},
                    "Default Record Size gives the record length -509, which leaves no usable "
                    "record slot at page size 512: a slot must take at least 1 byte and fit in "
                    "the page; there Default Record Size must lie between -508 and -7.",
                    {}},
        MessageCase{"SlotOfZeroBytes",
                    {"--count", "10", "--size", "-6"},
                    "Default Record Size gives the record length -2, which leaves no usable "
                    "record slot at page size 512: a slot must take at least 1 byte and fit in "
                    "the page; there Default Record Size must be at least -1.",
                    {{"--count", "10", "--size", "-1"}}},
        // With variable records (4 bytes) and a key with duplicates (8) a slot takes 14 bytes
        // more than its record: lengths -520 to -15.
        MessageCase{
            "SlotTooShortWithVariableRecordsAndDuplicates",
            {"--count", "1000", "--size", "-600", "--type", "variable", "--dup-key", "10"},
            "Default Record Size gives the record length -600, which leaves no usable "
            "record slot at page size 512: a slot must take at least 1 byte and fit in "
            "the page; there Default Record Size must lie between -520 and -19.",
            {{"--count", "1000", "--size", "-520", "--type", "variable", "--dup-key", "10"},
             {"--count", "1000", "--size", "-19", "--type", "variable", "--dup-key", "10"}}},
        // Two billion records in slots of -168 bytes and less count too few pages (see
        // NegativeSlotWithAKey): the sizes from -170 on.
        MessageCase{"SlotTooShortWithTooFewPagesAbove",
                    {"--count", "2000000000", "--size", "-20000", "--key", "10"},
                    "Default Record Size gives the record length -20,000, which leaves no usable "
                    "record slot at page size 512: a slot must take at least 1 byte and fit in "
                    "the page; there Default Record Size must lie between -170 and -7.",
                    {{"--count", "2000000000", "--size", "-170", "--key", "10"}}},
        MessageCase{"KeyLengthInGroupedDigits",
                    {"--count", "1000", "--size", "100", "--key", "32767"},
                    "The key length of Index 1 (32,767) overflows the 16-bit key entry "
                    "arithmetic: a key without duplicates can be at most 492 bytes long.",
                    {}}),
    [](const testing::TestParamInfo<MessageCase>& testCase) {
      return std::string(testCase.param.name);
    });

// The last values inside the limits give a table.
TEST(Limits, LongestKeysThatFit) {
  for (const Args& args : {Args{"--count", "1000", "--size", "100", "--key", "492"},
                           Args{"--count", "1000", "--size", "100", "--dup-key", "488"},
                           Args{"--count", "2147483647", "--size", "32767"},
                           Args{"--count", "-2147483648", "--size", "0"}}) {
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.exitCode, 0) << Joined(args) << ": " << run.err;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace vandrel::test
