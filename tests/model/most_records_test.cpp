// How far the file of a cell can grow: the most records within the format's largest file,
// worked out by hand, and checked on both sides with the cell function itself; then against
// plain binary searches over the counts with the cell function, for drawn inputs and a table of
// them, with where the file of a count ends. The file of a cell is data + index + allocation +
// fixed pages, allocation = max(2, ceil(4 x (data + index) / (2 x (P - 8)))), as in
// format_estimate_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/most_records.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "tests/model/test_inputs.h"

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
  // The index of the file without records, which cannot pass 64 bits.
  const Result<FormatIndex, ArithmeticFault> index =
      FormatIndexAt(AtRecordCount(inputs, 0), PageSize);
  EXPECT_TRUE(index.ok());
  return MostRecords(
      inputs, {.RecordLength = RecordLength, .recordOverhead = PhysicalRecordOverhead(inputs)},
      {PageSize, index.ok() ? index.value() : FormatIndex{}});
}

// The most records by a plain binary search over every count with the cell function: valid
// since a file never shrinks as its count grows.
std::optional<int64_t> MostBySearch(const FormatInputs& inputs, int64_t PageSize,
                                    int64_t RecordLength) {
  if (!WithinAt(inputs, PageSize, RecordLength, 0)) {
    return std::nullopt;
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
  return within;
}

// The data and index pages of the file of a count, each as the estimate counts it; none of the
// file's other pages depend on them but the allocation pages.
struct FilePages {
  int64_t data = 0;
  int64_t index = -1;  // -1 when they leave 64 bits
  friend bool operator==(const FilePages&, const FilePages&) = default;
};

FilePages FileAt(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                 int64_t RecordCount) {
  const Result<FormatIndex, ArithmeticFault> index =
      FormatIndexAt(AtRecordCount(inputs, RecordCount), PageSize);
  return {.data = RecordCount / RecordsPerPage + (RecordCount % RecordsPerPage != 0 ? 1 : 0),
          .index = index.ok() ? index.value().IndexPages : -1};
}

// The last count up to kMostFormatRecords with the file of RecordCount, by a binary search:
// the pages never shrink as the count grows, so the counts with one file are a run.
int64_t LastBySearch(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                     int64_t RecordCount) {
  const FilePages file = FileAt(inputs, PageSize, RecordsPerPage, RecordCount);
  int64_t same = RecordCount;
  int64_t other = kMostFormatRecords + 1;
  while (other - same > 1) {
    const int64_t middle = same + (other - same) / 2;
    (FileAt(inputs, PageSize, RecordsPerPage, middle) == file ? same : other) = middle;
  }
  return same;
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
    const std::optional<int64_t> expected = MostBySearch(inputs, PageSize, RecordLength);
    EXPECT_EQ(MostOf(inputs, PageSize, RecordLength), expected) << "trial " << trial;
    cells += expected ? 1 : 0;
  }
  EXPECT_GT(cells, 200);  // most draws fit
}

// The other inputs of a file, in the ways that change its pages; the record count of the table
// is no part of the answer.
struct FileKind {
  const char* what;
  bool variable;
  bool systemData;
  int64_t reserved;
  bool blankTruncation;
  bool tables;
  int64_t collatingSequences;
  bool integrity;
  int64_t RecordCount;
};

constexpr FileKind kFileKinds[] = {
    {"fixed", false, false, 0, false, false, 0, false, 0},
    {"fixed, system data, 3 reserved pointers", false, true, 3, false, false, 0, false,
     kMostFormatRecords},
    {"variable, blank truncation", true, false, 0, true, false, 0, false, 1000},
    {"variable, everything", true, true, 1, true, true, 1, true, 1},
};

// Ten keys of 4 to 40 bytes; kind -1 cycles through the three kinds.
std::vector<Key> TenKeys(int kind, std::optional<int64_t> distinct = std::nullopt) {
  std::vector<Key> keys;
  for (int i = 0; i < 10; ++i) {
    const auto duplicates = static_cast<DuplicateKind>(kind >= 0 ? kind : i % 3);
    keys.push_back(
        {4 + 4 * i, duplicates, duplicates == DuplicateKind::Linked ? distinct : std::nullopt});
  }
  return keys;
}

struct KeySet {
  const char* what;
  std::vector<Key> keys;
  // Also with the linked keys' distinct values given just around the most records of the same
  // keys without them: where they stop growing as the file reaches its largest.
  bool nearTheMost = false;
};

