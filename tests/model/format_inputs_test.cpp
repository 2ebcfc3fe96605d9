// The inputs of a file format: which key rows are keys, and every input refused, with a message
// that names it and its range, unless it is a whole number in range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/inputs/format_inputs.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::FormatInputsWithKey;

using ::testing::HasSubstr;

InputsRecord With(InputsRecord inputs, int row, std::string length, std::string duplicate,
                  std::string distinct = "") {
  inputs.keys[row] = {std::move(length), std::move(duplicate)};
  inputs.keyDistinct[row] = std::move(distinct);
  return inputs;
}

InputsRecord Reserving(InputsRecord inputs, std::string reserved) {
  inputs.reservedDuplicatePointers = std::move(reserved);
  return inputs;
}

Result<FormatTableInputs> Read(const InputsRecord& inputs) {
  return ReadFormatInputs(CaptureFormatKeys(inputs), inputs);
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

TEST_P(FormatInputsRefusedTest, NamesTheInputAndItsRange) {
  const RefusedCase& c = GetParam();
  const Result<FormatTableInputs> read = Read(c.inputs);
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
                    "Max Record Count (9,007,199,254,740,992) must be a whole number between 0 and "
                    "9,007,199,254,740,991 in the 9.5 format."},
        RefusedCase{"UnreadableRecordCount",
                    FormatInputsWithKey(FileFormat::Format95, "1e999", "100"), Input::RecordCount,
                    -1,
                    "Max Record Count is too large to read as a number; it must be a whole "
                    "number between 0 and 9,007,199,254,740,991 in the 9.5 format."},
        RefusedCase{"RecordSizeBeyond16Bits",
                    FormatInputsWithKey(FileFormat::Format95, "1000", "65536"), Input::RecordSize,
                    -1,
                    "Default Record Size (65,536) must be a whole number between 0 and 65,535 "
                    "in the 9.5 format."},
        RefusedCase{"NegativeRecordSize", FormatInputsWithKey(FileFormat::Format7x, "1000", "-1"),
                    Input::RecordSize, -1,
                    "Default Record Size (-1) must be a whole number between 0 and 65,535 in "
                    "the 7.x format."},
        RefusedCase{"KeyLongerThan255", With(k95, 0, "256", "No"), Input::KeyLength, 0,
                    "The key length of Index 1 (256) must be a whole number between 1 and 255 "
                    "in the 9.5 format."},
        RefusedCase{"KeyOfLength0", With(k95, 2, "0", "Yes"), Input::KeyLength, 2,
                    "The key length of Index 3 (0) must be a whole number between 1 and 255 in "
                    "the 9.5 format."},
        // A text without a number reads as 0.
        RefusedCase{"KeyWithoutNumber", With(k95, 1, "ten", "No"), Input::KeyLength, 1,
                    "The key length of Index 2 (0) must be a whole number between 1 and 255 in "
                    "the 9.5 format."},
        // An exponent too long to quote leaves the value read, here 0, to be quoted.
        RefusedCase{"KeyWithAnExponentTooLong", With(k95, 0, "1e-99999999999999999999", "No"),
                    Input::KeyLength, 0,
                    "The key length of Index 1 (0) must be a whole number between 1 and 255 in "
                    "the 9.5 format."},
        RefusedCase{"FractionalKey", With(k95, 0, "10.5", "No"), Input::KeyLength, 0,
                    "The key length of Index 1 (10.5) must be a whole number between 1 and 255 "
                    "in the 9.5 format."},
        RefusedCase{"DistinctBeyondRecordCount", With(k95, 1, "8", "Yes", "1001"),
                    Input::KeyDistinct, 1,
                    "--distinct of Index 2 (1,001) must be a whole number between 1 and the Max "
                    "Record Count (1,000)."},
        RefusedCase{"DistinctBelow1", With(k95, 0, "8", "Yes", "0"), Input::KeyDistinct, 0,
                    "--distinct of Index 1 (0) must be a whole number between 1 and the Max Record "
                    "Count (1,000)."},
        RefusedCase{"ReservedPointersBeyond7x",
                    Reserving(FormatInputsWithKey(FileFormat::Format7x, "1000", "100"), "511"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (511) must be a whole number between 0 and 510 in the "
                    "7.x format: more leave no room for a record in a 4,096-byte page."},
        RefusedCase{"ReservedPointersBeyond95", Reserving(k95, "2047"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers (2,047) must be a whole number between 0 and 2,046 in "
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
                    "--reserved-dup-pointers is too large to read as a number; it must be a whole "
                    "number between 0 and 2,046 in the 9.5 format: more leave no room for a record "
                    "in a 16,384-byte page."},
        RefusedCase{"UnreadableNegativeReservedPointers", Reserving(k95, "-1e999"),
                    Input::ReservedDuplicatePointers, -1,
                    "--reserved-dup-pointers is too large to read as a number; it must be a whole "
                    "number between 0 and 2,046 in the 9.5 format."},
        // With no records no distinct values can be given: the message says what can be done.
        RefusedCase{
            "DistinctWithoutRecords",
            With(FormatInputsWithKey(FileFormat::Format95, "0", "100"), 0, "10", "Yes", "1"),
            Input::KeyDistinct, 0,
            "--distinct of Index 1 needs a Max Record Count of at least 1, and it is 0: "
            "raise Max Record Count or leave out --distinct."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.what); });

struct QuoteCase {
  const char* what;
  const char* typed;   // the text of Max Record Count
  const char* quoted;  // as the message quotes it
};

std::ostream& operator<<(std::ostream& out, const QuoteCase& c) {
  return out << c.what;
}

class FormatInputsQuoteTest : public ::testing::TestWithParam<QuoteCase> {};

// A refused number is quoted in the digits it was typed in, not those of the double it reads as:
// whole part grouped, fraction kept, an exponent from 16 digits before the point or a first
// digit 5 places after it.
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
        QuoteCase{"TinyNegativeFraction", "-1e-31", "-1e-31"},
        QuoteCase{"SmallestDouble", "5e-324", "5e-324"},
        QuoteCase{"SeventeenDigitsOfAFraction", "1.2345678901234567e-15", "1.2345678901234567e-15"},
        QuoteCase{"FourZerosAfterThePoint", "0.00012", "0.00012"},
        QuoteCase{"FiveZerosAfterThePoint", "0.000012", "1.2e-5"},
        QuoteCase{"TrailingZerosLeftOut", "2.50", "2.5"},
        QuoteCase{"BlanksAndExponentLetter", " 1 2.5D-3 ", "0.0125"},
        QuoteCase{"FractionOfAGroupedNumber", "1234567.25", "1,234,567.25"},
        // 2^53 + 1 reads as the double 2^53; the message quotes what was typed.
        QuoteCase{"SixteenDigitsThatADoubleChanges", "9007199254740993", "9,007,199,254,740,993"},
        QuoteCase{"SeventeenDigitsWithAnExponent", "12345678901234567", "1.2345678901234567e+16"},
        QuoteCase{"FractionADoubleDropsIsKept", "12345678901234.56789", "12,345,678,901,234.56789"},
        QuoteCase{"ThirtyDigitsAtMost", "1.5000000000000000000000000000001",
                  "1.50000000000000000000000000000..."},
        QuoteCase{"NegativeCountGrouped", "-2000", "-2,000"},
        QuoteCase{"HexadecimalByItsValue", "&HFFFF", "-1"}),
    [](const ::testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.what); });

