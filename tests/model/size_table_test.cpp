// The answer window's model state: the captured key rows, the record-length offset that Next
// moves on, and the computing pass that finds the best cells of a table.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/table/classic_cells.h"
#include "model/table/report_state.h"
#include "model/table/size_table.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::BuiltTable;
using test_support::Inputs;
using test_support::InputsWithKey;
using test_support::NextTable;

using Five = std::array<int64_t, kColumns>;
using FiveBest = std::array<std::optional<int64_t>, kColumns>;
// A column without a best cell, a table without a smallest file.
constexpr std::nullopt_t kNone = std::nullopt;

// The state of a report that has just loaded.
ReportState Loaded(const InputsRecord& inputs) {
  // Only the key rows are captured at this point; the length offset is 0 and no table has been
  // built.
  ReportState state;
  state.LoadKeys(inputs);
  return state;
}

// The expected result of the computing pass for the table reached after `nexts` uses of Next. A
// column where nothing qualifies has an empty BestSize and a BestSpare of 0, so that 0 says
// nothing without looking at BestSize.
struct BestCase {
  const char* what;
  InputsRecord inputs;
  int nexts;
  Five RecordLength;
  FiveBest BestSize;
  Five BestSpare;
  std::optional<int64_t> MinimumSize;
};

std::ostream& operator<<(std::ostream& out, const BestCase& c) {
  return out << c.what;
}

class BestCellsTest : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestCellsTest, FindsTheBestCellOfEachLengthAndTheSmallestFile) {
  const BestCase& c = GetParam();
  // Runs the same steps as the window: load, the first table, then one more table for each Next.
  // Only the last table comes back.
  const SizeTable table = BuiltTable(c.inputs, c.nexts);
  EXPECT_EQ(table.RecordLength, c.RecordLength);
  EXPECT_EQ(table.BestSize, c.BestSize);
  EXPECT_EQ(table.BestSpare, c.BestSpare);
  // The minimum is taken over the columns that have a best cell. With 148992 once and 156672 four
  // times it is 148992; with no best cell at all it is empty, not 0.
  EXPECT_EQ(table.MinimumSize, c.MinimumSize);
}

// The lengths follow from size, offset and column: size 1 after 200 uses of Next starts at 1 + 200
// * 5 = 1001. The spare bytes tell how far a length can grow in the same file: 101 has 6, 102 has
// 5, and so on to 104 with 3, which all lead to 107. For size -505 the same sum leads to -508, so
// negative spare bytes must not be raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, BestCellsTest,
    ::testing::Values(BestCase{"1000 records of 100 bytes, one 10-byte key",
                               InputsWithKey("1000", "100", "10"),
                               0,
                               {100, 101, 102, 103, 104},
                               {148992, 156672, 156672, 156672, 156672},
                               {0, 6, 5, 4, 3},
                               148992},
                      BestCase{"the same after one Next",
                               InputsWithKey("1000", "100", "10"),
                               1,
                               {105, 106, 107, 108, 109},
                               {156672, 156672, 156672, 157696, 157696},
                               {2, 1, 0, 3, 2},
                               156672},
                      BestCase{"record size 0: column 1 never fits",
                               InputsWithKey("1000", "0", "10"),
                               0,
                               {0, 1, 2, 3, 4},
                               {kNone, 45056, 46080, 47104, 48128},
                               {0, 0, 0, 0, 0},
                               45056},
                      BestCase{"all fields empty, as at the hidden load",
                               Inputs("", ""),
                               0,
                               {0, 1, 2, 3, 4},
                               {kNone, 2560, 2560, 2560, 2560},
                               {0, 0, 0, 0, 0},
                               2560},
                      BestCase{"2000 records of 1 byte: page sizes 512 and 1024 tie",
                               InputsWithKey("2000", "1", "10"),
                               0,
                               {1, 2, 3, 4, 5},
                               {86016, 88064, 90112, 92160, 94208},
                               {0, 0, 0, 0, 0},
                               86016},
                      BestCase{
                          "2,000,000 records of 3000 bytes: every file is too large to be best",
                          InputsWithKey("2000000", "3000", "10"),
                          0,
                          {3000, 3001, 3002, 3003, 3004},
                          {kNone, kNone, kNone, kNone, kNone},
                          {0, 0, 0, 0, 0},
                          kNone},
                      BestCase{"record size -505, no records: negative spare bytes are best",
                               Inputs("0", "-505"),
                               0,
                               {-505, -504, -503, -502, -501},
                               {2560, 2560, 2560, 2560, 2560},
                               {-3, -4, -5, -6, -7},
                               2560},
                      BestCase{"record size 1 after 200 uses of Next",
                               InputsWithKey("1000", "1", "10"),
                               200,
                               {1001, 1002, 1003, 1004, 1005},
                               {1068032, 1068032, 1068032, 1068032, 1068032},
                               {15, 14, 13, 12, 11},
                               1068032}));

