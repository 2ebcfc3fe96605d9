// The typed inputs of a report: each field's text read once by the number rule of its estimate
// (the leading number for the classic estimate, the whole text for a file format), and the
// inputs as each estimate checked them, which every table of the report is built from.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/file_format.h"
#include "model/inputs/report_inputs.h"
#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::Inputs;

struct ReadingCase {
  const char* text;
  NumberRule rule;
  bool given;
  bool isNumber;
  std::optional<double> value;
  bool whole;
  const char* digits;
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& c) {
  return out << '"' << c.text << "\" by the "
             << (c.rule == NumberRule::Leading ? "leading" : "entire") << " rule";
}

class ReadFieldTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadFieldTest, ReadsTheTextByItsRule) {
  const ReadingCase& c = GetParam();
  const FieldReading read = ReadField(c.text, c.rule);
  EXPECT_EQ(read.text, c.text);
  EXPECT_EQ(read.given, c.given);
  EXPECT_EQ(read.isNumber, c.isNumber);
  EXPECT_EQ(read.value, c.value);
  EXPECT_EQ(read.whole, c.whole);
  EXPECT_EQ(read.digits, c.digits);
}

constexpr NumberRule kLeading = NumberRule::Leading;
constexpr NumberRule kEntire = NumberRule::Entire;
constexpr std::nullopt_t kNoValue = std::nullopt;

// The leading rule reads a number from any text, the one at its start or 0, and says nothing of
// its digits; the entire rule reads one only from a text that is one number, and keeps its
// digits without blanks and commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFieldTest,
    ::testing::Values(ReadingCase{"1,000,000", kLeading, true, true, 1, false, ""},
                      ReadingCase{"1,000,000", kEntire, true, true, 1000000, true, "1000000"},
                      ReadingCase{"1 000", kLeading, true, true, 1000, false, ""},
                      ReadingCase{"1 000", kEntire, true, true, 1000, true, "1000"},
                      ReadingCase{"12abc", kLeading, true, true, 12, false, ""},
                      ReadingCase{"12abc", kEntire, true, false, kNoValue, false, ""},
                      ReadingCase{"20abc", kLeading, true, true, 20, false, ""},
                      ReadingCase{"20abc", kEntire, true, false, kNoValue, false, ""},
                      // Hexadecimal that fits in 16 bits is a 16-bit signed number.
                      ReadingCase{"&H7FFF", kLeading, true, true, 32767, false, ""},
                      ReadingCase{"&H7FFF", kEntire, true, true, 32767, true, "&H7FFF"},
                      ReadingCase{"&HFFFF", kLeading, true, true, -1, false, ""},
                      ReadingCase{"&HFFFF", kEntire, true, true, -1, true, "&HFFFF"},
                      ReadingCase{"1e3", kLeading, true, true, 1000, false, ""},
                      ReadingCase{"1e3", kEntire, true, true, 1000, true, "1e3"},
                      ReadingCase{"1.5", kLeading, true, true, 1.5, false, ""},
                      ReadingCase{"1.5", kEntire, true, true, 1.5, false, "1.5"},
                      ReadingCase{"-1", kLeading, true, true, -1, false, ""},
                      ReadingCase{"-1", kEntire, true, true, -1, true, "-1"},
                      // Too large for a double: a number all the same, without a value.
                      ReadingCase{"1e999", kLeading, true, true, kNoValue, false, ""},
                      ReadingCase{"1e999", kEntire, true, true, kNoValue, true, "1e999"},
                      // Nothing given: 0 by the leading rule, no number by the entire one.
                      ReadingCase{"", kLeading, false, true, 0, false, ""},
                      ReadingCase{"", kEntire, false, false, kNoValue, false, ""},
                      ReadingCase{"   ", kLeading, false, true, 0, false, ""},
                      ReadingCase{"   ", kEntire, false, false, kNoValue, false, ""},
                      ReadingCase{" \t\n", kLeading, false, true, 0, false, ""},
                      ReadingCase{" \t\n", kEntire, false, false, kNoValue, false, ""}));