FormatInputs InputsOf(FileFormat format, const FileKind& kind, const std::vector<Key>& keys) {
  FormatInputs inputs;
  inputs.format = format;
  inputs.RecordCount = kind.RecordCount;
  inputs.variable = kind.variable;
  inputs.systemData = kind.systemData;
  inputs.ReservedDuplicatePointers = kind.reserved;
  inputs.blankTruncation = kind.blankTruncation;
  inputs.variableTailAllocationTables = kind.tables;
  inputs.alternateCollatingSequences = kind.collatingSequences;
  inputs.referentialIntegrity = kind.integrity;
  for (const Key& key : keys) {
    inputs.keys[inputs.KeyCount++] = {key.length, key.duplicates, key.distinct.value_or(0),
                                      key.distinct.has_value()};
  }
  return inputs;
}

// The same inputs with every linked key's distinct values given as this many.
FormatInputs WithDistinct(FormatInputs inputs, int64_t distinct) {
  for (int k = 0; k < inputs.KeyCount; ++k) {
    FormatKey& key = inputs.keys[k];
    if (key.duplicates == DuplicateKind::Linked) {
      key.Entries = distinct;
      key.distinctGiven = true;
    }
  }
  return inputs;
}

// Against the plain searches, over every page size of every format and a table of files, keys
// and record lengths: tiny, huge, the longest that fits a page and one byte more.
TEST(MostRecords, AgreesWithTheSearchesOverATableOfInputs) {
  const std::vector<KeySet> keySets = {
      {"no keys", {}},
      {"one unique key", {{10, DuplicateKind::None, {}}}},
      {"one linked key", {{20, DuplicateKind::Linked, {}}}},
      {"one repeating key", {{8, DuplicateKind::Repeating, {}}}},
      {"one linked key of 1 value", {{20, DuplicateKind::Linked, 1}}},
      {"one linked key of 5000 values", {{20, DuplicateKind::Linked, 5000}}},
      {"one linked key, values near the most", {{20, DuplicateKind::Linked, {}}}, true},
      {"one key of 255 bytes", {{255, DuplicateKind::None, {}}}},
      {"ten unique keys", TenKeys(0)},
      {"ten linked keys", TenKeys(1)},
      {"ten repeating keys", TenKeys(2)},
      {"ten linked keys of 5000 values", TenKeys(1, 5000)},
      {"ten linked keys, values near the most", TenKeys(1), true},
      {"ten keys of every kind, 70000 values", TenKeys(-1, 70000)},
  };
  constexpr FileFormat kFormats[] = {FileFormat::Format6x, FileFormat::Format7x,
                                     FileFormat::Format8x, FileFormat::Format90,
                                     FileFormat::Format95};
  int fitting = 0;
  int stopping = 0;  // cells with keys whose values were given just around their most records
  int tooShort = 0;
  int tooLong = 0;
  int fewEntries = 0;
  int manyKeys = 0;
  const auto check = [&](const FormatInputs& inputs, int64_t PageSize, int64_t RecordLength) {
    const std::optional<int64_t> most = MostBySearch(inputs, PageSize, RecordLength);
    EXPECT_EQ(MostOf(inputs, PageSize, RecordLength), most);
    TableCell empty;
    const FormatRecord record{.RecordLength = RecordLength,
                              .recordOverhead = PhysicalRecordOverhead(inputs)};
    EXPECT_FALSE(FillFormatCellAt(inputs, record, PageSize, 0, empty));
    switch (empty.fault) {
      case FitFault::None:
        ++fitting;
        break;
      case FitFault::RecordCount:  // no file of 0 records has too many
        ADD_FAILURE() << "an empty file refused for its record count";
        break;
      case FitFault::Record:
        ++(RecordLength < kShortestFormatRecord ? tooShort : tooLong);
        break;
      case FitFault::KeyEntries:
        ++fewEntries;
        break;
      case FitFault::KeySegments:
        ++manyKeys;
        break;
    }
    if (!most || RecordLength != 100) {
      return;
    }
    // Where the file of a count ends, about each page boundary and the limits.
    const int64_t R = empty.RecordsPerPage;
    std::vector<int64_t> counts = {0,
                                   1,
                                   R - 1,
                                   R,
                                   R + 1,
                                   *most - 1,
                                   *most,
                                   *most + 1,
                                   kMostFormatRecords - 1,
                                   kMostFormatRecords};
    for (int k = 0; k < inputs.KeyCount; ++k) {
      const FormatKey& key = inputs.keys[k];
      const int64_t E = EntriesPerIndexPage(key, PageSize);
      counts.insert(counts.end(), {E - 1, E, E + 1});
      if (key.distinctGiven) {
        counts.insert(counts.end(), {key.Entries - 1, key.Entries, key.Entries + 1});
      }
    }
    for (const int64_t count : counts) {
      if (count >= 0) {
        EXPECT_EQ(LastOfSameFile(inputs, PageSize, R, count),
                  LastBySearch(inputs, PageSize, R, count))
            << "after " << count << " records";
      }
    }
  };
  for (const FileFormat format : kFormats) {
    const FormatFacts& facts = FactsOf(format);
    for (const FileKind& kind : kFileKinds) {
      for (const KeySet& keySet : keySets) {
        const FormatInputs inputs = InputsOf(format, kind, keySet.keys);
        for (const int64_t PageSize : facts.pageSizes) {
          const int64_t longest = PageSize - facts.dataPageHeader - PhysicalRecordOverhead(inputs);
          for (const int64_t RecordLength :
               {int64_t{3}, int64_t{4}, int64_t{100}, int64_t{1000}, longest, longest + 1}) {
            SCOPED_TRACE(std::string(FileFormatName(format)) + ", " + kind.what + ", " +
                         keySet.what + ", " + std::to_string(PageSize) + "-byte pages, " +
                         std::to_string(RecordLength) + "-byte records");
            check(inputs, PageSize, RecordLength);
            if (!keySet.nearTheMost) {
              continue;
            }
            const std::optional<int64_t> most = MostBySearch(inputs, PageSize, RecordLength);
            if (!most) {
              continue;
            }
            for (const int64_t distinct : {*most - 1, *most, *most + 1}) {
              SCOPED_TRACE(std::to_string(distinct) + " distinct values");
              check(WithDistinct(inputs, std::max<int64_t>(distinct, 1)), PageSize, RecordLength);
              ++stopping;
            }
          }
        }
      }
    }
  }
  // The table reaches every outcome.
  EXPECT_GT(fitting, 2000);
  EXPECT_GT(stopping, 300);
  EXPECT_GT(tooShort, 0);
  EXPECT_GT(tooLong, 0);
  EXPECT_GT(fewEntries, 0);
  EXPECT_GT(manyKeys, 0);
}

