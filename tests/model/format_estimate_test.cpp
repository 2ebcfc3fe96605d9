// The estimate of one cell in each file format, with the values worked out by hand from the
// guides' procedure: physical record length PRL = L + 2 + 8 per linked key + 8 per reserved
// pointer (+ the format's variable extra, + 8 for system data); records per page =
// (P - header) \ PRL, at most the format's cap; data pages = ceil(records / per page); index
// pages = sum of 2 x ceil(N / ((P - 12) \ (KL + E))); allocation = max(2, ceil(4 x (data +
// index) / (2 x (P - 8)))); total = data + index + allocation + 2 + (keys + 1) + directory pages.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/format_facts.h"

namespace vandrel {

std::ostream& operator<<(std::ostream& out, const TableCell& cell) {
  return out << "{fits " << cell.fits << ", SlotSize " << cell.SlotSize << ", RecordsPerPage "
             << cell.RecordsPerPage << ", DataPages " << cell.DataPages << ", AllocationPages "
             << cell.AllocationPages << ", TotalPages " << cell.TotalPages << ", FileSize "
             << cell.FileSize << ", SpareBytes " << cell.SpareBytes << ", withinLimit "
             << cell.withinLimit << ", fault " << static_cast<int>(cell.fault) << "}";
}

namespace {

constexpr int64_t kGiB = int64_t{1} << 30;

FormatKey Key(int64_t length, DuplicateKind duplicates, int64_t entries) {
  return {length, duplicates, entries};
}

FormatInputs Inputs(FileFormat format, int64_t records, std::initializer_list<FormatKey> keys = {},
                    bool variable = false, bool systemData = false, int64_t reserved = 0) {
  FormatInputs inputs;
  inputs.format = format;
  inputs.RecordCount = records;
  inputs.variable = variable;
  inputs.systemData = systemData;
  inputs.ReservedDuplicatePointers = reserved;
  for (const FormatKey& key : keys) {
    inputs.keys[inputs.KeyCount++] = key;
  }
  return inputs;
}

// Ten keys of one kind, each with as many entries as records.
FormatInputs TenKeys(FileFormat format, int64_t records, int64_t length) {
  FormatInputs inputs = Inputs(format, records);
  for (int k = 0; k < 10; ++k) {
    inputs.keys[inputs.KeyCount++] = Key(length, DuplicateKind::None, records);
  }
  return inputs;
}

// The same inputs with more of the file: variable-length records with blank truncation, with or
// without variable-tail allocation tables, and the other pages.
struct MoreOfTheFile {
  bool variable = false;
  bool blankTruncation = false;
  bool vats = false;
  int64_t sequences = 0;
  bool integrity = false;
};

FormatInputs With(FormatInputs inputs, const MoreOfTheFile& more) {
  inputs.variable = more.variable;
  inputs.blankTruncation = more.blankTruncation;
  inputs.variableTailAllocationTables = more.vats;
  inputs.alternateCollatingSequences = more.sequences;
  inputs.referentialIntegrity = more.integrity;
  return inputs;
}

// A cell that does not fit, and why.
constexpr TableCell NoFit(FitFault fault) {
  TableCell cell;
  cell.fault = fault;
  return cell;
}
constexpr TableCell kRecordFault = NoFit(FitFault::Record);

// One cell as a format's table computes it: the index of its page size, then the cell.
Result<TableCell, ArithmeticFault> EstimateCell(const FormatInputs& inputs, int64_t PageSize,
                                                int64_t RecordLength) {
  const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(inputs, PageSize);
  if (!index.ok()) {
    return index.error();
  }
  TableCell cell;
  const FormatRecord record{.RecordLength = RecordLength,
                            .recordOverhead = PhysicalRecordOverhead(inputs)};
  const std::optional<ArithmeticFault> fault =
      FillFormatCell(inputs, record, {PageSize, index.value()}, cell);
  if (fault) {
    return *fault;
  }
  return cell;
}

struct CellCase {
  const char* what;
  FormatInputs inputs;
  int64_t PageSize;
  int64_t RecordLength;
  TableCell expected;  // {{fits, PRL, per page, data, allocation, total, size, spare}, within}
};

std::ostream& operator<<(std::ostream& out, const CellCase& c) {
  return out << c.what;
}

class TableCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCellTest, FollowsTheGuidesProcedure) {
  const CellCase& c = GetParam();
  const Result<TableCell, ArithmeticFault> cell =
      EstimateCell(c.inputs, c.PageSize, c.RecordLength);
  ASSERT_TRUE(cell.ok());
  EXPECT_EQ(cell.value(), c.expected);
}

const FormatKey kLinked10 = Key(10, DuplicateKind::Linked, 1000);

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCellTest,
    ::testing::Values(
        // The guides' worked example: 72 + 2 + 8 for the linked key = 82. At 4096 in 9.5:
        // 4086 \ 82 = 49 a page, spare 68 \ 49 = 1; data ceil(1000/49) = 21; 4084 \ 22 = 185
        // entries, index 2 x 6 = 12; allocation 2; 21 + 12 + 2 + 2 + 2 + 2 = 41 pages.
        CellCase{"WorkedExample95",
                 Inputs(FileFormat::Format95, 1000, {kLinked10}),
                 4096,
                 72,
                 {{true, 82, 49, 21, 2, 41, 167936, 1}, true}},
        // 6.x at 512: 506 \ 82 = 6, spare 14 \ 6 = 2; data 167; 500 \ 22 = 22 entries, index
        // 2 x 46 = 92; allocation ceil(1036 / 1008) = 2; 167 + 92 + 2 + 2 + 2 = 265 pages.
        CellCase{"WorkedExample6x",
                 Inputs(FileFormat::Format6x, 1000, {kLinked10}),
                 512,
                 72,
                 {{true, 82, 6, 167, 2, 265, 135680, 2}, true}},
        // The worked example with variable-length records in 9.5: 72 + 2 + 8 + 10 = 92;
        // 4086 \ 92 = 44 a page, spare 38 \ 44 = 0; data ceil(1000/44) = 23; index 12 and
        // allocation 2 as above; 23 + 12 + 2 + 2 + 2 + 2 = 43 pages.
        CellCase{"VariableWorkedExample95",
                 With(Inputs(FileFormat::Format95, 1000, {kLinked10}), {.variable = true}),
                 4096,
                 72,
                 {{true, 92, 44, 23, 2, 43, 176128, 0}, true}},
        // Blank truncation adds 2: 94; 4086 \ 94 = 43, spare 44 \ 43 = 1; data
        // ceil(1000/43) = 24; 24 + 12 + 2 + 6 = 44 pages.
        CellCase{"BlankTruncation95",
                 With(Inputs(FileFormat::Format95, 1000, {kLinked10}),
                      {.variable = true, .blankTruncation = true}),
                 4096,
                 72,
                 {{true, 94, 43, 24, 2, 44, 180224, 1}, true}},
        // With VATs it adds 4: 96; 4086 \ 96 = 42, spare 54 \ 42 = 1; data ceil(1000/42) = 24.
        CellCase{"BlankTruncationWithVats95",
                 With(Inputs(FileFormat::Format95, 1000, {kLinked10}),
                      {.variable = true, .blankTruncation = true, .vats = true}),
                 4096,
                 72,
                 {{true, 96, 42, 24, 2, 44, 180224, 1}, true}},
        // VATs without blank truncation add nothing the estimate counts: as without them.
        CellCase{
            "VatsAlone95",
            With(Inputs(FileFormat::Format95, 1000, {kLinked10}), {.variable = true, .vats = true}),
            4096,
            72,
            {{true, 92, 44, 23, 2, 43, 176128, 0}, true}},
        // In 8.x blank truncation with VATs at 512: 72 + 2 + 8 + 10 + 4 = 96; 504 \ 96 = 5,
        // spare 24 \ 5 = 4; data 200; index 92 as in 6.x; allocation ceil(1168 / 1008) = 2;
        // 200 + 92 + 2 + 2 + 2 + 2 = 300 pages.
        CellCase{"BlankTruncationWithVats8x",
                 With(Inputs(FileFormat::Format8x, 1000, {kLinked10}),
                      {.variable = true, .blankTruncation = true, .vats = true}),
                 512,
                 72,
                 {{true, 96, 5, 200, 2, 300, 153600, 4}, true}},
        // One page for the alternate collating sequence of the key, none for RI: 41 + 1.
        CellCase{"CollatingSequence95",
                 With(Inputs(FileFormat::Format95, 1000, {kLinked10}), {.sequences = 1}),
                 4096,
                 72,
                 {{true, 82, 49, 21, 2, 42, 172032, 1}, true}},
        // And one for the RI definitions: 41 + 2.
        CellCase{"CollatingSequenceAndIntegrity95",
                 With(Inputs(FileFormat::Format95, 1000, {kLinked10}),
                      {.sequences = 1, .integrity = true}),
                 4096,
                 72,
                 {{true, 82, 49, 21, 2, 43, 176128, 1}, true}},
        // The RI page alone, in 6.x at 512: 265 + 1 pages.
        CellCase{"Integrity6x",
                 With(Inputs(FileFormat::Format6x, 1000, {kLinked10}), {.integrity = true}),
                 512,
                 72,
                 {{true, 82, 6, 167, 2, 266, 136192, 2}, true}},
        // Ten keys, each with an alternate collating sequence, in 9.5 at 1024: 369 + 10 pages.
        CellCase{"TenCollatingSequences95",
                 With(TenKeys(FileFormat::Format95, 1000, 4), {.sequences = 10}),
                 1024,
                 100,
                 {{true, 102, 9, 112, 2, 379, 388096, 10}, true}},
        // The shortest record, 4 bytes: 4090 \ 6 = 681 slots, capped at 256 in 7.x; spare
        // (4090 - 1536) \ 256 = 9; data ceil(1000/256) = 4; 4 + 2 + 2 + 1 = 9 pages.
        CellCase{"CapOf256In7x",
                 Inputs(FileFormat::Format7x, 1000),
                 4096,
                 4,
                 {{true, 6, 256, 4, 2, 9, 36864, 9}, true}},
        // 8.x: (4096 - 8) \ 6 = 681, capped; spare 2552 \ 256 = 9; 4 + 2 + 2 + 1 + 2 = 11.
        CellCase{"CapOf256In8x",
                 Inputs(FileFormat::Format8x, 1000),
                 4096,
                 4,
                 {{true, 6, 256, 4, 2, 11, 45056, 9}, true}},
        // 6.x has no cap: 681 a page, spare (4090 - 4086) \ 681 = 0; 2 + 2 + 2 + 1 = 7.
        CellCase{"NoCapIn6x",
                 Inputs(FileFormat::Format6x, 1000),
                 4096,
                 4,
                 {{true, 6, 681, 2, 2, 7, 28672, 0}, true}},
        // A record of 3 bytes is shorter than the guides allow, though its slot would fit.
        CellCase{"RecordOf3Bytes", Inputs(FileFormat::Format6x, 1000), 4096, 3, kRecordFault},
        // 4 bytes at 1024 in 9.5: 1014 \ 6 = 169 a page, spare 0; 1 data page, 8 pages.
        CellCase{"RecordOf4Bytes",
                 Inputs(FileFormat::Format95, 10),
                 1024,
                 4,
                 {{true, 6, 169, 1, 2, 8, 8192, 0}, true}},
        // 9.5 at 1024, 2^31 records, no keys. Length 61: 1014 \ 63 = 16 a page, so at most
        // 128M logical pages = 137,438,953,472 bytes; data 2^27, allocation
        // ceil(2^29 / 2032) = 264,209; 134,217,728 + 264,209 + 2 + 1 + 2 pages: beyond.
        CellCase{"LogicalPages16PerPage",
                 Inputs(FileFormat::Format95, int64_t{1} << 31),
                 1024,
                 61,
                 {{true, 63, 16, 134217728, 264209, 134481942, 137709508608, 0}, false}},
        // Length 62: 1014 \ 64 = 15 a page, 256M logical pages, so the limit is 256 GiB; data
        // ceil(2^31 / 15) = 143,165,577, allocation 281,823, spare 54 \ 15 = 3: within.
        CellCase{"LogicalPages15PerPage",
                 Inputs(FileFormat::Format95, int64_t{1} << 31),
                 1024,
                 62,
                 {{true, 64, 15, 143165577, 281823, 143447405, 146890142720, 3}, true}},
        // 9.5 at 16384 with 2339 x 2^20 records. Length 5: 16374 \ 7 = 2339 a page (2048 or
        // more: 1M logical pages, 16 GiB); data 2^20, allocation ceil(2^22 / 32752) = 129.
        CellCase{"LogicalPages2339PerPage",
                 Inputs(FileFormat::Format95, int64_t{2339} << 20),
                 16384,
                 5,
                 {{true, 7, 2339, 1048576, 129, 1048710, 17182064640, 0}, false}},
        // Length 6: 16374 \ 8 = 2046 a page (1024 to 2047: 2M pages, 32 GiB); data
        // ceil(2,452,619,264 / 2046) = 1,198,739, allocation 147.
        CellCase{"LogicalPages2046PerPage",
                 Inputs(FileFormat::Format95, int64_t{2339} << 20),
                 16384,
                 6,
                 {{true, 8, 2046, 1198739, 147, 1198891, 19642630144, 0}, true}},
        // Ten keys at 512 in 6.x: a page size of 512 allows 8 key segments.
        CellCase{"TenKeysAt512", TenKeys(FileFormat::Format6x, 1000, 4), 512, 100,
                 NoFit(FitFault::KeySegments)},
        // The record is the first reason: 3 bytes and ten keys at 512.
        CellCase{"RecordBeforeTheKeys", TenKeys(FileFormat::Format6x, 1000, 4), 512, 3,
                 kRecordFault},
        // Ten keys of 55 bytes at 512: 7 entries a page, and 8 segments; the entries come first.
        CellCase{"KeyEntriesBeforeSegments", TenKeys(FileFormat::Format6x, 1000, 55), 512, 100,
                 NoFit(FitFault::KeyEntries)},
        // At 1024 it allows 23: 1018 \ 102 = 9, spare 100 \ 9 = 11; data 112; 1012 \ 12 = 84
        // entries, 2 x 12 = 24 pages a key, 240; 112 + 240 + 2 + 2 + 11 = 367 pages.
        CellCase{"TenKeysAt1024",
                 TenKeys(FileFormat::Format6x, 1000, 4),
                 1024,
                 100,
                 {{true, 102, 9, 112, 2, 367, 375808, 11}, true}},
        // 9.5 counts no segments: 1014 \ 102 = 9, spare 96 \ 9 = 10; 369 pages with directory.
        CellCase{"TenKeysIn95",
                 TenKeys(FileFormat::Format95, 1000, 4),
                 1024,
                 100,
                 {{true, 102, 9, 112, 2, 369, 377856, 10}, true}},
        // A key of 54 bytes has 500 \ 62 = 8 entries in a 512-byte page: just enough. 4 a page,
        // spare 98 \ 4 = 24; data 250; index 2 x 125 = 250; allocation ceil(2000/1008) = 2.
        CellCase{"KeyOf8EntriesAt512",
                 Inputs(FileFormat::Format6x, 1000, {Key(54, DuplicateKind::None, 1000)}),
                 512,
                 100,
                 {{true, 102, 4, 250, 2, 506, 259072, 24}, true}},
        // A key of 55 bytes has 500 \ 63 = 7: it needs 1024-byte pages.
        CellCase{"KeyOf7EntriesAt512",
                 Inputs(FileFormat::Format6x, 1000, {Key(55, DuplicateKind::None, 1000)}), 512, 100,
                 NoFit(FitFault::KeyEntries)},
        // At 1024: 1012 \ 63 = 16 entries, index 2 x 63 = 126; 112 + 126 + 2 + 2 + 2 = 244.
        CellCase{"KeyOf55At1024",
                 Inputs(FileFormat::Format6x, 1000, {Key(55, DuplicateKind::None, 1000)}),
                 1024,
                 100,
                 {{true, 102, 9, 112, 2, 244, 249856, 11}, true}},
        // A million records, a key of 20 bytes with only 10 distinct values, 9.5 at 4096.
        // Linked: PRL 110, 37 a page, data 27,028; 4084 \ 32 = 127 entries, index 2 x 1 = 2;
        // allocation ceil(4 x 27,030 / 8176) = 14; 27,030 + 14 + 2 + 2 + 2 pages.
        CellCase{"LinkedFewDistinct",
                 Inputs(FileFormat::Format95, 1000000, {Key(20, DuplicateKind::Linked, 10)}),
                 4096,
                 100,
                 {{true, 110, 37, 27028, 14, 27050, 110796800, 0}, true}},
        // Repeating: PRL 102, 40 a page (spare 6 \ 40 = 0), data 25,000; 4084 \ 28 = 145 entries,
        // an entry for every record: 2 x 6897 = 13,794; allocation ceil(155,176 / 8176) = 19.
        CellCase{
            "RepeatingFewDistinct",
            Inputs(FileFormat::Format95, 1000000, {Key(20, DuplicateKind::Repeating, 1000000)}),
            4096,
            100,
            {{true, 102, 40, 25000, 19, 38819, 159002624, 0}, true}},
        // Linked, every value distinct: index 2 x 7875 = 15,750; allocation 21.
        CellCase{"LinkedAllDistinct",
                 Inputs(FileFormat::Format95, 1000000, {Key(20, DuplicateKind::Linked, 1000000)}),
                 4096,
                 100,
                 {{true, 110, 37, 27028, 21, 42805, 175329280, 0}, true}},
        // 50 million records of 100 bytes at 4096: 40 a page, 1,250,000 data pages, allocation
        // ceil(5,000,000 / 8176) = 612; 1,250,615 pages = 5,122,519,040 bytes, beyond 4 GiB.
        CellCase{"Beyond4GiBIn6x",
                 Inputs(FileFormat::Format6x, 50000000),
                 4096,
                 100,
                 {{true, 102, 40, 1250000, 612, 1250615, 5122519040, 0}, false}},
        // The same file in 7.x lies within its 64 GiB.
        CellCase{"Within64GiBIn7x",
                 Inputs(FileFormat::Format7x, 50000000),
                 4096,
                 100,
                 {{true, 102, 40, 1250000, 612, 1250615, 5122519040, 0}, true}},
        // Every overhead at once in 8.x: 72 + 2 + 8 (linked) + 16 (2 reserved) + 10 (variable)
        // + 8 (system data) = 116; 1016 \ 116 = 8, spare 88 \ 8 = 11; data 13; 1012 \ 22 = 46
        // entries, index 2 x 3 = 6; 13 + 6 + 2 + 2 + 2 + 2 = 27 pages.
        CellCase{
            "EveryOverheadIn8x",
            Inputs(FileFormat::Format8x, 100, {Key(10, DuplicateKind::Linked, 100)}, true, true, 2),
            1024,
            72,
            {{true, 116, 8, 13, 2, 27, 27648, 11}, true}},
        // Variable-length records before 8.x add 8: 100 + 2 + 8 = 110 at 512 in 6.x, 4 a page.
        CellCase{"VariableIn6x",
                 Inputs(FileFormat::Format6x, 0, {}, true),
                 512,
                 100,
                 {{true, 110, 4, 0, 2, 5, 2560, 16}, true}},
        // The fit boundary of 9.5 at 1024: 1014 - 2 = 1012 is the longest record.
        CellCase{"LongestRecordAt1024",
                 Inputs(FileFormat::Format95, 10),
                 1024,
                 1012,
                 {{true, 1014, 1, 10, 2, 17, 17408, 0}, true}},
        CellCase{"RecordTooLongAt1024", Inputs(FileFormat::Format95, 10), 1024, 1013, kRecordFault},
        CellCase{"RecordLengthZero", Inputs(FileFormat::Format95, 10), 1024, 0, kRecordFault},
        CellCase{"NegativeRecordLength", Inputs(FileFormat::Format95, 10), 1024, -3, kRecordFault},
        CellCase{"HugeRecordLength", Inputs(FileFormat::Format95, 10), 16384, INT64_MAX,
                 kRecordFault}),
    [](const ::testing::TestParamInfo<CellCase>& testCase) {
      return std::string(testCase.param.what);
    });