// The largest values of every range are taken.
TEST(FormatInputs, TakesTheEndsOfEveryRange) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "9007199254740991", "65535");
  inputs = With(inputs, 0, "255", "Yes", "9007199254740991");
  inputs = Reserving(inputs, "2046");
  const Result<FormatTableInputs> read = Read(inputs);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read.value().inputs.RecordCount, 9007199254740991);
  EXPECT_EQ(read.value().RecordSize, 65535);
  EXPECT_EQ(read.value().inputs.ReservedDuplicatePointers, 2046);
  EXPECT_EQ(read.value().inputs.keys[0].KeyLength, 255);
  EXPECT_EQ(read.value().inputs.keys[0].Entries, 9007199254740991);
}

// Every row with a length is a key, wherever it stands; its list makes its kind, and only a key
// with linked duplicates reads its distinct values.
TEST(FormatInputs, KeysAreTheRowsWithALength) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "1 000", "100");
  inputs.recordType = "Variable";
  inputs.systemData = true;
  inputs = With(inputs, 0, "10", "Repeating", "5");  // not linked: 1000 entries
  inputs = With(inputs, 1, " \t\n", "Yes", "7");     // only blanks: no key
  inputs = With(inputs, 3, "4", "Yes", "50");
  inputs = With(inputs, 5, "&H10", "yes");      // only "Yes" is linked
  inputs = With(inputs, 9, "2e1", "Yes", " ");  // no distinct values given: as many as records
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

// The key rows are those of the load; the other inputs are read for every table.
TEST(FormatInputs, KeyRowsCapturedOnceTableInputsReadAnew) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format8x, "1000", "100");
  const FormatKeyRows keys = CaptureFormatKeys(inputs);
  inputs.keys[0].length = "300";
  inputs.fileFormat = FileFormat::Format6x;
  inputs.recordCount = "2000";
  inputs.reservedDuplicatePointers = "3";
  const Result<FormatTableInputs> read = ReadFormatInputs(keys, inputs);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read.value().inputs.format, FileFormat::Format8x);
  EXPECT_EQ(read.value().inputs.keys[0].KeyLength, 10);
  EXPECT_EQ(read.value().inputs.RecordCount, 2000);
  EXPECT_EQ(read.value().inputs.ReservedDuplicatePointers, 3);
}

}  // namespace
}  // namespace vandrel
