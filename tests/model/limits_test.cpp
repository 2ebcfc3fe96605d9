// Tables beyond the limits of the arithmetic: an error that names the input and its limit, and
// a report that keeps exactly the tables before.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "model/text/report_writer.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::ExpectSameTable;
using test_support::Inputs;
using test_support::InputsWithKey;
using ::testing::HasSubstr;

// A refused table must leave these bytes exactly as they are. The line ends at both edges and the
// UTF-8 no-break space (C2 A0) make trimming, re-encoding or line-end conversion show up as a
// difference, as well as any added text. The blank after \xA0 also ends the hex escape, which
// would otherwise swallow a following hex digit.
const std::string kEarlierText = "\r\nan earlier table \xC2\xA0 stays\r\n";

// One refused set of inputs with the error it must give. The cases below fill the fields by
// position, so reordering them here means reordering each case.
struct LimitCase {
  // Only printed to identify the case when it runs or fails; no check reads it.
  const char* what;
  InputsRecord inputs;
  // The input the error must blame. It need not be the one with the most extreme value: in the
  // Pages suite a count of 2000000000 is accepted as such, and the record size or the key length
  // is blamed.
  Input input;
  // Zero-based key row, or -1 when the error is not about a key length. Messages count rows from
  // 1, so keyRow 5 goes with "Index 6".
  int keyRow;
  std::vector<std::string> fragments;  // the input's name and its limit, as the message says them
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the same
// namespace as LimitCase. Without it a failing case would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
  return out << c.what;
}

// Takes the record by value and returns the changed copy, so it can wrap a call to Inputs directly
// inside a case. Rows not listed keep what the record already had.
InputsRecord WithKeyRows(InputsRecord inputs,
                         std::vector<std::pair<std::string, DuplicateKind>> rows) {
  // Row i of the list replaces key row i, and indexing adds no entries, so the list must not be
  // longer than keys. The longest one used here has six rows.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    inputs.keys[i] = {rows[i].first, rows[i].second};
  }
  return inputs;
}

// Holds no state of its own. Each case builds its own report, text and sink, so the cases can run
// in any order; the suites below only group them by the limit they reach.
class LimitsTest : public ::testing::TestWithParam<LimitCase> {};

// Runs one case twice against the same report and sink. The first attempt checks the text, the
// blamed input, the key row and the message; the second shows that a refusal leaves nothing behind
// that would change the next answer.
TEST_P(LimitsTest, RefusesTheTableAndLeavesTheTextAsItWas) {
  const LimitCase& c = GetParam();
  Report report(ReadInputs(c.inputs));
  // Starts from text that is already there, because an empty string could not show whether a
  // refusal clears or cuts what earlier tables wrote.
  std::string answer = kEarlierText;
  TextSink sink(answer, LineEnd::CrLf);
  const Status status = report.AddTable(sink);
  // Has to stop the test here, since the checks below read status.error(), which belongs to a
  // failed status only.
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(answer, kEarlierText);
  EXPECT_EQ(status.error().input, c.input);
  EXPECT_EQ(status.error().keyRow, c.keyRow);
  // Each fragment is searched for on its own, so their order and the words between them are free.
  // Where a whole sentence matters, the case gives it as a single fragment.
  for (const std::string& fragment : c.fragments) {
    EXPECT_THAT(status.error().message, HasSubstr(fragment));
  }
  // Tried again, the table fails alike: the refusal changed nothing.
  const Status again = report.AddTable(sink);
  // Stops for the same reason as above: the next line reads the error of this second attempt.
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message, status.error().message);
  EXPECT_EQ(answer, kEarlierText);
  EXPECT_EQ(report.tables(), 0);
}