// Every numeric field of a record holds a grouped number of its own, "<n>,000": the leading
// rule reads n from it, the entire rule n x 1000.
InputsRecord GroupedFields(FileFormat format) {
  InputsRecord fields = Inputs("2,000", "1,000", RecordType::Variable);
  fields.fileFormat = format;
  fields.naming = InputNaming::CommandLine;
  constexpr std::array<DuplicateKind, 3> kinds = {DuplicateKind::None, DuplicateKind::Linked,
                                                  DuplicateKind::Repeating};
  for (int k = 0; k < kKeyRows; ++k) {
    fields.keys[k] = {std::to_string(10 + k) + ",000", kinds[static_cast<std::size_t>(k % 3)]};
    fields.keyDistinct[k] = std::to_string(30 + k) + ",000";
  }
  fields.systemData = true;
  fields.reservedDuplicatePointers = "4,000";
  fields.blankTruncation = true;
  fields.variableTailAllocationTables = false;
  fields.alternateCollatingSequences = "5,000";
  fields.referentialIntegrity = true;
  return fields;
}

// What a grouped field "<n>,000" reads as by the rule of its estimate.
void ExpectGrouped(const FieldReading& read, int n, bool entire, const std::string& where) {
  const std::string text = std::to_string(n) + ",000";
  EXPECT_EQ(read.text, text) << where;
  EXPECT_TRUE(read.given) << where;
  EXPECT_TRUE(read.isNumber) << where;
  EXPECT_EQ(read.value, entire ? n * 1000.0 : n) << where;
  EXPECT_EQ(read.whole, entire) << where;
  EXPECT_EQ(read.digits, entire ? std::to_string(n * 1000) : "") << where;
}

// The classic estimate reads the leading number of every field, each format the whole text; the
// other inputs and the key rows' duplicates pass as they are.
TEST(TypedReading, ReadsEveryFieldByTheRuleOfItsEstimate) {
  for (const FileFormat format :
       {FileFormat::Classic, FileFormat::Format6x, FileFormat::Format7x, FileFormat::Format8x,
        FileFormat::Format90, FileFormat::Format95}) {
    const std::string name(FileFormatName(format));
    const bool entire = format != FileFormat::Classic;
    const ReportInputs inputs = ReadInputs(GroupedFields(format));
    EXPECT_EQ(inputs.format, format) << name;
    EXPECT_EQ(inputs.naming, InputNaming::CommandLine) << name;
    EXPECT_EQ(inputs.recordType, RecordType::Variable) << name;
    ExpectGrouped(inputs.RecordCount, 2, entire, name + " count");
    ExpectGrouped(inputs.RecordSize, 1, entire, name + " size");
    const std::array<DuplicateKind, kKeyRows> duplicates = {
        DuplicateKind::None, DuplicateKind::Linked, DuplicateKind::Repeating,
        DuplicateKind::None, DuplicateKind::Linked, DuplicateKind::Repeating,
        DuplicateKind::None, DuplicateKind::Linked, DuplicateKind::Repeating,
        DuplicateKind::None};
    for (int k = 0; k < kKeyRows; ++k) {
      const std::string row = name + " row " + std::to_string(k);
      ExpectGrouped(inputs.keys[k].length, 10 + k, entire, row + " length");
      EXPECT_EQ(inputs.keys[k].duplicates, duplicates[k]) << row;
      ExpectGrouped(inputs.keys[k].distinct, 30 + k, entire, row + " distinct");
    }
    EXPECT_TRUE(inputs.systemData) << name;
    ExpectGrouped(inputs.ReservedDuplicatePointers, 4, entire, name + " reserved");
    EXPECT_TRUE(inputs.blankTruncation) << name;
    EXPECT_FALSE(inputs.variableTailAllocationTables) << name;
    ExpectGrouped(inputs.AlternateCollatingSequences, 5, entire, name + " ACS");
    EXPECT_TRUE(inputs.referentialIntegrity) << name;
  }
}

// Empty optional fields are not given, by either rule.
TEST(TypedReading, EmptyFieldsAreNotGiven) {
  for (const FileFormat format : {FileFormat::Classic, FileFormat::Format95}) {
    const ReportInputs inputs = ReadInputs(test_support::FormatInputsWithKey(format, "10", ""));
    EXPECT_TRUE(inputs.RecordCount.given);
    EXPECT_FALSE(inputs.RecordSize.given);
    EXPECT_TRUE(inputs.keys[0].length.given);
    EXPECT_FALSE(inputs.keys[0].distinct.given);
    for (int k = 1; k < kKeyRows; ++k) {
      EXPECT_FALSE(inputs.keys[k].length.given) << k;
      EXPECT_EQ(inputs.keys[k].duplicates, DuplicateKind::None) << k;
    }
    EXPECT_FALSE(inputs.ReservedDuplicatePointers.given);
    EXPECT_FALSE(inputs.AlternateCollatingSequences.given);
  }
}

