// A table of a file format: a row for each of its page sizes, the best cells among those that
// fit and lie within the format's largest file, and its report text.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/arithmetic/most_records.h"
#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"
#include "model/text/inputs_line.h"
#include "model/text/report_writer.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::FormatInputsWithKey;

using Five = std::array<int64_t, kColumns>;
using FiveBest = std::array<std::optional<int64_t>, kColumns>;

// Every line of a format's table but the first is this long, or at most this long.
constexpr std::size_t kFormatLineChars = 111;

// The cells of the table of a format at LengthOffset, as a report computes them, its best cells
// and the most records they hold; or why there is none.
Status ComputeAt(const InputsRecord& inputs, int64_t LengthOffset, SizeTable& table) {
  const Result<std::shared_ptr<const Estimate>> opened = OpenEstimate(ReadInputs(inputs));
  if (!opened.ok()) {
    return opened.error();
  }
  const Estimate& estimate = *opened.value();
  table.rules = &estimate.rules();
  Status computed = estimate.ComputeCells(LengthOffset, table);
  if (computed.ok()) {
    FindBestCells(table);
    FindMostRecords(estimate, MostOf::BestCells, table);
  }
  return computed;
}

SizeTable Computed(const InputsRecord& inputs, int64_t LengthOffset = 0) {
  SizeTable table;
  const Status computed = ComputeAt(inputs, LengthOffset, table);
  EXPECT_TRUE(computed.ok()) << computed.error().message;
  return table;
}

// The report text of the first table of a report of these inputs, with CR LF line ends, behind
// text.
std::string Written(const InputsRecord& inputs, std::string text = {}) {
  Report report(ReadInputs(inputs));
  TextSink sink(text, LineEnd::CrLf);
  const Status built = report.AddTable(sink);
  EXPECT_TRUE(built.ok()) << built.error().message;
  return text;
}

// The report text of a table set by hand, built from these inputs.
std::string WrittenTable(const SizeTable& table, const TableInputs& inputs) {
  const std::string line = InputsLine(inputs, TableWidth(table.rules->layout));
  std::string text;
  EXPECT_TRUE(TextSink(text, LineEnd::CrLf).Take({table, inputs, line, 1}));
  return text;
}

std::string CrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += '\r';
    }
    out += c;
  }
  return out;
}

// 1,000 records of 100 bytes, one key of 10 bytes, 9.5. At 1024: 1014 \ 102 = 9 a page (spare
// 10), 112 data pages; 1012 \ 18 = 56 entries, 2 x 18 = 36 index pages; 2 allocation, 2 fixed,
// 2 for the key, 2 directory pages: 156 pages, 159,744 bytes, the same for lengths 101 to 104
// (9 a page, spare 9 to 6). At 2048: 19 a page, 53 + 18 + 8 = 79 pages. At 4096: 40, 39, 39, 38,
// 38 a page; 226 entries, 10 index pages. At 8192: 80 to 77 a page, 13 data and 6 index pages.
// At 16384: 160 to 154 a page, 7 data and 4 index pages. The cells of 1024 hold at most
// 1,824,671,184 records within 256 GiB (most_records_test.cpp).
const char* const kFirstExample95 = R"(
File format 9.5: 1,000 records of 100 bytes, fixed length; key 10
Block             100                  101                  102                  103                  104      
  1024       * 159744    10       * 159744     9       * 159744     8       * 159744     7       * 159744     6
  2048         161792     5         161792     4         161792     3         161792     2         161792     1
  4096         176128     0         180224     1         180224     0         184320     2         184320     1
  8192         221184     0         221184     0         221184     0         221184     1         221184     0
 16384         311296     0         311296     0         311296     0         311296     0         311296     0

Answer            110    10            110    10            110    10            110    10            110    10
Most    1,824,671,184        1,824,671,184        1,824,671,184        1,824,671,184        1,824,671,184      
)";

