// How far the file of a cell can grow: the most records within the format's largest file,
// worked out by hand, and checked on both sides with the cell function itself. The file of a
// cell is data + index + allocation + fixed pages, allocation = max(2, ceil(4 x (data + index) /
// (2 x (P - 8)))), as in format_estimate_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/most_records.h"

namespace vandrel {
namespace {

struct Key {
  int64_t length;
  DuplicateKind duplicates;
  std::optional<int64_t> distinct;  // given distinct values of a linked key
};

FormatInputs Inputs(FileFormat format, std::initializer_list<Key> keys = {}, bool variable = false,
                    bool systemData = false, int64_t reserved = 0) {
  FormatInputs inputs;
  inputs.format = format;
  inputs.RecordCount = 1000;  // the count of the table does not matter
  inputs.variable = variable;
  inputs.systemData = systemData;
  inputs.ReservedDuplicatePointers = reserved;
  for (const Key& key : keys) {
    inputs.keys[inputs.KeyCount++] = {key.length, key.duplicates,
                                      key.distinct.value_or(inputs.RecordCount),
                                      key.distinct.has_value()};
  }
  return inputs;
}

// Whether the cell with RecordCount records fits and lies within the largest file.
bool WithinAt(const FormatInputs& inputs, int64_t PageSize, int64_t RecordLength,
              int64_t RecordCount) {
  const FormatInputs at = AtRecordCount(inputs, RecordCount);
  const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(at, PageSize);
  TableCell cell;
  const FormatRecord record{.RecordLength = RecordLength,
                            .recordOverhead = PhysicalRecordOverhead(at)};
  return index.ok() && !FillFormatCell(at, record, {PageSize, index.value()}, cell) &&
         cell.withinLimit;
}

std::optional<int64_t> MostOf(const FormatInputs& inputs, int64_t PageSize, int64_t RecordLength) {
  return MostRecords(
      inputs, {.RecordLength = RecordLength, .recordOverhead = PhysicalRecordOverhead(inputs)},
      PageSize);
}

struct MostCase {
  const char* what;
  FormatInputs inputs;
  int64_t PageSize;
  int64_t RecordLength;
  std::optional<int64_t> most;
};

std::ostream& operator<<(std::ostream& out, const MostCase& c) {
  return out << c.what;
}

class MostRecordsTest : public ::testing::TestWithParam<MostCase> {};

TEST_P(MostRecordsTest, IsTheLastCountWithinTheLimit) {
  const MostCase& c = GetParam();
  EXPECT_EQ(MostOf(c.inputs, c.PageSize, c.RecordLength), c.most);
  if (c.most) {
    EXPECT_TRUE(WithinAt(c.inputs, c.PageSize, c.RecordLength, *c.most));
    EXPECT_FALSE(WithinAt(c.inputs, c.PageSize, c.RecordLength, *c.most + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MostRecordsTest,
    ::testing::Values(
        // 40 records of 100 bytes a 4096-byte page; 4 GiB = 1,048,576 pages, 3 of them fixed.
        // 41,922,400 records: 1,048,060 data pages, allocation ceil(4,192,240 / 8176) = 513,
        // 1,048,576 pages in all. One record more needs a data page more.
        MostCase{"NoKeys6x", Inputs(FileFormat::Format6x), 4096, 100, 41922400},
        // The first example of 9.5 at 1024: 9 a page, 56 entries of the key a page, 256M
        // logical pages of 1 KiB, 6 fixed. 1,824,671,184 records: 202,741,243 data pages and
        // 2 x 32,583,414 index pages (56 x 32,583,414 records exactly), allocation
        // ceil(1,071,632,284 / 2032) = 527,379: 268,435,456 pages. One more: 2 index pages more.
        MostCase{"FirstExample95", Inputs(FileFormat::Format95, {{10, DuplicateKind::None, {}}}),
                 1024, 100, 1824671184},
        // 8.x at 4096: 64 GiB = 16,777,216 pages, 2 + 2 + 2 fixed. A linked key of 20 bytes
        // keeps its 10 distinct values: 2 index pages; 110 bytes a record, 37 a page;
        // 620,453,111 records: 16,769,003 data pages, allocation ceil(67,076,020 / 8176) = 8205.
        MostCase{"LinkedKeepsItsDistinctValues",
                 Inputs(FileFormat::Format8x, {{20, DuplicateKind::Linked, 10}}), 4096, 100,
                 620453111},
        // The same key with every value distinct: 127 entries a page, so 392,027,617 records
        // take 10,595,341 data and 2 x 3,086,832 index pages, allocation 8205.
        MostCase{"LinkedAllDistinct",
                 Inputs(FileFormat::Format8x, {{20, DuplicateKind::Linked, {}}}), 4096, 100,
                 392027617},
        // Distinct values beyond the most records: the key has an entry for each record.
        MostCase{"LinkedDistinctBeyondTheMost",
                 Inputs(FileFormat::Format8x, {{20, DuplicateKind::Linked, 2000000000}}), 4096, 100,
                 392027617},
        // Repeating: 102 bytes a record, 40 a page, 145 entries a page; 432,267,640 records take
        // 10,806,691 data and 2 x 2,981,157 index pages, allocation 8205.
        MostCase{"Repeating", Inputs(FileFormat::Format8x, {{20, DuplicateKind::Repeating, {}}}),
                 4096, 100, 432267640},
        // The shortest record in 7.x, 256 a page at most: 4,292,866,048 = 256 x 16,769,008
        // records, allocation 8205, 3 fixed pages.
        MostCase{"CapOf256In7x", Inputs(FileFormat::Format7x), 4096, 4, 4292866048},
        // 9.5 at 2048 with 32 records of 61 bytes a page: 64M logical pages (128 GiB), 5 fixed;
        // 2,145,380,160 = 32 x 67,043,130 records, allocation ceil(268,172,520 / 4080) = 65,729.
        MostCase{"LogicalPagesOf95", Inputs(FileFormat::Format95), 2048, 61, 2145380160},
        // 2339 records of 5 bytes a 16,384-byte page: 1M logical pages (16 GiB), 5 fixed;
        // 2,452,305,838 = 2339 x 1,048,442 records, allocation ceil(4,193,768 / 32,752) = 129.
        MostCase{"LogicalPagesOf95Largest", Inputs(FileFormat::Format95), 16384, 5, 2452305838},
        // Every overhead of 9.0 at 1024: 72 + 2 + 8 + 16 + 10 + 8 = 116 bytes, 8 a page; 100
        // distinct values of the linked key, 2 x 3 index pages; 128 GiB = 134,217,728 pages, 6
        // fixed; 1,071,632,208 = 8 x 133,954,026 records, allocation ceil(535,816,128 / 2032) =
        // 263,690.
        MostCase{"EveryOverheadIn90",
                 Inputs(FileFormat::Format90, {{10, DuplicateKind::Linked, 100}}, true, true, 2),
                 1024, 72, 1071632208},
        // A cell that does not fit holds no records.
        MostCase{"RecordOf3Bytes", Inputs(FileFormat::Format95), 1024, 3, std::nullopt},
        MostCase{"KeyOf7Entries", Inputs(FileFormat::Format6x, {{55, DuplicateKind::None, {}}}),
                 512, 100, std::nullopt}),
    [](const ::testing::TestParamInfo<MostCase>& testCase) {
      return std::string(testCase.param.what);
    });

// Against a plain binary search over every count with the cell function, for inputs drawn with a
// fixed seed: every format, key kind and overhead.
TEST(MostRecords, AgreesWithABinarySearch) {
  std::mt19937_64 random(16);
  const auto draw = [&](int64_t least, int64_t most) {
    return std::uniform_int_distribution<int64_t>(least, most)(random);
  };
  constexpr FileFormat kFormats[] = {FileFormat::Format6x, FileFormat::Format7x,
                                     FileFormat::Format8x, FileFormat::Format90,
                                     FileFormat::Format95};
  int cells = 0;
  for (int trial = 0; trial < 400; ++trial) {
    FormatInputs inputs = Inputs(kFormats[draw(0, 4)], {}, draw(0, 1) == 1, draw(0, 3) == 0,
                                 draw(0, 3) == 0 ? draw(1, 4) : 0);
    const int keys = static_cast<int>(draw(0, 10));
    for (int k = 0; k < keys; ++k) {
      const auto duplicates = static_cast<DuplicateKind>(draw(0, 2));
      const bool given = duplicates == DuplicateKind::Linked && draw(0, 1) == 1;
      inputs.keys[inputs.KeyCount++] = {draw(1, draw(0, 1) == 1 ? 30 : 255), duplicates,
                                        given ? draw(1, 100000000) : 0, given};
    }
    const auto& pageSizes = FactsOf(inputs.format).pageSizes;
    const int64_t PageSize = pageSizes[static_cast<std::size_t>(draw(0, 4))];
    const int64_t RecordLength = draw(4, draw(0, 1) == 1 ? 200 : PageSize);
    const std::optional<int64_t> most = MostOf(inputs, PageSize, RecordLength);
    if (!WithinAt(inputs, PageSize, RecordLength, 0)) {
      EXPECT_EQ(most, std::nullopt);
      continue;
    }
    int64_t within = 0;
    int64_t beyond = kMostFormatRecords + 1;
    if (WithinAt(inputs, PageSize, RecordLength, kMostFormatRecords)) {
      within = kMostFormatRecords;
    }
    while (beyond - within > 1) {
      const int64_t middle = within + (beyond - within) / 2;
      (WithinAt(inputs, PageSize, RecordLength, middle) ? within : beyond) = middle;
    }
    EXPECT_EQ(most, within) << "trial " << trial;
    ++cells;
  }
  EXPECT_GT(cells, 200);  // most draws fit
}

}  // namespace
}  // namespace vandrel