// The expected numbers have the widths of the table's fields, 32 bits for the count and 16 bits
// for the size, so the cases at the upper limits fill them completely.
struct FieldCase {
  std::string count;
  std::string size;
  int32_t RecordCount;
  int16_t RecordSize;
};

std::ostream& operator<<(std::ostream& out, const FieldCase& c) {
  // The quotes make an empty text or a blank inside the text visible in a failure message.
  return out << "count \"" << c.count << "\" size \"" << c.size << "\"";
}

class RecordFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFieldsTest, ReadsAndRoundsTheRecordFields) {
  const FieldCase& c = GetParam();
  const InputsRecord inputs = Inputs(c.count, c.size);
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.RecordCount, c.RecordCount);
  EXPECT_EQ(table.RecordSize, c.RecordSize);
  // No Next has been used, so the first column is the record size itself and the last one is 4
  // more.
  EXPECT_EQ(table.RecordLength[0], c.RecordSize);
  // The sum is computed as int: for 32767 it is 32771, which an int16_t could not hold but
  // RecordLength does.
  EXPECT_EQ(table.RecordLength[4], c.RecordSize + 4);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0. Blanks between
// digits are skipped, text behind a number is ignored, and text without a number counts as 0.
// &HFFFF is read as a 16-bit pattern and so means -1. The last case is rounded before it is
// stored, so a fraction above the largest value still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFieldsTest,
    ::testing::Values(FieldCase{"2.5", "100.5", 2, 100}, FieldCase{"3.5", "101.5", 4, 102},
                      FieldCase{"1 000", "1e2", 1000, 100}, FieldCase{"&H10", "&HFFFF", 16, -1},
                      FieldCase{"", "", 0, 0}, FieldCase{"abc", "12abc", 0, 12},
                      FieldCase{"-2.5", "-0.5", -2, 0},
                      FieldCase{"2147483647.4", "32767.4", 2147483647, 32767}));

struct TypeCase {
  std::string type;
  int VariableExtra;
};

std::ostream& operator<<(std::ostream& out, const TypeCase& c) {
  return out << "type \"" << c.type << "\"";
}

class RecordTypeTest : public ::testing::TestWithParam<TypeCase> {};

// The comparison is by exact text, case and blanks included. Whatever differs from "Fixed", even
// the empty string, is treated as variable length and costs 4 bytes.
TEST_P(RecordTypeTest, OnlyFixedExactlyMeansFixedLength) {
  const TypeCase& c = GetParam();
  const InputsRecord inputs = Inputs("1000", "100", c.type);
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.VariableExtra, c.VariableExtra);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTypeTest,
                         ::testing::Values(TypeCase{"Fixed", 0}, TypeCase{"fixed", 4},
                                           TypeCase{"FIXED", 4}, TypeCase{"Fixed ", 4},
                                           TypeCase{" Fixed", 4}, TypeCase{"Variable", 4},
                                           TypeCase{"", 4}));

TEST(VariableExtraTest, VariableLengthAddsFourBytesToEverySlot) {
  InputsRecord inputs = InputsWithKey("1000", "100", "10");
  // Lower case on purpose: it is enough to make the records variable.
  inputs.recordType = "fixed";
  const TableRow row = BuiltTable(inputs).rows[0];
  const SizeCell& cell = row.cells[0];
  // The slot is 4 bytes larger than the 102 of fixed length. Four records still fit the page, so
  // the file keeps its 169984 bytes and the 4 bytes come out of the spare ones, 24 - 4 = 20.
  EXPECT_EQ(cell.SlotSize, 106);
  EXPECT_EQ(cell.RecordsPerPage, 4);
  EXPECT_EQ(cell.FileSize, 169984);
  EXPECT_EQ(cell.SpareBytes, 20);
}

// One key row per case: what LoadKeys counts, and the key pages at page size 512 that the first
// KeyCount rows give for 1000 records.
struct KeyRowsCase {
  // KeyCount and the pages are listed separately because they can disagree about which rows
  // matter: the count looks at the filled rows, the pages at the first KeyCount rows.
  const char* what;
  // Length text and duplicates text of each row. The index goes straight into inputs.keys, so a
  // case must not have more rows than that array.
  std::vector<std::pair<std::string, std::string>> rows;  // rows 0, 1, ... (the rest empty)
  int KeyCount;
  int DuplicateKeyCount;
  int64_t IndexPagesAt512;
};