TEST(FormatTable, FirstExampleIn95) {
  const InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "1000", "100");
  const SizeTable table = Computed(inputs);
  ASSERT_EQ(table.rowCount, 5);
  const Five pageSizes = {1024, 2048, 4096, 8192, 16384};
  const Five indexPages = {36, 18, 10, 6, 4};
  for (int r = 0; r < table.rowCount; ++r) {
    EXPECT_EQ(table.rows[r].PageSize, pageSizes[r]);
    EXPECT_EQ(table.rows[r].IndexPages, indexPages[r]);
  }
  EXPECT_EQ(table.RecordLength, (Five{100, 101, 102, 103, 104}));
  EXPECT_EQ(table.BestSize, (FiveBest{159744, 159744, 159744, 159744, 159744}));
  EXPECT_EQ(table.BestSpare, (Five{10, 9, 8, 7, 6}));
  EXPECT_EQ(table.MinimumSize, 159744);

  const std::string answer = Written(inputs, "before");
  EXPECT_EQ(answer, "before" + CrLf(kFirstExample95));
  EXPECT_EQ(table.mostRecords,
            (FiveBest{1824671184, 1824671184, 1824671184, 1824671184, 1824671184}));
}

// 6.x has the eight classic page sizes, and its own header: 1,000 records of 100 bytes at 512
// bytes take 506 \ 102 = 4 a page, like the classic; 27 entries of the key a page.
TEST(FormatTable, RowsOf6x) {
  const InputsRecord inputs = FormatInputsWithKey(FileFormat::Format6x, "1000", "100");
  const SizeTable table = Computed(inputs);
  ASSERT_EQ(table.rowCount, 8);
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(table.rows[r].PageSize, 512 * (r + 1));
  }
  // 250 data pages, 76 index pages, 2 allocation, 2 fixed and 2 for the key: 332 pages.
  EXPECT_EQ(table.rows[0].cells[0].FileSize, 169984);
  EXPECT_EQ(table.rows[0].cells[0].SpareBytes, 24);
  const std::string answer = Written(inputs);
  const std::string first =
      "\r\nFile format 6.x: 1,000 records of 100 bytes, fixed length; key 10\r\n";
  EXPECT_EQ(answer.substr(0, first.size()), first);
}

// Fifty million records of 100 bytes without keys in 6.x: at 4096 bytes a page the file takes
// 1,250,000 data pages and 612 allocation pages, 5,122,519,040 bytes, beyond 4 GiB. Every page
// size is beyond it, so no cell is best, the proposed lengths are the lengths themselves, and
// every cell that fits carries "!".
TEST(FormatTable, CellsBeyondTheLimitAreNeverBest) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format6x, "50000000", "100");
  inputs.keys[0] = {};
  const SizeTable table = Computed(inputs);
  EXPECT_EQ(table.rows[7].cells[0].FileSize, 5122519040);
  EXPECT_FALSE(table.rows[7].cells[0].withinLimit);
  EXPECT_EQ(table.BestSize, FiveBest{});
  EXPECT_EQ(table.BestSpare, (Five{0, 0, 0, 0, 0}));
  EXPECT_EQ(table.MinimumSize, std::nullopt);
  for (int r = 0; r < table.rowCount; ++r) {
    for (int j = 0; j < kColumns; ++j) {
      EXPECT_EQ(CellMarker(table, j, table.rows[r].cells[j]), '!') << r << " " << j;
    }
  }
  const std::string answer = Written(inputs);
  // The row of 4096, first column: 5,122,519,040 bytes with its mark, and 0 spare bytes.
  const std::string row4096 = answer.substr(answer.find("\r\n  4096") + 2, kFormatLineChars);
  EXPECT_EQ(row4096.substr(0, 27), "  4096   ! 5122519040     0");
  EXPECT_EQ(ProposedLength(table, 0), 100);
}

struct AnswerCase {
  const char* what;
  FileFormat format;
  std::string count;
  std::string size;
  const char* answer;  // the "Answer" line
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
  return out << c.what;
}

class FormatAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// A column without a best cell proposes nothing: "-" in both its fields.
TEST_P(FormatAnswerTest, ProposesOnlyWhereABestCellIs) {
  const AnswerCase& c = GetParam();
  InputsRecord inputs = FormatInputsWithKey(c.format, c.count, c.size);
  inputs.keys[0] = {};
  const std::string answer = Written(inputs);
  const std::size_t at = answer.find("\r\nAnswer") + 2;
  EXPECT_EQ(answer.substr(at, answer.find('\r', at) - at), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatAnswerTest,
    ::testing::Values(
        // Every cell beyond 4 GiB (see CellsBeyondTheLimitAreNeverBest).
        AnswerCase{"NothingWithinTheLimit", FileFormat::Format6x, "50000000", "100",
                   "Answer              -     -              -     -              -     -"
                   "              -     -              -     -"},
        // 20,000 bytes fit no page of 9.5: 16,384 - 10 - 2 = 16,372 is the longest record.
        AnswerCase{"NothingFits", FileFormat::Format95, "1000", "20000",
                   "Answer              -     -              -     -              -     -"
                   "              -     -              -     -"},
        // 16,370 to 16,372 fit a 16,384-byte page, one a page, with 2 to 0 spare bytes: each
        // proposes 16,372; 16,373 and 16,374 fit nowhere.
        AnswerCase{"SomeColumnsFit", FileFormat::Format95, "10", "16370",
                   "Answer          16372     2          16372     2          16372     2"
                   "              -     -              -     -"}),
    [](const ::testing::TestParamInfo<AnswerCase>& testCase) {
      return std::string(testCase.param.what);
    });

// Within the limit at some page sizes only: the best cell is the smallest among those.
TEST(FormatTable, BestAmongTheCellsWithinTheLimit) {
  // 2^31 records of 61 bytes in 9.5: at 1024 bytes 16 a page, 137,709,508,608 bytes, beyond the
  // 128 GiB of 128M logical pages. At 2048: 2038 \ 63 = 32 a page, 64M logical pages of 2 KiB,
  // 128 GiB again; data 2^26, allocation ceil(2^28 / 4080) = 65,794; 67,174,663 pages =
  // 137,573,709,824 bytes: beyond. At 4096: 64 a page, 32M logical pages, 128 GiB; data 2^25,
  // allocation ceil(2^27 / 8176) = 16,417; 33,570,854 pages = 137,506,217,984 bytes: beyond.
  // At 8192: 8182 \ 63 = 129 a page, 16M pages, 128 GiB; data ceil(2^31 / 129) = 16,647,161,
  // allocation ceil(66,588,644 / 16368) = 4,069; 16,651,235 pages = 136,406,917,120 bytes:
  // within. At 16384: 259 a page, 8M pages, 128 GiB; data 8,291,443, allocation 1,013;
  // 8,292,461 pages = 135,863,681,024 bytes: within, and the smaller.
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "2147483648", "61");
  inputs.keys[0] = {};
  const SizeTable table = Computed(inputs);
  const std::array<bool, 5> within = {false, false, false, true, true};
  const Five sizes = {137709508608, 137573709824, 137506217984, 136406917120, 135863681024};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(table.rows[r].cells[0].FileSize, sizes[r]) << r;
    EXPECT_EQ(table.rows[r].cells[0].withinLimit, within[r]) << r;
  }
  EXPECT_EQ(table.BestSize[0], 135863681024);
  EXPECT_EQ(table.MinimumSize, table.BestSize[0]);
  EXPECT_EQ(CellMarker(table, 0, table.rows[4].cells[0]), '*');
  EXPECT_EQ(CellMarker(table, 0, table.rows[0].cells[0]), '!');
  EXPECT_EQ(CellMarker(table, 0, table.rows[3].cells[0]), ' ');
}

