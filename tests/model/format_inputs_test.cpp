// The inputs of a file format: which key rows are keys, and every input refused, with a message
// that names it and its range, unless it is a whole number in range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/inputs/format_inputs.h"
#include "model/inputs/report_inputs.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::FormatInputsWithKey;

using ::testing::HasSubstr;

InputsRecord With(InputsRecord inputs, int row, std::string length, DuplicateKind duplicate,
                  std::string distinct = "") {
  inputs.keys[row] = {std::move(length), duplicate};
  inputs.keyDistinct[row] = std::move(distinct);
  return inputs;
}

InputsRecord Reserving(InputsRecord inputs, std::string reserved) {
  inputs.reservedDuplicatePointers = std::move(reserved);
  return inputs;
}

InputsRecord Sequences(InputsRecord inputs, std::string sequences) {
  inputs.alternateCollatingSequences = std::move(sequences);
  return inputs;
}

Result<FormatTableInputs> Read(const InputsRecord& inputs) {
  return CheckFormatInputs(ReadInputs(inputs));
}

struct RefusedCase {
  const char* what;
  InputsRecord inputs;
  Input input;
  int keyRow;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
  return out << c.what;
}

class FormatInputsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// The messages as vandrel-report gives them: its options for a format's own inputs.
TEST_P(FormatInputsRefusedTest, NamesTheInputAndItsRange) {
  const RefusedCase& c = GetParam();
  InputsRecord inputs = c.inputs;
  inputs.naming = InputNaming::CommandLine;
  const Result<FormatTableInputs> read = Read(inputs);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().input, c.input);
  EXPECT_EQ(read.error().keyRow, c.keyRow);
  EXPECT_EQ(read.error().message, c.message);
}