// A file of the formats holds at most 4,294,967,295 records: one more is refused in every cell,
// before its record and keys are looked at, and the cell's arithmetic never runs. Eight keys of
// 54 bytes over 2^53 - 1 records, whose file at 512 bytes a page would pass 2^63 bytes, are
// refused the same way.
TEST(TableCellLimits, ACountBeyondTheMostRecordsOfAFileIsRefused) {
  for (const int64_t records : {int64_t{4294967296}, (int64_t{1} << 53) - 1}) {
    FormatInputs inputs = Inputs(FileFormat::Format6x, records);
    for (int k = 0; k < 8; ++k) {
      inputs.keys[inputs.KeyCount++] = Key(54, DuplicateKind::None, records);
    }
    for (const int64_t RecordLength : {int64_t{4}, int64_t{3}, int64_t{5000}}) {
      const Result<TableCell, ArithmeticFault> cell = EstimateCell(inputs, 512, RecordLength);
      ASSERT_TRUE(cell.ok()) << records;
      EXPECT_FALSE(cell.value().fits);
      EXPECT_EQ(cell.value().fault, FitFault::RecordCount) << records << " " << RecordLength;
      EXPECT_EQ(cell.value().FileSize, 0);
    }
  }
  // 4,294,967,295 records of 4 bytes and no keys in 6.x fit: 508 \ 6 = 84 records a 512-byte
  // page, 51,130,564 data pages, ceil(4 x 51,130,564 / 1008) = 202,899 allocation pages, 2 + 1
  // fixed pages: 51,333,466 pages of 512 bytes, 26,282,734,592 bytes, beyond 4 GiB.
  const Result<TableCell, ArithmeticFault> most =
      EstimateCell(Inputs(FileFormat::Format6x, 4294967295), 512, 4);
  ASSERT_TRUE(most.ok());
  EXPECT_TRUE(most.value().fits);
  EXPECT_EQ(most.value().FileSize, 26282735104);
  EXPECT_FALSE(most.value().withinLimit);
}

