// A classic report: its fields read and rounded, the key rows captured when it opens, the
// record-length offset that Next moves on, and the computing pass that finds the best cells of a
// table.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/classic_estimate.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "model/text/report_writer.h"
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

// The key rows as a classic report captures them when it opens.
CapturedKeys Captured(const InputsRecord& inputs) {
  // No Report is built here, so a test can look at the captured rows apart from any table.
  return CaptureClassicKeys(ReadInputs(inputs));
}

// The key rows that a classic report captured when it opened; nothing when it was refused.
const CapturedKeys* KeysOf(const Report& report) {
  // The estimate is null when the report was refused, and dynamic_cast gives null for a null
  // pointer as well as for an estimate of another type, so the one test below covers both. The
  // pointer returned leads into the report's own estimate, so the report has to outlive it.
  const auto* classic = dynamic_cast<const ClassicEstimate*>(report.estimate().get());
  return classic != nullptr ? &classic->keys() : nullptr;
}

// One report and the one table of it that is checked: nexts counts the tables passed over before
// it, so 0 means the first table. The arrays have one entry per column, that is, per record
// length.
struct BestCase {
  const char* what;
  InputsRecord inputs;
  int nexts;
  // Consecutive lengths, starting at the record size plus 5 for each Next: record size 1 after 200
  // uses starts at 1 + 200 * 5 = 1001.
  Five RecordLength;
  FiveBest BestSize;
  // A column without a best cell is expected to have 0 here, so a 0 alone does not tell whether a
  // cell was found; BestSize does.
  Five BestSpare;
  // In the cases below this is the smallest entry of BestSize, and it is empty only when all five
  // entries are.
  std::optional<int64_t> MinimumSize;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BestCase& c) {
  return out << c.what;
}

class BestCellsTest : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestCellsTest, FindsTheBestCellOfEachLengthAndTheSmallestFile) {
  const BestCase& c = GetParam();
  // BuiltTable opens a new report and builds nexts + 1 tables, keeping the last, so no case
  // depends on the tables of another.
  const SizeTable table = BuiltTable(c.inputs, c.nexts);
  EXPECT_EQ(table.RecordLength, c.RecordLength);
  EXPECT_EQ(table.BestSize, c.BestSize);
  EXPECT_EQ(table.BestSpare, c.BestSpare);
  EXPECT_EQ(table.MinimumSize, c.MinimumSize);
}

// The cases cover both ends of the search. With 2000 records of 1 byte, 86016 bytes is 168 pages
// of 512 and also 84 pages of 1024, so two rows reach the same best size. With 2,000,000 records
// of 3000 bytes no cell qualifies, so the sizes and the minimum stay empty instead of holding some
// large number.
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

// The two fields as typed and the numbers they must become. The count is held in 32 bits and the
// size in 16, which is why the last case goes to the top of each range.
struct FieldCase {
  std::string count;
  std::string size;
  int32_t RecordCount;
  int16_t RecordSize;
};

std::ostream& operator<<(std::ostream& out, const FieldCase& c) {
  return out << "count \"" << c.count << "\" size \"" << c.size << "\"";
}

class RecordFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(RecordFieldsTest, ReadsAndRoundsTheRecordFields) {
  const FieldCase& c = GetParam();
  const InputsRecord inputs = Inputs(c.count, c.size);
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.RecordCount, c.RecordCount);
  EXPECT_EQ(table.RecordSize, c.RecordSize);
  // On a first table the offset is 0, so column 0 has the record size itself and column 4 has four
  // more.
  EXPECT_EQ(table.RecordLength[0], c.RecordSize);
  // The sum is done in int and compared with a 64-bit length, so for record size 32767 the last
  // column has to be 32771, not a value wrapped to 16 bits.
  EXPECT_EQ(table.RecordLength[4], c.RecordSize + 4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFieldsTest,
    ::testing::Values(FieldCase{"2.5", "100.5", 2, 100}, FieldCase{"3.5", "101.5", 4, 102},
                      FieldCase{"1 000", "1e2", 1000, 100}, FieldCase{"&H10", "&HFFFF", 16, -1},
                      FieldCase{"", "", 0, 0}, FieldCase{"abc", "12abc", 0, 12},
                      FieldCase{"-2.5", "-0.5", -2, 0},
                      FieldCase{"2147483647.4", "32767.4", 2147483647, 32767}));

struct TypeCase {
  RecordType type;
  int VariableExtra;
};

std::ostream& operator<<(std::ostream& out, const TypeCase& c) {
  return out << (c.type == RecordType::Fixed ? "fixed" : "variable");
}

class RecordTypeTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(RecordTypeTest, OnlyVariableLengthAddsBytes) {
  const TypeCase& c = GetParam();
  const InputsRecord inputs = Inputs("1000", "100", c.type);
  // No key row is filled in, so the record type is the only thing that differs between the two
  // cases.
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.VariableExtra, c.VariableExtra);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTypeTest,
                         ::testing::Values(TypeCase{RecordType::Fixed, 0},
                                           TypeCase{RecordType::Variable, 4}));

TEST(VariableExtraTest, VariableLengthAddsFourBytesToEverySlot) {
  InputsRecord inputs = InputsWithKey("1000", "100", "10");
  inputs.recordType = RecordType::Variable;
  // The row is copied because the table is a temporary that ends with this statement; a reference
  // into it would dangle. The cell below may be a reference, since it points into the copy.
  const TableRow row = BuiltTable(inputs).rows[0];
  const SizeCell& cell = row.cells[0];
  // Of the 106 bytes, 100 are the record and 4 the variable-length extra, which leaves 2 that a
  // fixed-length slot has too.
  EXPECT_EQ(cell.SlotSize, 106);
  EXPECT_EQ(cell.RecordsPerPage, 4);
  // This is 332 pages of 512 bytes.
  EXPECT_EQ(cell.FileSize, 169984);
  EXPECT_EQ(cell.SpareBytes, 20);
}

// One key row per case: what the report counts when it opens, and the key pages at page size
// 512 that the first KeyCount rows give for 1000 records.
struct KeyRowsCase {
  const char* what;
  std::vector<std::pair<std::string, DuplicateKind>> rows;  // rows 0, 1, ... (the rest empty)
  // Rows that count, wherever they stand. The key pages then use the rows from 0 up to this
  // number, which need not be the rows that were counted.
  int KeyCount;
  // Rows with linked duplicates. A row can be counted here without being counted in KeyCount, as
  // the case of length 0 with duplicates shows.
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
  // Rows beyond the ones listed keep the empty text and the lack of duplicates that Inputs gave
  // them.
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    inputs.keys[i] = {c.rows[i].first, c.rows[i].second};
  }
  // No table is asked of this report: the key rows have to be there as soon as it is constructed.
  const Report report(ReadInputs(inputs));
  const CapturedKeys* keys = KeysOf(report);
  // A refused report would give null here, and the checks below dereference it, so the test has to
  // stop.
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->KeyCount, c.KeyCount);
  EXPECT_EQ(keys->DuplicateKeyCount, c.DuplicateKeyCount);
  EXPECT_EQ(report.estimate()->inputs().KeyCount, c.KeyCount);
  // A second report of the same inputs builds the table; its row 0 is the page size of 512.
  const TableRow row = BuiltTable(inputs).rows[0];
  EXPECT_EQ(row.IndexPages, c.IndexPagesAt512);
}

constexpr DuplicateKind kNo = DuplicateKind::None;
constexpr DuplicateKind kLinked = DuplicateKind::Linked;

// The page counts add up row by row. Two 10-byte keys, the second with duplicates, give 76 + 92 =
// 168. With rows 0 and 9 counted, KeyCount is 2, so rows 0 and 1 are used: 76 for the 10 bytes and
// 34 for the empty row, 110 in all. A length of 0.4 is not 0 and so counts, though it is used as 0
// and gives the same 34 pages as an empty row.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRowsTest,
    ::testing::Values(
        KeyRowsCase{"one 10-byte key", {{"10", kNo}}, 1, 0, 76},
        KeyRowsCase{"one 10-byte key with duplicates", {{"10", kLinked}}, 1, 1, 92},
        // The classic estimate knows only linked duplicates.
        KeyRowsCase{"repeating duplicates are none", {{"10", DuplicateKind::Repeating}}, 1, 0, 76},
        KeyRowsCase{"no key at all", {}, 0, 0, 0},
        KeyRowsCase{"row 0 of length 0, row 1 of 10: row 0 is the key",
                    {{"0", kNo}, {"10", kNo}},
                    1,
                    0,
                    34},
        KeyRowsCase{"only row 2 filled in: row 0 is the key",
                    {{"", kNo}, {"", kNo}, {"10", kNo}},
                    1,
                    0,
                    34},
        KeyRowsCase{
            "length 0 with duplicates: no key, 8 bytes per slot", {{"0", kLinked}}, 0, 1, 0},
        KeyRowsCase{"length 0.4 counts and is used as 0", {{"0.4", kNo}}, 1, 0, 34},
        KeyRowsCase{"length -0 does not count", {{"-0", kNo}}, 0, 0, 0},
        KeyRowsCase{"length without a number does not count", {{"abc", kNo}}, 0, 0, 0},
        KeyRowsCase{"length 10.5 is used as 10", {{"10.5", kNo}}, 1, 0, 76},
        KeyRowsCase{"length 11.5 is used as 12", {{"11.5", kNo}}, 1, 0, 80},
        KeyRowsCase{"length &H0A", {{"&H0A", kNo}}, 1, 0, 76},
        KeyRowsCase{"two keys, one with duplicates", {{"10", kNo}, {"10", kLinked}}, 2, 1, 168},
        KeyRowsCase{"an unreadable row 9 counts; the keys are rows 0 and 1",
                    {{"10", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"", kNo},
                     {"1e999", kNo}},
                    2,
                    0,
                    110}));