const InputsRecord k95 = FormatInputsWithKey(FileFormat::Format95, "1000", "100");

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatInputsRefusedTest,
    ::testing::Values(
        RefusedCase{"NegativeRecordCount", FormatInputsWithKey(FileFormat::Format95, "-1", "100"),
                    Input::RecordCount, -1,
                    "Max Record Count (-1) must be a whole number between 0 and "
                    "9,007,199,254,740,991 in the 9.5 format."},
        RefusedCase{"FractionalRecordCount",
                    FormatInputsWithKey(FileFormat::Format6x, "2.5", "100"), Input::RecordCount, -1,
                    "Max Record Count (2.5) must be a whole number between 0 and "
                    "9,007,199,254,740,991 in the 6.x format."},
        RefusedCase{"RecordCountBeyond2To53",
                    FormatInputsWithKey(FileFormat::Format95, "9007199254740992", "100"),
                    Input::RecordCount, -1,
                    "Max Record Count (9007199254740992) must be a whole number between 0 and "
                    "9,007,199,254,740,991 in the 9.5 format."},
        RefusedCase{"UnreadableRecordCount",
                    FormatInputsWithKey(FileFormat::Format95, "1e999", "100"), Input::RecordCount,
                    -1,
                    "Max Record Count (1e999) is too large to read as a number; it must be a whole "
                    "number between 0 and 9,007,199,254,740,991 in the 9.5 format."},
        RefusedCase{"RecordSizeBeyond16Bits",
                    FormatInputsWithKey(FileFormat::Format95, "1000", "65536"), Input::RecordSize,
                    -1,
                    "Default Record Size (65536) must be a whole number between 0 and 65,535 "
                    "in the 9.5 format."},
        RefusedCase{"NegativeRecordSize", FormatInputsWithKey(FileFormat::Format7x, "1000", "-1"),
                    Input::RecordSize, -1,
                    "Default Record Size (-1) must be a whole number between 0 and 65,535 in "
                    "the 7.x format."},
        RefusedCase{"KeyLongerThan255", With(k95, 0, "256", DuplicateKind::None), Input::KeyLength,
                    0,
                    "The key length of Index 1 (256) must be a whole number between 1 and 255 "
                    "in the 9.5 format."},
        RefusedCase{"KeyOfLength0", With(k95, 2, "0", DuplicateKind::Linked), Input::KeyLength, 2,
                    "The key length of Index 3 (0) must be a whole number between 1 and 255 in "
                    "the 9.5 format."},
        // A text that is not a number is quoted as given, in every field.
        RefusedCase{"KeyWithoutNumber", With(k95, 1, "ten", DuplicateKind::None), Input::KeyLength,
                    1,
                    "The key length of Index 2 (\"ten\") is not a number; it must be a whole "
                    "number between 1 and 255 in the 9.5 format."},
        RefusedCase{
            "RecordSizeWithAUnit", FormatInputsWithKey(FileFormat::Format90, "1000", "100 bytes"),
            Input::RecordSize, -1,
            "Default Record Size (\"100 bytes\") is not a number; it must be a whole number "
            "between 0 and 65,535 in the 9.0 format."},
        RefusedCase{"DistinctWithoutNumber", With(k95, 1, "8", DuplicateKind::Linked, "many"),
                    Input::KeyDistinct, 1,
                    "--distinct of Index 2 (\"many\") is not a number; it must be a whole number "
                    "between 1 and the Max Record Count (1,000)."},
        RefusedCase{"ReservedPointersWithLetters", Reserving(k95, "2x"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (\"2x\") is not a number; it must be a whole number "
                    "between 0 and 2,046 in the 9.5 format."},
        // The alternate collating sequences: one at most for each key, here the one of k95.
        RefusedCase{"CollatingSequencesWithoutNumber", Sequences(k95, "one"),
                    Input::AlternateCollatingSequences, -1,
                    "--acs-pages (\"one\") is not a number; it must be a whole number between 0 "
                    "and the number of keys (1)."},
        RefusedCase{"CollatingSequencesBeyondTheKeys", Sequences(k95, "2"),
                    Input::AlternateCollatingSequences, -1,
                    "--acs-pages (2) must be a whole number between 0 and the number of keys "
                    "(1)."},
        RefusedCase{"NegativeCollatingSequences", Sequences(k95, "-1"),
                    Input::AlternateCollatingSequences, -1,
                    "--acs-pages (-1) must be a whole number between 0 and the number of keys "
                    "(1)."},
        RefusedCase{"CollatingSequencesWithoutKeys",
                    Sequences(With(k95, 0, "", DuplicateKind::None), "1"),
                    Input::AlternateCollatingSequences, -1,
                    "--acs-pages (1) must be a whole number between 0 and the number of keys "
                    "(0)."},
        // An exponent too long for any double, which reads as 0, is quoted as typed too.
        RefusedCase{"KeyWithAnExponentTooLong",
                    With(k95, 0, "1e-99999999999999999999", DuplicateKind::None), Input::KeyLength,
                    0,
                    "The key length of Index 1 (1e-99999999999999999999) must be a whole number "
                    "between 1 and 255 in the 9.5 format."},
        RefusedCase{"FractionalKey", With(k95, 0, "10.5", DuplicateKind::None), Input::KeyLength, 0,
                    "The key length of Index 1 (10.5) must be a whole number between 1 and 255 "
                    "in the 9.5 format."},
        RefusedCase{"DistinctBeyondRecordCount", With(k95, 1, "8", DuplicateKind::Linked, "1001"),
                    Input::KeyDistinct, 1,
                    "--distinct of Index 2 (1001) must be a whole number between 1 and the Max "
                    "Record Count (1,000)."},
        RefusedCase{"DistinctBelow1", With(k95, 0, "8", DuplicateKind::Linked, "0"),
                    Input::KeyDistinct, 0,
                    "--distinct of Index 1 (0) must be a whole number between 1 and the Max Record "
                    "Count (1,000)."},
        RefusedCase{"ReservedPointersBeyond7x",
                    Reserving(FormatInputsWithKey(FileFormat::Format7x, "1000", "100"), "511"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (511) must be a whole number between 0 and 510 in the "
                    "7.x format: more leave no room for a record in a 4,096-byte page."},
        RefusedCase{"ReservedPointersBeyond95", Reserving(k95, "2047"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (2047) must be a whole number between 0 and 2,046 in "
                    "the 9.5 format: more leave no room for a record in a 16,384-byte page."},
        // Too few pointers: the reason for the most is no reason.
        RefusedCase{"NegativeReservedPointers", Reserving(k95, "-1"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (-1) must be a whole number between 0 and 2,046 in "
                    "the 9.5 format."},
        RefusedCase{"FractionalReservedPointers", Reserving(k95, "1.5"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (1.5) must be a whole number between 0 and 2,046 in "
                    "the 9.5 format."},
        RefusedCase{"UnreadableReservedPointers", Reserving(k95, "1e999"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (1e999) is too large to read as a number; it must be "
                    "a whole number between 0 and 2,046 in the 9.5 format: more leave no room for "
                    "a record in a 16,384-byte page."},
        RefusedCase{"UnreadableNegativeReservedPointers", Reserving(k95, "-1e999"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (-1e999) is too far below 0 to read as a number; it "
                    "must be a whole number between 0 and 2,046 in the 9.5 format."},
        // With no records no distinct values can be given: the message says what can be done.
        RefusedCase{"DistinctWithoutRecords",
                    With(FormatInputsWithKey(FileFormat::Format95, "0", "100"), 0, "10",
                         DuplicateKind::Linked, "1"),
                    Input::KeyDistinct, 0,
                    "--distinct of Index 1 needs a Max Record Count of at least 1, and it is 0: "
                    "raise Max Record Count or leave out --distinct."}),
    [](const ::testing::TestParamInfo<RefusedCase>& testCase) {
      return std::string(testCase.param.what);
    });

// The input window names its own fields, where vandrel-report names its options.
TEST(FormatInputsRefused, TheWindowNamesItsFields) {
  struct Case {
    InputsRecord inputs;
    std::string message;
  };
  const Case cases[] = {
      {With(k95, 1, "8", DuplicateKind::Linked, "many"),
       "Distinct of Index 2 (\"many\") is not a number; it must be a whole number between 1 "
       "and the Max Record Count (1,000)."},
      {Reserving(k95, "2x"),
       "Reserved Duplicate Pointers (\"2x\") is not a number; it must be a whole number between "
       "0 and 2,046 in the 9.5 format."},
      {Sequences(k95, "2"),
       "Alternate Collating Sequences (2) must be a whole number between 0 and the number of keys "
       "(1)."},
      {With(FormatInputsWithKey(FileFormat::Format95, "0", "100"), 0, "10", DuplicateKind::Linked,
            "1"),
       "Distinct of Index 1 needs a Max Record Count of at least 1, and it is 0: raise Max "
       "Record Count or leave Distinct empty."},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.inputs.naming, InputNaming::Window);
    const Result<FormatTableInputs> read = Read(c.inputs);
    ASSERT_FALSE(read.ok()) << c.message;
    EXPECT_EQ(read.error().message, c.message);
  }
}

struct QuoteCase {
  const char* what;
  const char* typed;   // the text of Max Record Count
  const char* quoted;  // as the message quotes it
};

std::ostream& operator<<(std::ostream& out, const QuoteCase& c) {
  return out << c.what;
}

class FormatInputsQuoteTest : public ::testing::TestWithParam<QuoteCase> {};

// A refused number is quoted as it was typed, not in the digits of the double it reads as nor
// grouped: only the blanks around it are dropped, and a tab or line feed within it escaped.
TEST_P(FormatInputsQuoteTest, QuotesTheNumberAsTyped) {
  const QuoteCase& c = GetParam();
  const Result<FormatTableInputs> read =
      Read(FormatInputsWithKey(FileFormat::Format7x, c.typed, "100"));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message, std::string("Max Record Count (") + c.quoted +
                                      ") must be a whole number between 0 and "
                                      "9,007,199,254,740,991 in the 7.x format.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatInputsQuoteTest,
    ::testing::Values(
        QuoteCase{"TinyFraction", "1e-31", "1e-31"},
        QuoteCase{"SmallestDouble", "5e-324", "5e-324"},
        QuoteCase{"ZerosAfterThePointKept", "0.000012", "0.000012"},
        QuoteCase{"TrailingZerosKept", "2.50", "2.50"},
        QuoteCase{"SignAndExponentLetterKept", "+25D-1", "+25D-1"},
        QuoteCase{"BlanksAroundDroppedThoseInsideKept", " \t1 2.5D-3 \n", "1 2.5D-3"},
        QuoteCase{"TabInsideEscaped", "2.5\t0", "2.5\\t0"},
        QuoteCase{"UngroupedFraction", "1234567.25", "1234567.25"},
        QuoteCase{"GroupedFraction", "1,234,567.25", "1,234,567.25"},
        // 2^53 + 1 reads as the double 2^53; the message quotes what was typed.
        QuoteCase{"SixteenDigitsThatADoubleChanges", "9007199254740993", "9007199254740993"},
        QuoteCase{"FractionADoubleDropsIsKept", "12345678901234.56789", "12345678901234.56789"},
        QuoteCase{"ThirtyCharactersAtMost", "1.5000000000000000000000000000001",
                  "1.5000000000000000000000000000..."},
        QuoteCase{"NegativeCount", "-2000", "-2000"}, QuoteCase{"Hexadecimal", "&HFFFF", "&HFFFF"}),
    [](const ::testing::TestParamInfo<QuoteCase>& testCase) {
      return std::string(testCase.param.what);
    });

struct TextCase {
  const char* typed;             // the text of Max Record Count
  std::optional<int64_t> count;  // the count read, or nothing when refused
  std::string message;           // the message when refused
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
  return out << '"' << c.typed << '"';
}

class FormatInputsTextTest : public ::testing::TestWithParam<TextCase> {};

// The whole text of a field must be one number: a decimal with an optional sign, point and
// exponent, or the reader's hexadecimal or octal; blanks anywhere, as the reader skips them; the
// digits before the point grouped in threes by commas, or not at all.
TEST_P(FormatInputsTextTest, TheWholeTextIsOneNumber) {
  const TextCase& c = GetParam();
  const Result<FormatTableInputs> read =
      Read(FormatInputsWithKey(FileFormat::Format95, c.typed, "100"));
  if (c.count) {
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read.value().inputs.RecordCount, *c.count);
    EXPECT_EQ(read.value().inputs.keys[0].Entries, *c.count);
  } else {
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().input, Input::RecordCount);
    EXPECT_EQ(read.error().message, c.message);
  }
}

std::string NotANumber(const std::string& quoted) {
  return "Max Record Count (" + quoted +
         ") is not a number; it must be a whole number between 0 and 9,007,199,254,740,991 in "
         "the 9.5 format.";
}

std::string OutOfRange(const std::string& quoted) {
  return "Max Record Count (" + quoted +
         ") must be a whole number between 0 and 9,007,199,254,740,991 in the 9.5 format.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatInputsTextTest,
    ::testing::Values(
        TextCase{"1,000,000", 1000000, ""}, TextCase{" 1,000,000 ", 1000000, ""},
        TextCase{"\t12,345\n", 12345, ""}, TextCase{"999,999,999,999,999", 999999999999999, ""},
        TextCase{"1 000", 1000, ""},  // the reader skips blanks wherever they stand
        TextCase{"+5", 5, ""}, TextCase{"-0", 0, ""}, TextCase{"1e3", 1000, ""},
        TextCase{"1.5D3", 1500, ""}, TextCase{"2,500e-2", 25, ""}, TextCase{"1000.000", 1000, ""},
        TextCase{"5.", 5, ""}, TextCase{"&H10", 16, ""}, TextCase{"&o17", 15, ""},
        TextCase{"9007199254740991", 9007199254740991, ""},
        TextCase{"1.000.000", std::nullopt, NotANumber("\"1.000.000\"")},
        TextCase{"20abc", std::nullopt, NotANumber("\"20abc\"")},
        TextCase{"abc", std::nullopt, NotANumber("\"abc\"")},
        TextCase{"1,00,000", std::nullopt, NotANumber("\"1,00,000\"")},
        TextCase{"1,0000", std::nullopt, NotANumber("\"1,0000\"")},
        TextCase{"1234,567", std::nullopt, NotANumber("\"1234,567\"")},
        TextCase{",100", std::nullopt, NotANumber("\",100\"")},
        TextCase{"100,", std::nullopt, NotANumber("\"100,\"")},
        TextCase{"1,,000", std::nullopt, NotANumber("\"1,,000\"")},
        // A decimal comma is no group of thousands.
        TextCase{"0,500", std::nullopt, NotANumber("\"0,500\"")},
        TextCase{"1.000,5", std::nullopt, NotANumber("\"1.000,5\"")},
        TextCase{"1e", std::nullopt, NotANumber("\"1e\"")},
        TextCase{"1e+", std::nullopt, NotANumber("\"1e+\"")},
        TextCase{"1e3x", std::nullopt, NotANumber("\"1e3x\"")},
        TextCase{"&H", std::nullopt, NotANumber("\"&H\"")},
        TextCase{"&H1G", std::nullopt, NotANumber("\"&H1G\"")},
        TextCase{"&O8", std::nullopt, NotANumber("\"&O8\"")},
        TextCase{"+&H10", std::nullopt, NotANumber("\"+&H10\"")},
        TextCase{"", std::nullopt, NotANumber("\"\"")},
        TextCase{" ", std::nullopt, NotANumber("\" \"")},
        TextCase{"-", std::nullopt, NotANumber("\"-\"")},
        TextCase{".", std::nullopt, NotANumber("\".\"")},
        // Characters that would break the message's line are written as escapes.
        TextCase{"1\r", std::nullopt, NotANumber("\"1\\r\"")},
        TextCase{"1\x01\t2", std::nullopt, NotANumber("\"1\\x01\\t2\"")},
        // After 30 characters the quote ends in "...".
        TextCase{"123456789012345678901234567890x", std::nullopt,
                 NotANumber("\"123456789012345678901234567890...\"")},
        // A number is whole by its digits, not by the double they read as: 2^52 + 0.5 reads as
        // 2^52.
        TextCase{"4503599627370496.5", std::nullopt, OutOfRange("4503599627370496.5")},
        TextCase{"9007199254740990.9", std::nullopt, OutOfRange("9007199254740990.9")},
        TextCase{"1,000.5", std::nullopt, OutOfRange("1,000.5")},
        TextCase{"25e-1", std::nullopt, OutOfRange("25e-1")},
        TextCase{"- 1,000", std::nullopt, OutOfRange("- 1,000")}));

// Blank truncation and variable-tail allocation tables belong to variable-length records; the
// other pages to any file.
TEST(FormatInputs, MoreOfTheFile) {
  InputsRecord inputs =
      With(FormatInputsWithKey(FileFormat::Format8x, "1000", "100"), 1, "4", DuplicateKind::Linked);
  inputs.blankTruncation = true;
  inputs.variableTailAllocationTables = true;
  inputs.alternateCollatingSequences = " 2 ";
  inputs.referentialIntegrity = true;
  for (const RecordType type : {RecordType::Variable, RecordType::Fixed}) {
    inputs.recordType = type;
    const Result<FormatTableInputs> read = Read(inputs);
    ASSERT_TRUE(read.ok()) << read.error().message;
    const bool variable = type == RecordType::Variable;
    EXPECT_EQ(read.value().inputs.variable, variable);
    EXPECT_EQ(read.value().inputs.blankTruncation, variable) << variable;
    EXPECT_EQ(read.value().inputs.variableTailAllocationTables, variable) << variable;
    EXPECT_EQ(read.value().inputs.alternateCollatingSequences, 2) << variable;
    EXPECT_TRUE(read.value().inputs.referentialIntegrity) << variable;
    // As they are shown: the same.
    EXPECT_EQ(read.value().shown.recordType, type);
    EXPECT_EQ(read.value().shown.blankTruncation, variable) << variable;
    EXPECT_EQ(read.value().shown.variableTailAllocationTables, variable) << variable;
    EXPECT_EQ(read.value().shown.alternateCollatingSequences, 2) << variable;
    EXPECT_TRUE(read.value().shown.referentialIntegrity) << variable;
  }
  // Without them: none of each.
  const Result<FormatTableInputs> plain = Read(k95);
  ASSERT_TRUE(plain.ok()) << plain.error().message;
  EXPECT_FALSE(plain.value().inputs.blankTruncation);
  EXPECT_FALSE(plain.value().inputs.variableTailAllocationTables);
  EXPECT_EQ(plain.value().inputs.alternateCollatingSequences, 0);
  EXPECT_FALSE(plain.value().inputs.referentialIntegrity);
}

// The largest values of every range are taken. The distinct values of a key are at most the
// records a file holds, 4,294,967,295, also where the count passes them.
TEST(FormatInputs, TakesTheEndsOfEveryRange) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "9007199254740991", "65535");
  inputs = With(inputs, 0, "255", DuplicateKind::Linked, "4294967295");
  inputs = Reserving(inputs, "2046");
  const Result<FormatTableInputs> read = Read(inputs);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read.value().inputs.RecordCount, 9007199254740991);
  EXPECT_EQ(read.value().shown.RecordSize, 65535);
  EXPECT_EQ(read.value().inputs.ReservedDuplicatePointers, 2046);
  EXPECT_EQ(read.value().inputs.keys[0].KeyLength, 255);
  EXPECT_EQ(read.value().inputs.keys[0].Entries, 4294967295);

  const Result<FormatTableInputs> beyond =
      Read(With(inputs, 0, "255", DuplicateKind::Linked, "4294967296"));
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error().input, Input::KeyDistinct);
  EXPECT_EQ(beyond.error().message,
            "Distinct of Index 1 (4294967296) must be a whole number between 1 and 4,294,967,295, "
            "the most records a file of the 9.5 format holds.");
}

