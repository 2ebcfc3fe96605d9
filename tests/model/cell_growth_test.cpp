// The file of one cell as its record count grows: the cell at a count and the last count of the
// same file, worked out by hand from the page arithmetic (as in page_arithmetic_test.cpp and
// format_estimate_test.cpp) for a classic and a format's table, and checked against the table's
// own cell at its count.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/cell_growth.h"
#include "model/table/estimate.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::FormatInputsWithKey;
using test_support::InputsWithKey;

struct CountCase {
  int64_t RecordCount;
  int64_t FileSize;
  int64_t lastOfSameFile;
};

struct GrowthCase {
  const char* what;
  InputsRecord inputs;
  int row;
  int column;
  std::vector<CountCase> counts;
};

std::ostream& operator<<(std::ostream& out, const GrowthCase& c) {
  return out << c.what;
}

// 8.x, a key of 20 bytes with linked duplicates of 10 distinct values, 100-byte records.
InputsRecord LinkedTenValues() {
  InputsRecord inputs = InputsWithKey("1000000", "100", "20", DuplicateKind::Linked);
  inputs.fileFormat = FileFormat::Format8x;
  inputs.keyDistinct[0] = "10";
  return inputs;
}

class CellGrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(CellGrowthTest, CellsAndStepsAtTheirCounts) {
  const GrowthCase& c = GetParam();
  Report report(ReadInputs(c.inputs));
  test_support::LatestTable latest;
  ASSERT_TRUE(report.AddTable(latest).ok());
  const CellGrowth growth(report.latestTable(), *report.estimate(), c.row, c.column);
  for (const CountCase& count : c.counts) {
    TableCell cell;
    ASSERT_FALSE(growth.CellAt(count.RecordCount, cell)) << count.RecordCount;
    EXPECT_TRUE(cell.fits);
    EXPECT_EQ(cell.FileSize, count.FileSize) << "at " << count.RecordCount;
    EXPECT_EQ(growth.LastOfSameFile(count.RecordCount), count.lastOfSameFile)
        << "at " << count.RecordCount;
  }
  // At the table's own count the cell is the table's.
  TableCell own;
  ASSERT_FALSE(growth.CellAt(latest.table.RecordCount, own));
  EXPECT_EQ(own, latest.table.rows[c.row].cells[c.column]);
}

// Classic, 1536-byte pages, 100-byte records: slots of 102 bytes, 15 a page; a key of 10 bytes
// has 84 entries a page; 2 allocation pages, 2 fixed and 2 for the key. With duplicates the slot
// is 110 bytes, 13 a page, and a key page holds 69 entries.
// 9.5, 1024-byte pages: records of 102 bytes, 9 a page; an index page holds 56 entries; 2
// allocation pages and 6 more (fixed, key, directory).
// 8.x, 4096-byte pages: records of 110 bytes, 37 a page; the 10 linked values take 2 index pages
// from the first record on, and the index grows no more.
INSTANTIATE_TEST_SUITE_P(
    Counts, CellGrowthTest,
    ::testing::Values(GrowthCase{"classic",
                                 InputsWithKey("1000", "100", "10"),
                                 2,
                                 0,
                                 {{0, int64_t{6} * 1536, 0},
                                  {1, int64_t{9} * 1536, 15},
                                  {15, int64_t{9} * 1536, 15},
                                  {16, int64_t{10} * 1536, 30},
                                  {76, int64_t{14} * 1536, 84},
                                  {84, int64_t{14} * 1536, 84},
                                  {85, int64_t{16} * 1536, 90},
                                  {1000, 148992, 1005}}},
                      GrowthCase{"classic, duplicates",
                                 InputsWithKey("1000", "100", "10", DuplicateKind::Linked),
                                 2,
                                 0,
                                 {{0, int64_t{6} * 1536, 0},
                                  {13, int64_t{9} * 1536, 13},
                                  {14, int64_t{10} * 1536, 26},
                                  {1000, 173568, 1001}}},
                      GrowthCase{"9.5",
                                 FormatInputsWithKey(FileFormat::Format95, "1000", "100"),
                                 0,
                                 0,
                                 {{0, int64_t{8} * 1024, 0},
                                  {1, int64_t{11} * 1024, 9},
                                  {9, int64_t{11} * 1024, 9},
                                  {10, int64_t{12} * 1024, 18},
                                  {50, int64_t{16} * 1024, 54},
                                  {56, int64_t{17} * 1024, 56},
                                  {1000, 159744, 1008}}},
                      GrowthCase{"8.x, linked values given",
                                 LinkedTenValues(),
                                 7,
                                 0,
                                 {{0, int64_t{8} * 4096, 0},
                                  {1, int64_t{11} * 4096, 37},
                                  {10, int64_t{11} * 4096, 37},
                                  {38, int64_t{12} * 4096, 74},
                                  {1000000, 110796800, 1000036}}}));

TEST(CellGrowthTest, ClassicCountsBeyond32BitsHaveNoCell) {
  const InputsRecord inputs = InputsWithKey("1000", "100", "10");
  Report report(ReadInputs(inputs));
  test_support::LatestTable latest;
  ASSERT_TRUE(report.AddTable(latest).ok());
  const CellGrowth growth(report.latestTable(), *report.estimate(), 0, 0);
  TableCell cell;
  EXPECT_EQ(growth.CellAt(int64_t{std::numeric_limits<int32_t>::max()} + 1, cell),
            ArithmeticFault::TooManyPages);
  EXPECT_EQ(growth.CellAt(int64_t{std::numeric_limits<int32_t>::min()} - 1, cell),
            ArithmeticFault::TooFewPages);
}

}  // namespace
}  // namespace vandrel