std::ostream& operator<<(std::ostream& out, const KeyRowsCase& c) {
  return out << c.what;
}

class KeyRowsTest : public ::testing::TestWithParam<KeyRowsCase> {};

TEST_P(KeyRowsTest, CountsKeysAndUsesTheFirstKeyCountRows) {
  const KeyRowsCase& c = GetParam();
  InputsRecord inputs = Inputs("1000", "100");
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    inputs.keys[i] = {c.rows[i].first, c.rows[i].second};
  }
  // This state serves the counts only; BuiltTable below loads the same inputs again into a state
  // of its own.
  const ReportState state = Loaded(inputs);
  EXPECT_EQ(state.keys().KeyCount, c.KeyCount);
  EXPECT_EQ(state.keys().DuplicateKeyCount, c.DuplicateKeyCount);
  const TableRow row = BuiltTable(inputs).rows[0];
  EXPECT_EQ(row.IndexPages, c.IndexPagesAt512);
}

// A row counts when its length is not 0, and 0.4 counts although it is used as 0. With only row 2
// filled, KeyCount is 1 and row 0, of length 0, is the key: 34 pages instead of the 76 for length
// 10. The unreadable row 9 raises the count to 2, so rows 0 and 1 are used: 76 + 34 = 110.
// Duplicates are counted from the exact text "Yes", whatever the length, which is why a row of
// length 0 can give no key but one duplicate.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRowsTest,
    ::testing::Values(
        KeyRowsCase{"one 10-byte key", {{"10", "No"}}, 1, 0, 76},
        KeyRowsCase{"one 10-byte key with duplicates", {{"10", "Yes"}}, 1, 1, 92},
        KeyRowsCase{"\"yes\" in lower case is no duplicate", {{"10", "yes"}}, 1, 0, 76},
        KeyRowsCase{"\"YES\" is no duplicate", {{"10", "YES"}}, 1, 0, 76},
        KeyRowsCase{"\"Yes \" is no duplicate", {{"10", "Yes "}}, 1, 0, 76},
        KeyRowsCase{"no key at all", {}, 0, 0, 0},
        KeyRowsCase{"row 0 of length 0, row 1 of 10: row 0 is the key",
                    {{"0", "No"}, {"10", "No"}},
                    1,
                    0,
                    34},
        KeyRowsCase{"only row 2 filled in: row 0 is the key",
                    {{"", "No"}, {"", "No"}, {"10", "No"}},
                    1,
                    0,
                    34},
        KeyRowsCase{"length 0 with duplicates: no key, 8 bytes per slot", {{"0", "Yes"}}, 0, 1, 0},
        KeyRowsCase{"length 0.4 counts and is used as 0", {{"0.4", "No"}}, 1, 0, 34},
        KeyRowsCase{"length -0 does not count", {{"-0", "No"}}, 0, 0, 0},
        KeyRowsCase{"length without a number does not count", {{"abc", "No"}}, 0, 0, 0},
        KeyRowsCase{"length 10.5 is used as 10", {{"10.5", "No"}}, 1, 0, 76},
        KeyRowsCase{"length 11.5 is used as 12", {{"11.5", "No"}}, 1, 0, 80},
        KeyRowsCase{"length &H0A", {{"&H0A", "No"}}, 1, 0, 76},
        KeyRowsCase{"two keys, one with duplicates", {{"10", "No"}, {"10", "Yes"}}, 2, 1, 168},
        KeyRowsCase{"an unreadable row 9 counts; the keys are rows 0 and 1",
                    {{"10", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"", "No"},
                     {"1e999", "No"}},
                    2,
                    0,
                    110}));

TEST(KeyCaptureTest, KeepsTheFractionOfTheLength) {
  const ReportState state = Loaded(InputsWithKey("1000", "100", "10.5", "Yes"));
  // KeyLength holds optionals; the check comes first because reading an empty one in the next line
  // is undefined.
  ASSERT_TRUE(state.keys().KeyLength[0].has_value());
  // Rounding happens when the length is used, not when it is captured. A test for "not 0" on a
  // rounded value would lose rows such as 0.4.
  EXPECT_EQ(*state.keys().KeyLength[0], 10.5);
  EXPECT_EQ(state.keys().KeyDuplicates[0], 1);
  EXPECT_EQ(state.keys().KeyDuplicates[1], 0);
}