// Every row with a length is a key, wherever it stands; its Duplicate list makes its kind, and
// only a key with linked duplicates reads its distinct values.
TEST(FormatInputs, KeysAreTheRowsWithALength) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "1 000", "100");
  inputs.recordType = RecordType::Variable;
  inputs.systemData = true;
  inputs = With(inputs, 0, "10", DuplicateKind::Repeating, "5");  // not linked: 1000 entries
  inputs = With(inputs, 1, " \t\n", DuplicateKind::Linked, "7");  // only blanks: no key
  inputs = With(inputs, 3, "4", DuplicateKind::Linked, "50");
  inputs = With(inputs, 5, "&H10", DuplicateKind::None, "3");  // no duplicates: 1000 entries
  // No distinct values given: as many as records.
  inputs = With(inputs, 9, "2e1", DuplicateKind::Linked, " ");
  const Result<FormatTableInputs> read = Read(inputs);
  ASSERT_TRUE(read.ok()) << read.error().message;
  const FormatInputs& keys = read.value().inputs;
  EXPECT_EQ(keys.RecordCount, 1000);
  EXPECT_TRUE(keys.variable);
  EXPECT_TRUE(keys.systemData);
  EXPECT_EQ(keys.ReservedDuplicatePointers, 0);
  ASSERT_EQ(keys.KeyCount, 4);
  const std::vector<std::tuple<int64_t, DuplicateKind, int64_t>> expected = {
      {10, DuplicateKind::Repeating, 1000},
      {4, DuplicateKind::Linked, 50},
      {16, DuplicateKind::None, 1000},
      {20, DuplicateKind::Linked, 1000}};
  for (int k = 0; k < keys.KeyCount; ++k) {
    EXPECT_EQ(keys.keys[k].KeyLength, std::get<0>(expected[k])) << k;
    EXPECT_EQ(keys.keys[k].duplicates, std::get<1>(expected[k])) << k;
    EXPECT_EQ(keys.keys[k].Entries, std::get<2>(expected[k])) << k;
  }
}