// Counts must fit 32 signed bits after rounding. 1e999 is beyond a double, hence "too large to
// read", while 3E9 and 1e300 read well and only miss the range. Halves go to the even neighbour:
// 2147483647.5 becomes 2147483648, one past the limit, and -2147483649.5 becomes -2147483650. The
// message shows the typed text, so the user sees 2147483647.5 and not the rounded number; with
// words after the number it is put in quotes, without the leading blanks.
INSTANTIATE_TEST_SUITE_P(
    RecordCount, LimitsTest,
    ::testing::Values(
        LimitCase{
            "count too large to read",
            Inputs("1e999", "100"),
            Input::RecordCount,
            -1,
            {"Max Record Count (1e999) is too large to read", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"count too far below 0 to read",
                  Inputs("- 1e999", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (- 1e999) is too far below 0 to read",
                   "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"count one past 32 bits",
                  Inputs("2147483648", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (2147483648)", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"a count that rounds past 32 bits is shown as typed",
                  Inputs("2147483647.5", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (2147483647.5)", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"a count typed with an exponent is shown as typed",
                  Inputs("3E9", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (3E9)", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"a count with text after its number is quoted",
                  Inputs("  1e300 pages", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (\"1e300 pages\")", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"count one below 32 bits",
                  Inputs("-2147483649", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (-2147483649)", "-2,147,483,648 and 2,147,483,647"}},
        LimitCase{"a negative count at a tie rounds to the even one, below 32 bits",
                  Inputs("-2147483649.5", "100"),
                  Input::RecordCount,
                  -1,
                  {"Max Record Count (-2147483649.5)", "-2,147,483,648 and 2,147,483,647"}}));

// Record sizes must fit 16 signed bits after rounding. D marks an exponent as E does, so 1D999 is
// too large to read. 32767.5 lies halfway and goes to the even 32768, one too many, and &H10000 is
// 65536, also refused and shown in its hex form.
INSTANTIATE_TEST_SUITE_P(
    RecordSize, LimitsTest,
    ::testing::Values(LimitCase{"size too large to read",
                                Inputs("1000", "1D999"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size (1D999) is too large to read",
                                 "-32,768 and 32,767"}},
                      LimitCase{"size one past 16 bits",
                                Inputs("1000", "32768"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size (32768)", "-32,768 and 32,767"}},
                      LimitCase{"size that rounds past 16 bits",
                                Inputs("1000", "32767.5"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size (32767.5)", "-32,768 and 32,767"}},
                      LimitCase{"size one below 16 bits",
                                Inputs("1000", "-32769"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size (-32769)", "-32,768 and 32,767"}},
                      LimitCase{"hex size wider than 16 bits",
                                Inputs("1000", "&H10000"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size (&H10000)", "-32,768 and 32,767"}}));

// A key entry takes the key length plus 8 bytes, or plus 12 with duplicates, and may use 500 bytes
// of a 512-byte page: 492 + 8 and 488 + 12 just fit, 493 and 489 do not. The same bound holds
// below zero, where -508 + 8 is -500, and an entry of 0 bytes is refused because the page is
// divided by it. 40000 fails on reading and is shown as typed; 32767 reads well but 32767 + 8
// leaves 16 bits, and that message groups its digits.
INSTANTIATE_TEST_SUITE_P(
    KeyLength, LimitsTest,
    ::testing::Values(
        LimitCase{"key too large to read",
                  InputsWithKey("1000", "100", "1e999"),
                  Input::KeyLength,
                  0,
                  {"Index 1", "too large to read", "-32,768 and 32,767"}},
        LimitCase{"key past 16 bits",
                  InputsWithKey("1000", "100", "40000"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (40000)", "-32,768 and 32,767"}},
        LimitCase{"key past 2^53: quoted as typed, not as the double it reads as",
                  InputsWithKey("1000", "100", "9007199254740993"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (9007199254740993)", "-32,768 and 32,767"}},
        LimitCase{"key entry without duplicates too long for a page",
                  InputsWithKey("1000", "100", "493"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (493)", "512-byte key page", "without duplicates", "at most 492"}},
        LimitCase{"key entry with duplicates too long for a page",
                  InputsWithKey("1000", "100", "489", DuplicateKind::Linked),
                  Input::KeyLength,
                  0,
                  {"Index 1 (489)", "512-byte key page", "with duplicates", "at most 488"}},
        LimitCase{"second key row too long",
                  WithKeyRows(Inputs("1000", "100"),
                              {{"10", DuplicateKind::None}, {"493", DuplicateKind::None}}),
                  Input::KeyLength,
                  1,
                  {"Index 2 (493)", "at most 492"}},
        LimitCase{"sixth key row past 16 bits",
                  WithKeyRows(Inputs("1000", "100"), {{"10", DuplicateKind::None},
                                                      {"10", DuplicateKind::None},
                                                      {"10", DuplicateKind::None},
                                                      {"10", DuplicateKind::None},
                                                      {"10", DuplicateKind::None},
                                                      {"40000", DuplicateKind::None}}),
                  Input::KeyLength,
                  5,
                  {"Index 6 (40000)", "-32,768 and 32,767"}},
        LimitCase{"key entry arithmetic overflows 16 bits",
                  InputsWithKey("1000", "100", "32767"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (32,767)", "16-bit", "at most 492"}},
        LimitCase{"key entry of 0 bytes without duplicates",
                  InputsWithKey("1000", "100", "-8"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (-8)", "0 bytes", "8 bytes"}},
        LimitCase{"key entry of 0 bytes with duplicates",
                  InputsWithKey("1000", "100", "-12", DuplicateKind::Linked),
                  Input::KeyLength,
                  0,
                  {"Index 1 (-12)", "0 bytes", "12 bytes"}},
        LimitCase{"negative key entry too long for a page",
                  InputsWithKey("1000", "100", "-600"),
                  Input::KeyLength,
                  0,
                  {"Index 1 (-600)", "at least -508"}}));

// Data pages and key pages together must stay between -536,870,912 and 536,870,911. A slot is the
// record length plus 2 out of 506 bytes, so length 504 puts one record on a page and length 100
// puts 506 / 102 = 4. With 27 entries a key page, 1,656,630,236 records fill 414,157,559 data
// pages exactly and take 122,713,352 key pages, which sums to the upper limit; one more record
// starts another data page. The error blames whichever input drives the total out of range, and
// states the nearest value of that input that works.
INSTANTIATE_TEST_SUITE_P(
    Pages, LimitsTest,
    ::testing::Values(LimitCase{"one data page too many",
                                Inputs("536870912", "504"),
                                Input::RecordCount,
                                -1,
                                {"Max Record Count (536870912) needs more than 536,870,911 data "
                                 "and key pages at page size 512 and record length 504, the most "
                                 "a file can count; it can be at most 536,870,911."}},
                      // 4 records a data page and 27 entries a key page: c / 4 + 2c / 27 pages,
                      // 536,870,911 at 1,656,630,236 records and one more at the next.
                      LimitCase{"the largest count with a key",
                                InputsWithKey("2147483647", "100", "10"),
                                Input::RecordCount,
                                -1,
                                {"Max Record Count (2147483647) needs more than 536,870,911 data "
                                 "and key pages at page size 512 and record length 100, the most "
                                 "a file can count; with these keys it can be at most "
                                 "1,656,630,236."}},
                      LimitCase{"one data page too few",
                                Inputs("-536870913", "504"),
                                Input::RecordCount,
                                -1,
                                {"Max Record Count (-536870913) is too far below 0 at page "
                                 "size 512 and record length 504: there it must be at least "
                                 "-536,870,912."}},
                      // -1 record a page: the negative slot, not the count, makes the data
                      // pages negative.
                      LimitCase{"a negative record slot counts the pages below 0",
                                InputsWithKey("2000000000", "-500", "10"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size gives the record length -500, whose record "
                                 "slot of -498 bytes is too far below 0 for Max Record Count "
                                 "(2000000000) at page size 512: there the record length "
                                 "must be at least -170."}},
                      // -1 entry a key page: twice -2,000,000,000 key pages.
                      LimitCase{"a negative key entry counts the pages below 0",
                                InputsWithKey("2000000000", "100", "-400", DuplicateKind::Linked),
                                Input::KeyLength,
                                0,
                                {"The key length of Index 1 (-400) gives a key entry of -388 "
                                 "bytes, too far below 0 for Max Record Count (2000000000) "
                                 "at page size 512: there the key length must be at least -137."}},
                      // -1 entry a key page: -2c key pages, and c / 4 data pages, -1.75c in all,
                      // within 536,870,911 from -306,783,377 records on.
                      LimitCase{"the smallest count with -1 key entries per page",
                                InputsWithKey("-2147483648", "100", "-508"),
                                Input::RecordCount,
                                -1,
                                {"Max Record Count (-2147483648) needs more than 536,870,911 data "
                                 "and key pages at page size 512 and record length 100, the most "
                                 "a file can count; with these keys it must be at least "
                                 "-306,783,377."}}));

// A table covers five lengths, from the record size to the record size plus 4, and one bad column
// refuses it whole: size -3 fails through its second column, -2, whose slot is -2 + 2 = 0 bytes.
// With variable length and a duplicate flag the slot adds 14 bytes, so -14 gives 0 and -13 is the
// smallest size stated. For -600 the upper bound is -7, since its last column, -3, is the last
// length before -2.
INSTANTIATE_TEST_SUITE_P(
    EmptyRecordSlot, LimitsTest,
    ::testing::Values(LimitCase{"record length -2 gives a slot of 0 bytes",
                                Inputs("1000", "-2"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size gives the record length -2, which leaves "
                                 "no usable record slot at page size 512: a slot must take at "
                                 "least 1 byte and fit in the page; there Default Record Size "
                                 "must be at least -1."}},
                      LimitCase{"the second column has length -2",
                                Inputs("1000", "-3"),
                                Input::RecordSize,
                                -1,
                                {"Default Record Size", "record length -2", "page size 512"}},
                      // A duplicate flag without a key still adds its 8 bytes to the slot.
                      LimitCase{"a slot of 0 bytes with variable length and a duplicate flag",
                                WithKeyRows(Inputs("1000", "-14", RecordType::Variable),
                                            {{"0", DuplicateKind::Linked}}),
                                Input::RecordSize,
                                -1,
                                {"record length -14", "page size 512",
                                 "there Default Record Size must be at least -13."}},
                      // At least -506 bytes, a 512-byte page less its 6 bytes, and not 0:
                      // the lengths from -508 to -3.
                      LimitCase{"a slot too large in magnitude for a page",
                                Inputs("1000", "-600"),
                                Input::RecordSize,
                                -1,
                                {"record length -600", "page size 512",
                                 "there Default Record Size must lie between -508 and -7."}}));

// Inputs that the arithmetic refuses refuse the report once, when it opens: every table tried
// after is refused alike, and none is handed to the sink.
TEST(LimitsAtOpeningTest, RefusedInputsRefuseEveryTable) {
  Report report(ReadInputs(InputsWithKey("1e999", "100", "10")));
  // There is no estimate at all for refused inputs, so callers must test this pointer before using
  // it.
  EXPECT_EQ(report.estimate(), nullptr);
  std::string answer = kEarlierText;
  TextSink sink(answer, LineEnd::CrLf);
  // The second round shows that the stored refusal is given again, not used up by the first
  // attempt.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status status = report.AddTable(sink);
    ASSERT_FALSE(status.ok());
    // The size 100 and the key 10 are valid here, so the error has to name the count.
    EXPECT_THAT(status.error().message, HasSubstr("Max Record Count"));
    EXPECT_EQ(report.LengthOffset(), 0);
    EXPECT_EQ(report.tables(), 0);
    EXPECT_EQ(answer, kEarlierText);
  }
}

// A refused Next keeps the text, the lengths and the latest table, and is refused alike when
// tried again.
TEST(LimitsAtNextTest, LengthsThatOnlyNextReachesFailWithoutMovingOn) {
  // A record size of -7 gives the lengths -7 to -3 first, then -2 to 2 after Next: length -2
  // leaves a slot of 0 bytes.
  Report report(ReadInputs(Inputs("1000", "-7")));
  // Empty at first, unlike in the tests above, so that its size after the first table is the
  // length of that table.
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  // The refusal below only means something once a first table has been accepted and written.
  ASSERT_TRUE(report.AddTable(sink).ok());
  const std::string firstTable = answer;
  // The length of one table in bytes, CR LF line ends included. The last check of this test uses
  // the same number as the place where a second table begins.
  ASSERT_EQ(firstTable.size(), 825u);
  // A copy, not a reference, so that the comparison after each refused attempt is with the table
  // as it was before.
  const SizeTable latest = report.latestTable();
  // The first column has the record size itself, which confirms that the report starts at offset
  // 0.
  ASSERT_EQ(latest.RecordLength[0], -7);

  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status status = report.AddTable(sink);
    ASSERT_FALSE(status.ok());
    // The size typed, -7, is valid by itself; it is still the input blamed, because the lengths of
    // the second table derive from it.
    EXPECT_EQ(status.error().input, Input::RecordSize);
    // The size the message states is the smallest whose report holds these two tables: its
    // lengths, -1 to 8, pass the length -2 that leaves a slot of 0 bytes.
    EXPECT_THAT(status.error().message,
                HasSubstr("record length -2, which leaves no usable record slot at page size 512: "
                          "a slot must take at least 1 byte and fit in the page; there Default "
                          "Record Size must be at least -1."));
    // An accepted second table would have moved the offset on by 5, from length -7 to -2. It must
    // stay 0, or the next attempt would skip the bad lengths and succeed.
    EXPECT_EQ(report.LengthOffset(), 0);
    EXPECT_EQ(report.tables(), 1);
    EXPECT_EQ(answer, firstTable);
    ExpectSameTable(report.latestTable(), latest);
  }
  // With that size, the report of the same two tables goes through: its second table starts at
  // length 4. One below, its first table already holds the length -2.
  EXPECT_FALSE(test_support::ReportText(Inputs("1000", "-2"), 1).ok());
  // The lengths are -1 to 3 in the first table and 4 to 8 in the second. Their smallest slot is -1
  // + 2 = 1 byte, so no column is refused.
  const Result<std::string> text = test_support::ReportText(Inputs("1000", "-1"), 1);
  // Must stop on failure, since value() is read below; the message then tells which limit was met.
  ASSERT_TRUE(text.ok()) << text.error().message;
  const std::string secondHeader = "\r\nBlock          4    ";
  // Compares only the start of the second table. If the report held a single table of 825 bytes,
  // the part taken here would be empty and the check would fail.
  EXPECT_EQ(text.value().substr(825, secondHeader.size()), secondHeader);
}

}  // namespace
}  // namespace vandrel