TEST(KeyPagesTest, KeyPagesOfEveryPageSize) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "10");
  const SizeTable table = BuiltTable(inputs);
  // Whole pages for each page size. They fall more slowly than the pages grow: 76 pages of 512 are
  // 38912 bytes, 10 pages of 4096 are 40960.
  const std::array<int64_t, kPageSizes> expected{76, 36, 24, 18, 16, 12, 12, 10};
  for (int row = 0; row < kPageSizes; ++row) {
    const TableRow& computed = table.rows[row];
    EXPECT_EQ(computed.PageSize, 512 * (row + 1));
    EXPECT_EQ(computed.IndexPages, expected[row]) << "row " << row;
  }
}

TEST(KeyPagesTest, NoKeyGivesNoKeyPagesAtAnyPageSize) {
  const InputsRecord inputs = Inputs("1000", "100");
  const SizeTable table = BuiltTable(inputs);
  for (int row = 0; row < kPageSizes; ++row) {
    const TableRow& computed = table.rows[row];
    EXPECT_EQ(computed.IndexPages, 0) << "row " << row;
  }
}

// The flag is counted although the row's length of 0 makes it no key. So there are no key pages,
// but each slot still grows by 8 bytes, from 102 to 110.
TEST(KeyPagesTest, DuplicateFlagOfAnEmptyRowStillWidensEverySlot) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "0", "Yes");
  const TableRow row = BuiltTable(inputs).rows[0];
  const SizeCell& cell = row.cells[0];
  EXPECT_EQ(cell.SlotSize, 110);
  EXPECT_EQ(cell.RecordsPerPage, 4);
  // 1000 records at 4 per page need 250 data pages, and the other pages of the file make up the
  // remaining 5. 255 * 512 = 130560.
  EXPECT_EQ(cell.TotalPages, 255);
  EXPECT_EQ(cell.FileSize, 130560);
  // Against the 24 spare bytes of the same length without the flag, the 8 bytes of the duplicate
  // are missing.
  EXPECT_EQ(cell.SpareBytes, 16);
}

TEST(AllEmptyTest, EveryCellOfLengthOneToFourHasFivePages) {
  const InputsRecord inputs = Inputs("", "");
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.RecordCount, 0);
  EXPECT_EQ(Loaded(inputs).keys().KeyCount, 0);
  for (int row = 0; row < kPageSizes; ++row) {
    const TableRow& computed = table.rows[row];
    // Column 0 has length 0, which fits at no page size; the loop below therefore starts at column
    // 1.
    EXPECT_FALSE(computed.cells[0].fits) << "row " << row;
    for (int j = 1; j < kColumns; ++j) {
      const SizeCell& cell = computed.cells[j];
      EXPECT_EQ(cell.DataPages, 0);
      EXPECT_EQ(cell.AllocationPages, 2);
      EXPECT_EQ(cell.TotalPages, 5);
      // Even without records the file has five pages, so its size grows with the page size alone:
      // 5 * 512 = 2560 for row 0 and 5 * 4096 = 20480 for row 7.
      EXPECT_EQ(cell.FileSize, 2560 * (row + 1)) << "row " << row << " column " << j;
      EXPECT_EQ(cell.SpareBytes, 0);
    }
  }
}

TEST(CaptureTest, KeyRowsAreCapturedOnlyByLoadKeys) {
  InputsRecord inputs = InputsWithKey("1000", "100", "10");
  ReportState state;
  state.LoadKeys(inputs);
  // Changed after the capture. Were the rows read again for the table, both would count and
  // KeyCount would be 2.
  inputs.keys[0] = {"493", "Yes"};
  inputs.keys[1] = {"20", "Yes"};
  const SizeTable table = NextTable(state, inputs);
  EXPECT_EQ(state.keys().KeyCount, 1);
  EXPECT_EQ(state.keys().DuplicateKeyCount, 0);
  // The same best sizes as for the untouched 10-byte key, so the table was computed from the
  // captured rows.
  EXPECT_EQ(table.BestSize, (FiveBest{148992, 156672, 156672, 156672, 156672}));
  EXPECT_EQ(table.BestSpare, (Five{0, 6, 5, 4, 3}));
  // The second table on this state is the one after one Next, and it still uses the captured key.
  EXPECT_EQ(NextTable(state, inputs).BestSpare, (Five{2, 1, 0, 3, 2}));
}