// Every cell of a report's table, as its JSON asks for them, against the plain search with the
// inputs written out: ten keys of every kind in every format, at a count the formats hold and at
// one beyond them, where every cell is refused for its count alone and still holds fewer.
TEST(MostRecords, EveryCellOfAReportAgreesWithTheSearch) {
  constexpr FileFormat kFormats[] = {FileFormat::Format6x, FileFormat::Format7x,
                                     FileFormat::Format8x, FileFormat::Format90,
                                     FileFormat::Format95};
  int held = 0;         // cells that fit and hold records
  int beyondCount = 0;  // cells refused for their count that hold records
  for (const FileFormat format : kFormats) {
    for (const int64_t count : {int64_t{2000000}, int64_t{5000000000}}) {
      SCOPED_TRACE(std::string(FileFormatName(format)) + ", " + std::to_string(count) + " records");
      InputsRecord fields;
      fields.fileFormat = format;
      fields.recordCount = std::to_string(count);
      fields.recordSize = "200";
      fields.recordType = RecordType::Variable;
      FormatInputs inputs = Inputs(format, {}, true);
      inputs.RecordCount = count;
      for (int i = 0; i < 10; ++i) {
        const auto duplicates = static_cast<DuplicateKind>(i % 3);
        const bool given = i == 1 || i == 7;  // two of the linked keys
        fields.keys[i] = {std::to_string(4 + 4 * i), duplicates};
        fields.keyDistinct[i] = given ? "70000" : "";
        inputs.keys[inputs.KeyCount++] = {4 + 4 * i, duplicates, given ? 70000 : count, given};
      }
      Report report(ReadInputs(fields));
      test_support::LatestTable latest(MostOf::EveryCell);
      ASSERT_TRUE(report.AddTable(latest).ok());
      const SizeTable& table = latest.table;
      for (int r = 0; r < table.rowCount; ++r) {
        for (int j = 0; j < kColumns; ++j) {
          const std::optional<int64_t> most =
              MostBySearch(inputs, table.rows[r].PageSize, table.RecordLength[j]);
          EXPECT_EQ(table.cellMost[r][j], most) << "row " << r << " column " << j;
          const TableCell& cell = table.rows[r].cells[j];
          held += most && cell.fits ? 1 : 0;
          beyondCount += most && cell.fault == FitFault::RecordCount ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(held, 100);
  EXPECT_GT(beyondCount, 100);
}

}  // namespace
}  // namespace vandrel