// Rounding belongs to the use of a length, not to its capture: 10.5 is used as 10 for the key
// pages but has to be stored whole.
TEST(KeyCaptureTest, KeepsTheFractionOfTheLength) {
  const CapturedKeys keys = Captured(InputsWithKey("1000", "100", "10.5", kLinked));
  ASSERT_TRUE(keys.KeyLength[0].has_value());
  // An exact comparison is right here because 10.5 has an exact binary form.
  EXPECT_EQ(*keys.KeyLength[0], 10.5);
  EXPECT_EQ(keys.KeyDuplicates[0], 1);
  EXPECT_EQ(keys.KeyDuplicates[1], 0);
}

TEST(KeyPagesTest, KeyPagesOfEveryPageSize) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "10");
  const SizeTable table = BuiltTable(inputs);
  // One entry per page size. The pages get fewer as they grow: 76 pages of 512 bytes are 38912
  // bytes, 36 pages of 1024 are 36864.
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

// KeyCount is 0 here, yet the flag alone adds 8 bytes: 110 against the 102 that a 100-byte
// fixed-length slot takes otherwise.
TEST(KeyPagesTest, DuplicateFlagOfAnEmptyRowStillWidensEverySlot) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "0", kLinked);
  const TableRow row = BuiltTable(inputs).rows[0];
  const SizeCell& cell = row.cells[0];
  EXPECT_EQ(cell.SlotSize, 110);
  EXPECT_EQ(cell.RecordsPerPage, 4);
  EXPECT_EQ(cell.TotalPages, 255);
  // 255 pages of 512 bytes.
  EXPECT_EQ(cell.FileSize, 130560);
  EXPECT_EQ(cell.SpareBytes, 16);
}

TEST(AllEmptyTest, EveryCellOfLengthOneToFourHasFivePages) {
  const InputsRecord inputs = Inputs("", "");
  const SizeTable table = BuiltTable(inputs);
  EXPECT_EQ(table.RecordCount, 0);
  EXPECT_EQ(Captured(inputs).KeyCount, 0);
  for (int row = 0; row < kPageSizes; ++row) {
    const TableRow& computed = table.rows[row];
    // Column 0 has length 0, which fits no page size, so the loop below starts at column 1.
    EXPECT_FALSE(computed.cells[0].fits) << "row " << row;
    for (int j = 1; j < kColumns; ++j) {
      const SizeCell& cell = computed.cells[j];
      EXPECT_EQ(cell.DataPages, 0);
      EXPECT_EQ(cell.AllocationPages, 2);
      // No data pages and 2 allocation pages leave 3 pages that a file has even without records or
      // keys.
      EXPECT_EQ(cell.TotalPages, 5);
      // Five pages of 512 * (row + 1) bytes, so row 0 has the smallest file, the 2560 bytes that
      // the best cells of empty fields have.
      EXPECT_EQ(cell.FileSize, 2560 * (row + 1)) << "row " << row << " column " << j;
      EXPECT_EQ(cell.SpareBytes, 0);
    }
  }
}

// Every table of a report, first or after Next, has the key rows and the record fields of its
// opening: 2,000 records of 1 byte and one key of 10 bytes, the table of ties and the one after.
TEST(OpeningTest, EveryTableIsBuiltFromTheInputsOfTheOpening) {
  Report report(ReadInputs(InputsWithKey("2000", "1", "10")));
  // NextTable changes the report: each call builds one more table, so the order of the two calls
  // matters.
  const SizeTable first = NextTable(report);
  EXPECT_EQ(first.RecordCount, 2000);
  EXPECT_EQ(first.RecordLength, (Five{1, 2, 3, 4, 5}));
  EXPECT_EQ(first.BestSize, (FiveBest{86016, 88064, 90112, 92160, 94208}));
  const SizeTable second = NextTable(report);
  EXPECT_EQ(second.RecordCount, 2000);
  EXPECT_EQ(second.RecordSize, 1);
  EXPECT_EQ(second.VariableExtra, 0);
  // Five columns further on, so the lengths follow the first table's without a gap or a repeat.
  EXPECT_EQ(second.RecordLength, (Five{6, 7, 8, 9, 10}));
  EXPECT_EQ(second.BestSize, (FiveBest{96256, 98304, 100352, 102400, 104448}));
  EXPECT_EQ(second.MinimumSize, 96256);
  const CapturedKeys* keys = KeysOf(report);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->KeyCount, 1);
  EXPECT_EQ(keys->DuplicateKeyCount, 0);

  // Variable-length records, in every table of their report.
  InputsRecord variable = InputsWithKey("2000", "1", "10");
  variable.recordType = RecordType::Variable;
  Report other(ReadInputs(variable));
  // Three tables, so that the extra bytes are checked on the first one and after a Next.
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(NextTable(other).VariableExtra, 4) << "table " << n + 1;
  }
}