// Every checked input against its expected value; keys beyond KeyCount are empty.
void ExpectInputs(const TableInputs& got, const TableInputs& expected) {
  EXPECT_EQ(got.format, expected.format);
  EXPECT_EQ(got.RecordCount, expected.RecordCount);
  EXPECT_EQ(got.RecordSize, expected.RecordSize);
  EXPECT_EQ(got.recordType, expected.recordType);
  EXPECT_EQ(got.KeyCount, expected.KeyCount);
  for (int k = 0; k < kKeyRows; ++k) {
    EXPECT_EQ(got.keys[k].KeyLength, expected.keys[k].KeyLength) << "key " << k;
    EXPECT_EQ(got.keys[k].duplicates, expected.keys[k].duplicates) << "key " << k;
    EXPECT_EQ(got.keys[k].distinct, expected.keys[k].distinct) << "key " << k;
  }
  EXPECT_EQ(got.systemData, expected.systemData);
  EXPECT_EQ(got.ReservedDuplicatePointers, expected.ReservedDuplicatePointers);
  EXPECT_EQ(got.blankTruncation, expected.blankTruncation);
  EXPECT_EQ(got.variableTailAllocationTables, expected.variableTailAllocationTables);
  EXPECT_EQ(got.alternateCollatingSequences, expected.alternateCollatingSequences);
  EXPECT_EQ(got.referentialIntegrity, expected.referentialIntegrity);
}

struct CheckedCase {
  const char* what;
  InputsRecord fields;
  TableInputs expected;
};

std::ostream& operator<<(std::ostream& out, const CheckedCase& c) {
  return out << c.what;
}

// The classic estimate rounds its fields into their widths and takes the first KeyCount rows as
// its keys, KeyCount being the rows whose length is not 0 wherever they stand: here rows 0, 2
// and 4, so rows 0 to 2 (a row of length 0 among them). It knows only linked duplicates, no
// distinct values and none of a format's own inputs.
InputsRecord ClassicFields(RecordType type) {
  InputsRecord fields = Inputs("1 000.5", "100.5", type);
  fields.keys[0] = {"10", DuplicateKind::Linked};
  fields.keys[2] = {"11.5", DuplicateKind::Repeating};
  fields.keys[4] = {"7", DuplicateKind::Linked};
  fields.keyDistinct[0] = "5";
  fields.systemData = true;
  fields.reservedDuplicatePointers = "2";
  fields.blankTruncation = true;
  fields.variableTailAllocationTables = true;
  fields.alternateCollatingSequences = "1";
  fields.referentialIntegrity = true;
  return fields;
}

TableInputs ClassicChecked(RecordType type) {
  TableInputs inputs{.format = FileFormat::Classic,
                     .RecordCount = 1000,  // 1000.5 rounds to the even 1000
                     .RecordSize = 100,    // and 100.5 to 100
                     .recordType = type,
                     .KeyCount = 3};
  inputs.keys[0] = {.KeyLength = 10, .duplicates = DuplicateKind::Linked, .distinct = std::nullopt};
  inputs.keys[1] = {.KeyLength = 0, .duplicates = DuplicateKind::None, .distinct = std::nullopt};
  inputs.keys[2] = {.KeyLength = 12,
                    .duplicates = DuplicateKind::None,
                    .distinct = std::nullopt};  // 11.5 rounds to 12
  return inputs;
}

// A format's keys are the rows with a length, wherever they stand; only a key with linked
// duplicates takes its distinct values. Blank truncation and VATs count only with
// variable-length records.
InputsRecord FormatFields(RecordType type) {
  InputsRecord fields = Inputs("1,000", "100", type);
  fields.fileFormat = FileFormat::Format8x;
  fields.keys[0] = {"10", DuplicateKind::Repeating};
  fields.keyDistinct[0] = "5";
  fields.keys[1] = {" ", DuplicateKind::Linked};
  fields.keyDistinct[1] = "7";
  fields.keys[2] = {"4", DuplicateKind::Linked};
  fields.keyDistinct[2] = "50";
  fields.keys[3] = {"8", DuplicateKind::Linked};
  fields.keys[5] = {"&H10", DuplicateKind::None};
  fields.systemData = true;
  fields.reservedDuplicatePointers = "2";
  fields.blankTruncation = true;
  fields.variableTailAllocationTables = true;
  fields.alternateCollatingSequences = "1";
  fields.referentialIntegrity = true;
  return fields;
}