// 1,000 records of 2,000 bytes without keys in 6.x: records of 2,002 to 2,006 bytes fit one a
// page from 2048 to 3584 bytes and two a page at 4096; none fits 512 to 1536. At 2048, 1,000 data
// pages, 2 allocation and 3 fixed pages make the smallest file of every column, 2,058,240 bytes
// (at 4096, 505 pages: 2,068,480). Within 4 GiB, a cell of one record a page of P bytes holds
// the most N with N + ceil(N / ((P - 8) / 2)) + 3 <= 4 GiB / P, N = q x (P - 8) / 2 + s:
//   2048: N + ceil(N / 1020) <= 2,097,149: N = 2054 x 1020 + 14 = 2,095,094
//   2560: N + ceil(N / 1276) <= 1,677,718: N = 1313 x 1276 + 1016 = 1,676,404
//   3072: N + ceil(N / 1532) <= 1,398,098: N = 912 x 1532 + 1 = 1,397,185
//   3584: N + ceil(N / 1788) <= 1,198,369: N = 669 x 1788 + 1527 = 1,197,699
// At 4096, two a page, the most data pages are 1,048,060 (most_records_test.cpp): 2,096,120.
struct MostOfCase {
  const char* what;
  MostOf which;
  std::array<std::optional<int64_t>, 8> cellMost;  // of each row, the same in every column
};

std::ostream& operator<<(std::ostream& out, const MostOfCase& c) {
  return out << c.what;
}

class MostOfTest : public ::testing::TestWithParam<MostOfCase> {};