TEST(FormatFacts, PageSizesHeadersAndLimits) {
  struct Case {
    FileFormat format;
    std::initializer_list<int64_t> pageSizes;
    int64_t header, variableExtra, cap, largestFile, directoryPages;
  };
  const Case cases[] = {
      {FileFormat::Format6x, {512, 1024, 1536, 2048, 2560, 3072, 3584, 4096}, 6, 8, 0, 4 * kGiB, 0},
      {FileFormat::Format7x,
       {512, 1024, 1536, 2048, 2560, 3072, 3584, 4096},
       6,
       8,
       256,
       64 * kGiB,
       0},
      {FileFormat::Format8x,
       {512, 1024, 1536, 2048, 2560, 3072, 3584, 4096},
       8,
       10,
       256,
       64 * kGiB,
       2},
      {FileFormat::Format90,
       {512, 1024, 1536, 2048, 2560, 3072, 3584, 4096},
       8,
       10,
       256,
       128 * kGiB,
       2},
      {FileFormat::Format95, {1024, 2048, 4096, 8192, 16384}, 10, 10, 0, 256 * kGiB, 2},
  };
  for (const Case& c : cases) {
    const FormatFacts& facts = FactsOf(c.format);
    SCOPED_TRACE(std::string(FileFormatName(c.format)));
    EXPECT_EQ(std::vector<int64_t>(facts.pageSizes.begin(), facts.pageSizes.end()),
              std::vector<int64_t>(c.pageSizes));
    EXPECT_EQ(facts.dataPageHeader, c.header);
    EXPECT_EQ(facts.variableExtra, c.variableExtra);
    EXPECT_EQ(facts.mostRecordsPerPage, c.cap);
    EXPECT_EQ(facts.largestFile, c.largestFile);
    EXPECT_EQ(facts.directoryPages, c.directoryPages);
    EXPECT_EQ(facts.keysWithinSegments, c.format != FileFormat::Format95);
  }
}