// A report checks its inputs once, when it opens: every table it builds, first or after Next,
// shows those inputs and is built from them.
TEST(FormatInputs, EveryTableOfAReportHasTheInputsOfItsOpening) {
  InputsRecord fields = FormatInputsWithKey(FileFormat::Format8x, "2000", "100");
  fields.reservedDuplicatePointers = "3";
  Report report(ReadInputs(fields));
  ASSERT_NE(report.estimate(), nullptr);
  EXPECT_EQ(report.inputs().RecordCount.text, "2000");
  EXPECT_EQ(report.inputs().ReservedDuplicatePointers.text, "3");
  for (int64_t n = 0; n < 3; ++n) {
    test_support::LatestTable latest;
    ASSERT_TRUE(report.AddTable(latest).ok());
    EXPECT_EQ(latest.inputs.format, FileFormat::Format8x);
    EXPECT_EQ(latest.inputs.RecordCount, 2000);
    EXPECT_EQ(latest.inputs.RecordSize, 100);
    ASSERT_EQ(latest.inputs.KeyCount, 1);
    EXPECT_EQ(latest.inputs.keys[0].KeyLength, 10);
    EXPECT_EQ(latest.inputs.ReservedDuplicatePointers, 3);
    EXPECT_EQ(latest.inputsLine,
              "File format 8.x: 2,000 records of 100 bytes, fixed length; key 10; 3 reserved "
              "duplicate pointers");
    EXPECT_EQ(latest.table.RecordCount, 2000);
    EXPECT_EQ(latest.table.RecordSize, 100);
    EXPECT_EQ(latest.table.RecordLength[0], 100 + 5 * n);
  }
}

}  // namespace
}  // namespace vandrel