TEST_P(MostOfTest, FindsTheMostRecordsOfTheCellsItIsAskedFor) {
  const MostOfCase& c = GetParam();
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format6x, "1000", "2000");
  inputs.keys[0] = {};
  Report report(ReadInputs(inputs));
  test_support::LatestTable latest(c.which);
  ASSERT_TRUE(report.AddTable(latest).ok());
  const SizeTable& table = latest.table;
  ASSERT_EQ(table.rowCount, 8);
  EXPECT_EQ(table.MinimumSize, 2058240);
  for (int r = 0; r < table.rowCount; ++r) {
    for (int j = 0; j < kColumns; ++j) {
      EXPECT_EQ(table.cellMost[r][j], c.cellMost[r]) << "row " << r << " column " << j;
    }
  }
  for (int j = 0; j < kColumns; ++j) {
    EXPECT_EQ(CellMarker(table, j, table.rows[3].cells[j]), '*') << "column " << j;
  }
  // The most of each column, that of its best cell, whichever cells were asked for.
  EXPECT_EQ(table.mostRecords, (FiveBest{2095094, 2095094, 2095094, 2095094, 2095094}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MostOfTest,
    ::testing::Values(MostOfCase{"BestCells",
                                 MostOf::BestCells,
                                 {std::nullopt, std::nullopt, std::nullopt, 2095094, std::nullopt,
                                  std::nullopt, std::nullopt, std::nullopt}},
                      MostOfCase{"EveryCell",
                                 MostOf::EveryCell,
                                 {std::nullopt, std::nullopt, std::nullopt, 2095094, 1676404,
                                  1397185, 1197699, 2096120}}),
    [](const ::testing::TestParamInfo<MostOfCase>& testCase) {
      return std::string(testCase.param.what);
    });

// The classic estimate knows no largest file: no cell has a most, whatever the sink asks for.
TEST(MostOf, AClassicTableHasNone) {
  for (const MostOf which : {MostOf::BestCells, MostOf::EveryCell}) {
    Report report(ReadInputs(test_support::InputsWithKey("1000", "100", "10")));
    test_support::LatestTable latest(which);
    ASSERT_TRUE(report.AddTable(latest).ok());
    for (int r = 0; r < latest.table.rowCount; ++r) {
      EXPECT_EQ(latest.table.cellMost[r], FiveBest{}) << "row " << r;
    }
    EXPECT_EQ(latest.table.mostRecords, FiveBest{});
  }
}

// A size too long for its field loses leading digits, but never its "!".
TEST(FormatReportWriter, BeyondTheLimitKeepsItsMark) {
  SizeTable table;
  table.rules = &RulesOf(FileFormat::Format95);
  table.rowCount = 1;
  table.rows[0].PageSize = 16384;
  table.rows[0].cells[0] = {{true, 10, 1, 1, 2, 1, 123456789012345, 0}, false};
  table.rows[0].cells[1] = {{true, 10, 1, 1, 2, 1, 12345678901234, 0}, false};
  table.rows[0].cells[2] = {{true, 10, 1, 1, 2, 1, 1234567890123, 0}, false};
  const std::string answer = WrittenTable(table, {.format = FileFormat::Format95});
  const std::string row = answer.substr(answer.find("\r\n 16384") + 2, kFormatLineChars);
  EXPECT_EQ(row.substr(6, 15), "!23456789012345");
  EXPECT_EQ(row.substr(27, 15), "!12345678901234");
  EXPECT_EQ(row.substr(48, 15), "! 1234567890123");
  EXPECT_EQ(row.substr(69, 15), "              0");  // does not fit: 0 and no mark
}

struct InputsLineCase {
  const char* what;
  InputsRecord inputs;
  const char* line;  // the first line of the table, its wrapped lines joined by "|"
};

std::ostream& operator<<(std::ostream& out, const InputsLineCase& c) {
  return out << c.what;
}

InputsRecord FormatInputs(FileFormat format, std::string count, std::string size, RecordType type,
                          std::initializer_list<std::pair<KeyRowText, std::string>> keys,
                          bool systemData = false, std::string reserved = "") {
  InputsRecord inputs = test_support::Inputs(std::move(count), std::move(size), type);
  inputs.fileFormat = format;
  int k = 0;
  for (const auto& [row, distinct] : keys) {
    inputs.keys[k] = row;
    inputs.keyDistinct[k++] = distinct;
  }
  inputs.systemData = systemData;
  inputs.reservedDuplicatePointers = std::move(reserved);
  return inputs;
}

// The same with blank truncation, VATs, an ACS page for every key and the RI page.
InputsRecord WithMoreOfTheFile(InputsRecord inputs) {
  inputs.blankTruncation = true;
  inputs.variableTailAllocationTables = true;
  int keys = 0;
  for (const KeyRowText& row : inputs.keys) {
    keys += row.length.empty() ? 0 : 1;
  }
  inputs.alternateCollatingSequences = std::to_string(keys);
  inputs.referentialIntegrity = true;
  return inputs;
}

// Ten linked keys of 255 bytes, each with a billion distinct values.
InputsRecord TenLinkedKeys() {
  InputsRecord inputs = FormatInputs(FileFormat::Format90, "9000000000", "65535",
                                     RecordType::Variable, {}, true, "510");
  for (int k = 0; k < kKeyRows; ++k) {
    inputs.keys[k] = {"255", DuplicateKind::Linked};
    inputs.keyDistinct[k] = "1000000000";
  }
  return inputs;
}

class InputsLineTest : public ::testing::TestWithParam<InputsLineCase> {};

// The first line says what the table was built from, within the table's width.
TEST_P(InputsLineTest, SaysWhatTheTableWasBuiltFrom) {
  const InputsLineCase& c = GetParam();
  const std::string text = Written(c.inputs);
  const std::size_t header = text.find("\r\nBlock ");
  ASSERT_NE(header, std::string::npos);
  std::string line = text.substr(2, header - 2);
  std::size_t start = 0;  // of the latest line
  for (std::size_t at = 0; (at = line.find("\r\n")) != std::string::npos; start = at + 1) {
    EXPECT_LE(at - start, kFormatLineChars);
    line.replace(at, 2, "|");
  }
  EXPECT_LE(line.size() - start, kFormatLineChars);
  EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputsLineTest,
    ::testing::Values(
        // 111 characters, the table's width: one line.
        InputsLineCase{"LinkedAndRepeating",
                       FormatInputs(FileFormat::Format95, "1000000", "100", RecordType::Fixed,
                                    {{{"10", DuplicateKind::Linked}, "1000"},
                                     {{"20", DuplicateKind::Repeating}, ""}}),
                       "File format 9.5: 1,000,000 records of 100 bytes, fixed length; keys 10 "
                       "(linked, 1,000 distinct), 20 (repeating)"},
        InputsLineCase{
            "VariableWithEveryOtherInput",
            FormatInputs(FileFormat::Format8x, "1", "1", RecordType::Variable,
                         {{{"10", DuplicateKind::None}, ""}, {{"12", DuplicateKind::Linked}, ""}},
                         true, "1"),
            "File format 8.x: 1 record of 1 byte, variable length; keys 10, 12 "
            "(linked, all distinct); system data;|1 reserved duplicate pointer"},
        // Blank truncation with VATs, the ACS pages and the RI page close the line.
        InputsLineCase{"MoreOfTheFile",
                       WithMoreOfTheFile(FormatInputs(
                           FileFormat::Format95, "1000", "100", RecordType::Variable,
                           {{{"10", DuplicateKind::None}, ""}, {{"20", DuplicateKind::None}, ""}})),
                       // 102 characters to the VATs; with the ACS pages, 115.
                       "File format 9.5: 1,000 records of 100 bytes, variable length; keys 10, 20; "
                       "blank truncation with VATs;|2 ACS pages; RI page"},
        InputsLineCase{
            "NoKeys",
            FormatInputs(FileFormat::Format6x, "0", "0", RecordType::Fixed, {}, false, "2"),
            "File format 6.x: 0 records of 0 bytes, fixed length; no keys; 2 reserved "
            "duplicate pointers"},
        InputsLineCase{"OneKey",
                       FormatInputs(FileFormat::Format7x, "2500", "1000", RecordType::Fixed,
                                    {{{"8", DuplicateKind::Repeating}, ""}}),
                       "File format 7.x: 2,500 records of 1,000 bytes, fixed length; key 8 "
                       "(repeating)"},
        // Wrapped between pieces, a key and what it is on one line: the first line takes 73
        // characters and "keys 255 (linked, 1,000,000,000 distinct)," 42 more, too many; each
        // key with its comma takes 37, so two a line (75), three would be 113.
        InputsLineCase{"WrapsBetweenKeys", TenLinkedKeys(),
                       "File format 9.0: 9,000,000,000 records of 65,535 bytes, variable length;|"
                       "keys 255 (linked, 1,000,000,000 distinct), 255 (linked, 1,000,000,000 "
                       "distinct),|"
                       "255 (linked, 1,000,000,000 distinct), 255 (linked, 1,000,000,000 "
                       "distinct),|"
                       "255 (linked, 1,000,000,000 distinct), 255 (linked, 1,000,000,000 "
                       "distinct),|"
                       "255 (linked, 1,000,000,000 distinct), 255 (linked, 1,000,000,000 "
                       "distinct),|"
                       "255 (linked, 1,000,000,000 distinct), 255 (linked, 1,000,000,000 "
                       "distinct); system data;|"
                       "510 reserved duplicate pointers"}),
    [](const ::testing::TestParamInfo<InputsLineCase>& testCase) {
      return std::string(testCase.param.what);
    });

// TableTextChars holds the longest text of any format's table: every input at its longest and
// ten keys, wrapped onto the most lines.
TEST(FormatReportWriter, TableTextCharsIsAnUpperBound) {
  for (const FileFormat format : {FileFormat::Format6x, FileFormat::Format7x, FileFormat::Format8x,
                                  FileFormat::Format90, FileFormat::Format95}) {
    SizeTable table = Computed(TenLinkedKeys());
    table.rules = &RulesOf(format);
    table.rowCount = static_cast<int>(RulesOf(format).pageSizes.size());
    table.RecordCount = kMostFormatRecords;
    TableInputs inputs{.format = format,
                       .RecordCount = kMostFormatRecords,
                       .RecordSize = 65535,
                       .recordType = RecordType::Variable,
                       .KeyCount = kKeyRows,
                       .systemData = true,
                       .ReservedDuplicatePointers = 2046,
                       .blankTruncation = true,
                       .variableTailAllocationTables = true,
                       .alternateCollatingSequences = kKeyRows,
                       .referentialIntegrity = true};
    for (KeyInput& key : inputs.keys) {
      key = {.KeyLength = 255, .duplicates = DuplicateKind::Linked, .distinct = kMostFormatRecords};
    }
    const std::string line = InputsLine(inputs, TableWidth(table.rules->layout));
    const TableView view{.table = table, .inputs = inputs, .inputsLine = line, .number = 1};
    // No cell holds more than the most records of a file, 4,294,967,295; every column without a
    // best cell names the page size of its most, and no page size holds the count.
    table.mostRecords.fill(4294967295);
    table.mostBeyondRow.fill(table.rowCount - 1);
    table.beyondFormat = true;
    const std::size_t bound = TableTextChars(*table.rules);
    std::string text(bound, '\0');
    const std::size_t written = WriteTableText(view, LineEnd::CrLf, text);
    ASSERT_GT(written, 0u);
    ASSERT_LE(written, bound);
    text.resize(written);
    // Every piece whole: the last key, and the reserved pointers after it.
    EXPECT_NE(text.find("255 (linked, 9,007,199,254,740,991 distinct); system data;"),
              std::string::npos);
    EXPECT_NE(text.find("2,046 reserved duplicate pointers; blank truncation with VATs; 10 ACS "
                        "pages; RI page\r\nBlock "),
              std::string::npos);
    const std::string pageSize = std::to_string(table.rows[table.rowCount - 1].PageSize);
    EXPECT_NE(text.find("Most   4,294,967,295!       4,294,967,295!"), std::string::npos);
    // The last column's page size, its blank and the six of the difference's field.
    EXPECT_NE(text.find("at " + pageSize + "       \r\n13.0 raises the largest file to 64 TB"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 23), "does not estimate it.\r\n");
    // One character less than the bound is refused rather than overrun.
    std::string shorter(bound - 1, '\0');
    EXPECT_EQ(WriteTableText(view, LineEnd::CrLf, shorter), 0u);
  }
}

// The record lengths can move on until they would leave 64 bits.
TEST(FormatTable, LengthsEndAt64Bits) {
  const InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, "1000", "100");
  SizeTable table;
  EXPECT_TRUE(ComputeAt(inputs, INT64_MAX - 104, table).ok());
  const Status past = ComputeAt(inputs, INT64_MAX - 103, table);
  ASSERT_FALSE(past.ok());
  EXPECT_EQ(past.error().input, Input::RecordSize);
}