TableInputs FormatChecked(RecordType type) {
  const bool variable = type == RecordType::Variable;
  TableInputs inputs{.format = FileFormat::Format8x,
                     .RecordCount = 1000,
                     .RecordSize = 100,
                     .recordType = type,
                     .KeyCount = 4,
                     .systemData = true,
                     .ReservedDuplicatePointers = 2,
                     .blankTruncation = variable,
                     .variableTailAllocationTables = variable,
                     .alternateCollatingSequences = 1,
                     .referentialIntegrity = true};
  inputs.keys[0] = {
      .KeyLength = 10, .duplicates = DuplicateKind::Repeating, .distinct = std::nullopt};
  inputs.keys[1] = {.KeyLength = 4, .duplicates = DuplicateKind::Linked, .distinct = 50};
  inputs.keys[2] = {.KeyLength = 8, .duplicates = DuplicateKind::Linked, .distinct = std::nullopt};
  inputs.keys[3] = {.KeyLength = 16, .duplicates = DuplicateKind::None, .distinct = std::nullopt};
  return inputs;
}

class CheckedInputsTest : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(CheckedInputsTest, AsTheEstimateCheckedThem) {
  const CheckedCase& c = GetParam();
  Report report(ReadInputs(c.fields));
  ASSERT_NE(report.estimate(), nullptr);
  ExpectInputs(report.estimate()->inputs(), c.expected);
  // Each table is handed them, the first and those after Next.
  for (int n = 0; n < 2; ++n) {
    test_support::LatestTable latest;
    ASSERT_TRUE(report.AddTable(latest).ok());
    ExpectInputs(latest.inputs, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedInputsTest,
    ::testing::Values(CheckedCase{"ClassicFixed", ClassicFields(RecordType::Fixed),
                                  ClassicChecked(RecordType::Fixed)},
                      CheckedCase{"ClassicVariable", ClassicFields(RecordType::Variable),
                                  ClassicChecked(RecordType::Variable)},
                      CheckedCase{"FormatFixed", FormatFields(RecordType::Fixed),
                                  FormatChecked(RecordType::Fixed)},
                      CheckedCase{"FormatVariable", FormatFields(RecordType::Variable),
                                  FormatChecked(RecordType::Variable)}),
    [](const ::testing::TestParamInfo<CheckedCase>& testCase) {
      return std::string(testCase.param.what);
    });

// A classic table names no inputs; a format's names those it was built from.
TEST(CheckedInputs, OnlyAFormatsTableHasAnInputsLine) {
  test_support::LatestTable classic;
  Report classicReport(ReadInputs(ClassicFields(RecordType::Fixed)));
  ASSERT_TRUE(classicReport.AddTable(classic).ok());
  EXPECT_EQ(classic.inputsLine, "");

  InputsRecord fields = Inputs("1,000", "100");
  fields.fileFormat = FileFormat::Format8x;
  fields.keys[2] = {"4", DuplicateKind::Linked};
  fields.keyDistinct[2] = "50";
  test_support::LatestTable format;
  Report formatReport(ReadInputs(fields));
  ASSERT_TRUE(formatReport.AddTable(format).ok());
  EXPECT_EQ(format.inputsLine,
            "File format 8.x: 1,000 records of 100 bytes, fixed length; key 4 (linked, 50 "
            "distinct)");

  // A sink that does not show the line is handed none; one after it that shows it still is.
  class WithoutLine : public test_support::LatestTable {
   public:
    bool showsInputsLine() const override { return false; }
  };
  WithoutLine without;
  Report lineless(ReadInputs(fields));
  ASSERT_TRUE(lineless.AddTable(without).ok());
  EXPECT_EQ(without.inputsLine, "");
  test_support::LatestTable after;
  ASSERT_TRUE(lineless.AddTable(after).ok());
  EXPECT_EQ(after.inputsLine, format.inputsLine);
}

}  // namespace
}  // namespace vandrel