TEST(CaptureTest, RecordFieldsAreReadAnewForEveryTable) {
  InputsRecord inputs = InputsWithKey("1000", "100", "10");
  ReportState state;
  state.LoadKeys(inputs);
  EXPECT_EQ(NextTable(state, inputs).RecordLength, (Five{100, 101, 102, 103, 104}));
  inputs.recordCount = "2000";
  inputs.recordSize = "1";
  // New count and size take effect at once, but the offset is kept: the second table starts at 1 +
  // 5 = 6, not at 1.
  const SizeTable ties = NextTable(state, inputs);
  EXPECT_EQ(ties.RecordLength, (Five{6, 7, 8, 9, 10}));
  EXPECT_EQ(ties.BestSize, (FiveBest{96256, 98304, 100352, 102400, 104448}));
  EXPECT_EQ(ties.MinimumSize, 96256);
  inputs.recordType = "Variable";
  // The type is read again as well; the earlier tables were built with the type that Inputs fills
  // in.
  EXPECT_EQ(NextTable(state, inputs).VariableExtra, 4);
}

TEST(LifecycleTest, LoadKeysResetsTheState) {
  const InputsRecord first = InputsWithKey("1000", "100", "10", "Yes");
  ReportState state;
  state.LoadKeys(first);
  // Loading alone does not move the offset, so the first table starts at the record size.
  EXPECT_EQ(state.LengthOffset(), 0);
  EXPECT_EQ(NextTable(state, first).RecordLength, (Five{100, 101, 102, 103, 104}));
  // Called only for its effect on the state; this table covers lengths 105 to 109.
  NextTable(state, first);
  EXPECT_EQ(NextTable(state, first).RecordLength, (Five{110, 111, 112, 113, 114}));
  // The offset belongs to the table just built and not to the next one: three tables have been
  // built, and it is 10.
  EXPECT_EQ(state.LengthOffset(), 10);

  InputsRecord second = Inputs("1000", "100");
  // Only row 3 is filled, so whatever remains of the first load in row 0 would show up below.
  second.keys[3] = {"20", "No"};
  state.LoadKeys(second);
  EXPECT_EQ(state.LengthOffset(), 0);
  EXPECT_EQ(state.keys().KeyCount, 1);
  EXPECT_EQ(state.keys().DuplicateKeyCount, 0);
  // An empty length field is captured as the number 0, not as an empty optional, and the 10 of the
  // first load is gone.
  EXPECT_EQ(state.keys().KeyLength[0], 0.0);
  EXPECT_EQ(state.keys().KeyLength[3], 20);
  // The first table after a load is again the one at offset 0, however often Next was used before.
  EXPECT_EQ(NextTable(state, second).RecordLength, (Five{100, 101, 102, 103, 104}));
}

TEST(LifecycleTest, NextMovesTheLengthsOnByFiveAndAppendsOneTable) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "10");
  ReportState state;
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  state.LoadKeys(inputs);
  ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
  // The first BuildTable leaves the offset at 0; from the second call on, each one adds 5 before
  // it computes its lengths.
  EXPECT_EQ(state.LengthOffset(), 0);
  EXPECT_EQ(answer.size(), 825u);
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(state.BuildTable(inputs, sink).ok());
    EXPECT_EQ(state.LengthOffset(), 5 * n);
    EXPECT_EQ(answer.size(), 825u * (n + 1));
  }
  // The fifth table on this state, so its offset is 20.
  EXPECT_EQ(NextTable(state, inputs).RecordLength, (Five{120, 121, 122, 123, 124}));
}

// A refused table leaves the report where it was: the same table can be tried again.
TEST(LifecycleTest, ARefusedTableKeepsTheLengths) {
  InputsRecord inputs = InputsWithKey("1000", "100", "10");
  ReportState state;
  state.LoadKeys(inputs);
  NextTable(state, inputs);
  // Above 2147483647, the largest record count the table's 32-bit field can hold, so the table is
  // refused.
  inputs.recordCount = "3e9";
  test_support::LatestTable latest;
  EXPECT_FALSE(state.BuildTable(inputs, latest).ok());
  // The error comes before anything is handed to the sink; a report never receives part of a
  // refused table.
  EXPECT_EQ(latest.tables, 0);
  // Still the offset of the first table. If it were moved on before the inputs are checked, it
  // would be 5 here.
  EXPECT_EQ(state.LengthOffset(), 0);
  inputs.recordCount = "1000";
  // With the count corrected, the lengths are those the refused table would have had. A lost step
  // would give 110 to 114.
  EXPECT_EQ(NextTable(state, inputs).RecordLength, (Five{105, 106, 107, 108, 109}));
}

}  // namespace
}  // namespace vandrel