struct BeyondCase {
  const char* what;
  std::string size;
  std::string key;  // ten repeating keys of this length, or none
};

std::ostream& operator<<(std::ostream& out, const BeyondCase& c) {
  return out << c.what;
}

SizeTable FirstTableOf(const std::string& count, const BeyondCase& c) {
  InputsRecord inputs = FormatInputsWithKey(FileFormat::Format95, count, c.size);
  inputs.keys[0] = {};
  for (int k = 0; !c.key.empty() && k < kKeyRows; ++k) {
    inputs.keys[k] = {c.key, DuplicateKind::Repeating};
  }
  SizeTable table;
  EXPECT_TRUE(ComputeAt(inputs, 0, table).ok()) << count;
  return table;
}

class FormatTableBeyondTheMostRecordsTest : public ::testing::TestWithParam<BeyondCase> {};

// A format counts its files in 64 bits up to the most records a file holds, 4,294,967,295: the
// inputs whose files once passed 2^63 bytes (2^53 - 1 records) make a table whose every cell is
// refused for its record count, and at the most records every cell is computed again.
TEST_P(FormatTableBeyondTheMostRecordsTest, RefusesEveryCellForItsCount) {
  const BeyondCase& c = GetParam();
  for (const std::string count : {"9007199254740991", "4294967296"}) {
    const SizeTable beyond = FirstTableOf(count, c);
    for (int r = 0; r < beyond.rowCount; ++r) {
      for (const TableCell& cell : beyond.rows[r].cells) {
        EXPECT_EQ(cell.fault, FitFault::RecordCount) << count << " at row " << r;
      }
    }
  }
  const SizeTable most = FirstTableOf("4294967295", c);
  for (int r = 0; r < most.rowCount; ++r) {
    for (const TableCell& cell : most.rows[r].cells) {
      EXPECT_NE(cell.fault, FitFault::RecordCount) << "row " << r;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatTableBeyondTheMostRecordsTest,
                         ::testing::Values(BeyondCase{"TenKeysOf110", "1", "110"},
                                           BeyondCase{"TenKeysOf255", "1", "255"},
                                           BeyondCase{"OneRecordAPage", "16000", ""}),
                         [](const ::testing::TestParamInfo<BeyondCase>& testCase) {
                           return std::string(testCase.param.what);
                         });

}  // namespace
}  // namespace vandrel