TEST(LifecycleTest, EachReportStartsAtItsOwnFirstTable) {
  // This report has duplicates in row 0 and the second one has none, so anything shared between
  // the two would show in the second one's counts.
  const InputsRecord first = InputsWithKey("1000", "100", "10", kLinked);
  Report report(ReadInputs(first));
  // Nothing is built by opening, so both numbers are still 0.
  EXPECT_EQ(report.LengthOffset(), 0);
  EXPECT_EQ(report.tables(), 0);
  EXPECT_EQ(NextTable(report).RecordLength, (Five{100, 101, 102, 103, 104}));
  NextTable(report);
  // Third table: the offset is 5 * (3 - 1) = 10, since the first table does not move it.
  EXPECT_EQ(NextTable(report).RecordLength, (Five{110, 111, 112, 113, 114}));
  EXPECT_EQ(report.LengthOffset(), 10);
  EXPECT_EQ(report.tables(), 3);

  InputsRecord second = Inputs("1000", "100");
  // Row 3 is the one that counts, while rows 0 to 2 stay empty; an empty row is captured as length
  // 0, not as a missing one.
  second.keys[3] = {"20", kNo};
  Report again(ReadInputs(second));
  EXPECT_EQ(again.LengthOffset(), 0);
  const CapturedKeys* keys = KeysOf(again);
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->KeyCount, 1);
  EXPECT_EQ(keys->DuplicateKeyCount, 0);
  EXPECT_EQ(keys->KeyLength[0], 0.0);
  EXPECT_EQ(keys->KeyLength[3], 20);
  // The new report starts at offset 0 although the first one stands at 10.
  EXPECT_EQ(NextTable(again).RecordLength, (Five{100, 101, 102, 103, 104}));
  // The first report goes on where it was.
  EXPECT_EQ(NextTable(report).RecordLength, (Five{115, 116, 117, 118, 119}));
}

TEST(LifecycleTest, NextMovesTheLengthsOnByFiveAndAppendsOneTable) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "10");
  Report report(ReadInputs(inputs));
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  ASSERT_TRUE(report.AddTable(sink).ok());
  // The first table leaves the offset at 0; only the ones after it add 5.
  EXPECT_EQ(report.LengthOffset(), 0);
  // The size includes the CR LF line ends, so another LineEnd would change the number.
  EXPECT_EQ(answer.size(), 825u);
  for (int n = 1; n <= 3; ++n) {
    ASSERT_TRUE(report.AddTable(sink).ok());
    EXPECT_EQ(report.LengthOffset(), 5 * n);
    EXPECT_EQ(report.tables(), n + 1);
    // Growth by the same 825 bytes shows that a table is appended and the text before it is kept.
    EXPECT_EQ(answer.size(), 825u * (n + 1));
  }
  // Fifth table of this report: 100 + 4 * 5 = 120. It goes to another sink, but the offset belongs
  // to the report.
  EXPECT_EQ(NextTable(report).RecordLength, (Five{120, 121, 122, 123, 124}));
}

// Fields beyond the limits refuse the report when it opens: no table is handed to the sink, and
// trying again changes nothing.
TEST(LifecycleTest, ARefusedReportBuildsNoTable) {
  // 3e9 is a readable number but lies beyond 2147483647, the largest record count.
  Report report(ReadInputs(InputsWithKey("3e9", "100", "10")));
  EXPECT_EQ(report.estimate(), nullptr);
  test_support::LatestTable latest;
  // The second attempt would show a refusal that had moved the offset or counted a table.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status refused = report.AddTable(latest);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().input, Input::RecordCount);
    EXPECT_EQ(latest.tables, 0);
    EXPECT_EQ(report.tables(), 0);
    EXPECT_EQ(report.LengthOffset(), 0);
    EXPECT_EQ(report.latestTable().rowCount, 0);
  }
}

}  // namespace
}  // namespace vandrel