TEST(FormatFacts, KeySegmentsByPageSize) {
  const std::pair<int64_t, int64_t> cases[] = {{512, 8},   {1024, 23}, {1536, 24}, {2048, 54},
                                               {2560, 54}, {3072, 54}, {3584, 54}, {4096, 119}};
  for (const auto& [pageSize, segments] : cases) {
    EXPECT_EQ(KeySegmentsAt(pageSize), segments) << pageSize;
  }
}

// The 9.5 table: 256M logical pages up to 15 records a page, halving at each power of two up to
// 1M from 2048 on.
TEST(FormatFacts, LogicalPagesOf95) {
  constexpr int64_t M = int64_t{1} << 20;
  const std::pair<int64_t, int64_t> cases[] = {
      {1, 256 * M}, {15, 256 * M}, {16, 128 * M}, {31, 128 * M}, {32, 64 * M},  {63, 64 * M},
      {64, 32 * M}, {127, 32 * M}, {128, 16 * M}, {255, 16 * M}, {256, 8 * M},  {511, 8 * M},
      {512, 4 * M}, {1023, 4 * M}, {1024, 2 * M}, {2047, 2 * M}, {2048, 1 * M}, {5458, 1 * M}};
  for (const auto& [perPage, pages] : cases) {
    EXPECT_EQ(LogicalPagesFor(perPage), pages) << perPage;
  }
}

// The largest file of 9.5 is the smaller of 256 GiB and its logical pages.
TEST(FormatFacts, LargestFileOf95) {
  const FormatFacts& facts = FactsOf(FileFormat::Format95);
  EXPECT_EQ(LargestFileAt(facts, 1024, 15), 256 * kGiB);    // 256M x 1 KiB
  EXPECT_EQ(LargestFileAt(facts, 1024, 16), 128 * kGiB);    // 128M x 1 KiB
  EXPECT_EQ(LargestFileAt(facts, 4096, 128), 64 * kGiB);    // 16M x 4 KiB
  EXPECT_EQ(LargestFileAt(facts, 16384, 15), 256 * kGiB);   // 4 TiB, capped
  EXPECT_EQ(LargestFileAt(facts, 16384, 2048), 16 * kGiB);  // 1M x 16 KiB
  EXPECT_EQ(LargestFileAt(FactsOf(FileFormat::Format90), 512, 1000), 128 * kGiB);
}

}  // namespace
}  // namespace vandrel
