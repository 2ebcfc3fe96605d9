// vandrel-report with --file-format: the text and JSON reports of each format, their limits,
// and the classic report unchanged. How the options of a format are read is tested in-process
// (options_test.cpp).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

using Json = nlohmann::json;

// A count grouped in threes, as the report writes the Most line.
std::string Grouped(int64_t count) {
  std::string digits = std::to_string(count);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

const Args kFirstExample = {"--count", "1000", "--size", "100", "--key", "10"};

// The lines of a report, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The report that is the goal of the formats: the rows 1024 to 16384 of 9.5.
TEST(FileFormatText, FirstExampleIn95) {
  const RunResult run = RunReport(Joined({"--file-format", "9.5"}, kFirstExample));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, ExpectedReport("format_95_first_table.txt"));
  const RunResult crlf = RunReport(Joined({"--file-format", "9.5", "--crlf"}, kFirstExample));
  EXPECT_EQ(crlf.out, WithCrLf(ExpectedReport("format_95_first_table.txt")));
  EXPECT_EQ(crlf.out.size(), 975u);  // 2 + 67 + 2 + 8 lines of 111 and their line ends
}

// --file-format classic is the default, byte for byte.
TEST(FileFormatText, ClassicIsTheDefault) {
  const std::pair<Args, const char*> cases[] = {
      {Joined(kFirstExample, {"--file-format", "classic"}), "first_table.txt"},
      {Joined(kFirstExample, {"--file-format", "classic", "--next", "2"}), "three_tables.txt"}};
  for (const auto& [args, expected] : cases) {
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, ExpectedReport(expected));
  }
}

// Every format names itself on its first line and has a row for each of its page sizes.
TEST(FileFormatText, RowsOfEveryFormat) {
  struct Case {
    const char* format;
    std::vector<std::string> rowStarts;
  };
  const std::vector<std::string> classicSizes = {"   512", "  1024", "  1536", "  2048",
                                                 "  2560", "  3072", "  3584", "  4096"};
  const Case cases[] = {{"6.x", classicSizes},
                        {"7.x", classicSizes},
                        {"8.x", classicSizes},
                        {"9.0", classicSizes},
                        {"9.5", {"  1024", "  2048", "  4096", "  8192", " 16384"}}};
  for (const Case& c : cases) {
    const RunResult run = RunReport(Joined({"--file-format", c.format}, kFirstExample));
    ASSERT_EQ(run.exitCode, 0) << c.format;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3 + c.rowStarts.size() + 3) << c.format;
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string("File format ") + c.format +
                            ": 1,000 records of 100 bytes, fixed length; key 10");
    EXPECT_EQ(lines[2].substr(0, 6), "Block ");
    for (std::size_t r = 0; r < c.rowStarts.size(); ++r) {
      EXPECT_EQ(lines[3 + r].substr(0, 6), c.rowStarts[r]) << c.format;
      EXPECT_EQ(lines[3 + r].size(), 111u) << c.format;
    }
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 6), "Answer");
    EXPECT_EQ(lines.back().substr(0, 6), "Most  ");
  }
}

// Next continues in the format: the second table covers the lengths 105 to 109.
TEST(FileFormatText, NextStaysInTheFormat) {
  const RunResult run = RunReport(Joined({"--file-format", "9.5", "--next", "1"}, kFirstExample));
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u * 11u);
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "File format 9.5: 1,000 records of 100 bytes, fixed length; key 10");
  EXPECT_EQ(lines[13],
            "Block             105                  106                  107                  108"
            "                  109      ");
}

// 50 million records of 100 bytes fill 5,122,519,040 bytes at 4096 in 6.x, beyond its 4 GiB;
// the cell carries "!", and with no cell within the limit nothing is best. The Most line then
// answers with the most records each column's cells hold, which the count passes ("!"), the
// line below it names the page size of each, and the last line names the format that would
// hold the count.
TEST(FileFormatText, BeyondTheLimitIsMarked) {
  const Args args = {"--file-format", "6.x", "--count", "50000000", "--size", "100"};
  const RunResult run = RunReport(args);
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[10].substr(0, 27), "  4096   ! 5122519040     0");
  EXPECT_EQ(lines[12],
            "Answer              -     -              -     -              -     -              -"
            "     -              -     -");
  EXPECT_EQ(lines[15],
            "13.0 raises the largest file to 64 TB and the record count beyond 4 billion; Vandrel "
            "does not estimate it.");
  // The figures are those of the JSON's cells: of each column, its largest mostRecords and the
  // page size of its first such cell.
  Args json = args;
  json.insert(json.end(), {"--output", "json"});
  const nlohmann::json table = nlohmann::json::parse(RunReport(json).out)["tables"][0];
  EXPECT_EQ(table["beyondFormat"], true);
  std::string most = "Most  ";
  std::string at = "      ";
  for (int j = 0; j < 5; ++j) {
    int64_t largest = -1;
    int64_t pageSize = 0;
    for (const nlohmann::json& row : table["rows"]) {
      const nlohmann::json& cell = row["cells"][j];
      if (cell.contains("mostRecords") && cell["mostRecords"].get<int64_t>() > largest) {
        largest = cell["mostRecords"].get<int64_t>();
        pageSize = row["PageSize"].get<int64_t>();
      }
    }
    ASSERT_GE(largest, 0);
    const std::string field = Grouped(largest) + "!";
    const std::string place = "at " + std::to_string(pageSize) + " ";
    most += std::string(15 - field.size(), ' ') + field + "      ";
    at += std::string(15 - place.size(), ' ') + place + "      ";
  }
  EXPECT_EQ(lines[13], most);
  EXPECT_EQ(lines[14], at);
}

struct LimitCase {
  const char* name;
  Args args;
  const char* input;
  Json keyRow;
  const char* message;
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
  return out << c.name;
}

class FileFormatLimitTest : public testing::TestWithParam<LimitCase> {};

// An input out of range in a format: exit status 3, the message on stderr and in the JSON.
TEST_P(FileFormatLimitTest, RefusesTheTable) {
  const LimitCase& c = GetParam();
  const RunResult text = RunReport(c.args);
  EXPECT_EQ(text.exitCode, 3);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, std::string("vandrel-report: ") + c.message + "\n");
  const RunResult json = RunReport(Joined(c.args, {"--format", "json"}));
  EXPECT_EQ(json.exitCode, 3);
  const Json report = Json::parse(json.out);
  EXPECT_EQ(report["tables"], Json::array());
  EXPECT_EQ(report["error"]["input"], c.input);
  EXPECT_EQ(report["error"]["keyRow"], c.keyRow);
  EXPECT_EQ(report["error"]["message"], c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FileFormatLimitTest,
    testing::Values(
        LimitCase{"NegativeRecordCount",
                  {"--file-format", "9.5", "--count", "-1", "--size", "100", "--key", "10"},
                  "RecordCount",
                  nullptr,
                  "Max Record Count (-1) must be a whole number between 0 and "
                  "9,007,199,254,740,991 in the 9.5 format."},
        LimitCase{"RecordSizeBeyond16Bits",
                  {"--file-format", "8.x", "--count", "10", "--size", "65536"},
                  "RecordSize",
                  nullptr,
                  "Default Record Size (65536) must be a whole number between 0 and 65,535 in "
                  "the 8.x format."},
        LimitCase{"KeyLongerThan255",
                  {"--file-format", "9.0", "--count", "10", "--size", "100", "--key", "4",
                   "--repeating-key", "256"},
                  "KeyLength",
                  1,
                  "The key length of Index 2 (256) must be a whole number between 1 and 255 in "
                  "the 9.0 format."},
        LimitCase{"DistinctBeyondTheRecordCount",
                  {"--file-format", "9.5", "--count", "1000", "--size", "100", "--dup-key", "10",
                   "--distinct", "1001"},
                  "KeyDistinct",
                  0,
                  "--distinct of Index 1 (1001) must be a whole number between 1 and the Max "
                  "Record Count (1,000)."},
        LimitCase{"ReservedPointersBeyondThePage",
                  {"--file-format", "6.x", "--count", "10", "--size", "1",
                   "--reserved-dup-pointers", "511"},
                  "ReservedDuplicatePointers",
                  nullptr,
                  "--reserved-dup-pointers (511) must be a whole number between 0 and 510 in the "
                  "6.x format: more leave no room for a record in a 4,096-byte page."},
        LimitCase{"ReservedPointersBelow0",
                  {"--file-format", "9.5", "--count", "10", "--size", "1",
                   "--reserved-dup-pointers", "-1"},
                  "ReservedDuplicatePointers",
                  nullptr,
                  "--reserved-dup-pointers (-1) must be a whole number between 0 and 2,046 in the "
                  "9.5 format."},
        LimitCase{"DistinctWithoutRecords",
                  {"--file-format", "9.5", "--count", "0", "--size", "100", "--dup-key", "10",
                   "--distinct", "1"},
                  "KeyDistinct",
                  0,
                  "--distinct of Index 1 needs a Max Record Count of at least 1, and it is 0: "
                  "raise Max Record Count or leave out --distinct."},
        // Quoted as typed, where a double has other digits.
        LimitCase{"TinyCount",
                  {"--file-format", "7.x", "--count", "1e-31", "--size", "1", "--key", "1"},
                  "RecordCount",
                  nullptr,
                  "Max Record Count (1e-31) must be a whole number between 0 and "
                  "9,007,199,254,740,991 in the 7.x format."},
        LimitCase{"CountPast2To53",
                  {"--file-format", "9.5", "--count", "9007199254740993", "--size", "1"},
                  "RecordCount",
                  nullptr,
                  "Max Record Count (9007199254740993) must be a whole number between 0 and "
                  "9,007,199,254,740,991 in the 9.5 format."},
        // The whole text must be a number, quoted as given when it is not.
        LimitCase{"CountGroupedWrongly",
                  {"--file-format", "9.5", "--count", "1,00,000", "--size", "100"},
                  "RecordCount",
                  nullptr,
                  "Max Record Count (\"1,00,000\") is not a number; it must be a whole number "
                  "between 0 and 9,007,199,254,740,991 in the 9.5 format."},
        LimitCase{"SizeWithLetters",
                  {"--file-format", "6.x", "--count", "10", "--size", "20abc"},
                  "RecordSize",
                  nullptr,
                  "Default Record Size (\"20abc\") is not a number; it must be a whole number "
                  "between 0 and 65,535 in the 6.x format."},
        LimitCase{"KeyOfDots",
                  {"--file-format", "9.0", "--count", "10", "--size", "100", "--key", "1.0.0"},
                  "KeyLength",
                  0,
                  "The key length of Index 1 (\"1.0.0\") is not a number; it must be a whole "
                  "number between 1 and 255 in the 9.0 format."},
        // Not whole by its digits, though the double it reads as, 2^52, is.
        LimitCase{"CountNotWholeByItsDigits",
                  {"--file-format", "9.5", "--count", "4503599627370496.5", "--size", "100"},
                  "RecordCount",
                  nullptr,
                  "Max Record Count (4503599627370496.5) must be a whole number between 0 "
                  "and 9,007,199,254,740,991 in the 9.5 format."},
        LimitCase{"CollatingSequencesBeyondTheKeys",
                  {"--file-format", "8.x", "--count", "10", "--size", "100", "--key", "4",
                   "--dup-key", "6", "--acs-pages", "3"},
                  "AlternateCollatingSequences",
                  nullptr,
                  "--acs-pages (3) must be a whole number between 0 and the number of keys (2)."},
        LimitCase{"CollatingSequencesNotANumber",
                  {"--file-format", "8.x", "--count", "10", "--size", "100", "--key", "4",
                   "--acs-pages", "all"},
                  "AlternateCollatingSequences",
                  nullptr,
                  "--acs-pages (\"all\") is not a number; it must be a whole number between 0 and "
                  "the number of keys (1)."}),
    [](const testing::TestParamInfo<LimitCase>& testCase) {
      return std::string(testCase.param.name);
    });

Json FirstTableJson(const Args& args) {
  const RunResult run = RunReport(Joined(args, {"--format", "json"}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return Json::parse(run.out)["tables"][0];
}

// The JSON of a format keeps the classic members and adds FileFormat, and withinLimit to each
// cell that fits.
TEST(FileFormatJson, ShapeAndValuesOf95) {
  const Json table = FirstTableJson(Joined({"--file-format", "9.5"}, kFirstExample));
  EXPECT_EQ(table["FileFormat"], "9.5");
  for (const char* key :
       {"table", "RecordCount", "RecordSize", "VariableExtra", "RecordLength", "rows", "BestSize",
        "BestSpare", "MinimumSize", "ProposedLength", "ProposedDifference"}) {
    EXPECT_TRUE(table.contains(key)) << key;
  }
  ASSERT_EQ(table["rows"].size(), 5u);
  const int pageSizes[] = {1024, 2048, 4096, 8192, 16384};
  const int indexPages[] = {36, 18, 10, 6, 4};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(table["rows"][r]["PageSize"], pageSizes[r]);
    EXPECT_EQ(table["rows"][r]["IndexPages"], indexPages[r]);
  }
  EXPECT_EQ(table["VariableExtra"], 0);
  EXPECT_EQ(table["BestSize"], Json({159744, 159744, 159744, 159744, 159744}));
  EXPECT_EQ(table["BestSpare"], Json({10, 9, 8, 7, 6}));
  EXPECT_EQ(table["MinimumSize"], 159744);
  EXPECT_EQ(table["ProposedLength"], Json({110, 110, 110, 110, 110}));
  EXPECT_EQ(table["ProposedDifference"], Json({10, 10, 10, 10, 10}));
  // 1014 \ 102 = 9 a page, 112 data pages, 36 index pages, 2 allocation pages, 8 more.
  EXPECT_EQ(table["rows"][0]["cells"][0], Json::parse(R"({"fits":true,"SlotSize":102,
      "RecordsPerPage":9,"DataPages":112,"AllocationPages":2,"TotalPages":156,
      "FileSize":159744,"SpareBytes":10,"marker":"*","withinLimit":true,
      "mostRecords":1824671184})"));
}

// A cell that does not fit has no withinLimit but its fault; a column without a cell within the
// limit has no best size and proposes nothing, and a table without one has no smallest file.
// Records of 0 to 3 bytes do not fit; the most records of a file, 4,294,967,295, of 4 bytes
// need 4,294,967,295 / 681 data pages of 4096 bytes (or / 84 of 512), beyond 4 GiB.
TEST(FileFormatJson, CellsThatDoNotFitAndNoBest) {
  const Json table =
      FirstTableJson({"--file-format", "6.x", "--count", "4294967295", "--size", "0"});
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(table["rows"][7]["cells"][j], Json::parse(R"({"fits":false,"SlotSize":0,
      "RecordsPerPage":0,"DataPages":0,"AllocationPages":0,"TotalPages":0,"FileSize":0,
      "SpareBytes":0,"marker":" ","fault":"record"})"));
  }
  EXPECT_EQ(table["rows"][7]["cells"][4]["withinLimit"], false);
  EXPECT_EQ(table["rows"][7]["cells"][4]["marker"], "!");
  EXPECT_FALSE(table["rows"][7]["cells"][4].contains("fault"));
  const Json none = Json({nullptr, nullptr, nullptr, nullptr, nullptr});
  EXPECT_EQ(table["BestSize"], none);
  EXPECT_EQ(table["BestSpare"], Json({0, 0, 0, 0, 0}));
  EXPECT_EQ(table["MinimumSize"], nullptr);
  EXPECT_EQ(table["ProposedLength"], none);
  EXPECT_EQ(table["ProposedDifference"], none);
}

struct FaultCase {
  const char* what;
  Args args;
  int row;
  Json IndexPages;  // of the row
  Json fault;       // of its first cell
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
  return out << c.what;
}

class FileFormatFaultTest : public testing::TestWithParam<FaultCase> {};

// Why a cell does not fit, and a row whose keys have no index.
TEST_P(FileFormatFaultTest, SaysWhyACellDoesNotFit) {
  const FaultCase& c = GetParam();
  const Json table = FirstTableJson(Joined({"--count", "1000"}, c.args));
  const Json& row = table["rows"][c.row];
  EXPECT_EQ(row["IndexPages"], c.IndexPages);
  EXPECT_EQ(row["cells"][0]["fits"], false);
  EXPECT_EQ(row["cells"][0]["fault"], c.fault);
}

// Ten keys of 10 bytes: 8 key segments at 512 in 9.0. A key of 55 bytes: 500 \ 63 = 7 entries
// a 512-byte page in 7.x. 3 bytes: shorter than the guides' shortest record; 1013 bytes: 1014 - 2
// is the longest record a 1,024-byte page of 9.5 holds, whose 36 index pages count all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileFormatFaultTest,
    testing::Values(FaultCase{"KeySegments",
                              {"--file-format", "9.0", "--size", "100", "--key", "10",
                               "--key",         "10",  "--key",  "10",  "--key", "10",
                               "--key",         "10",  "--key",  "10",  "--key", "10",
                               "--key",         "10",  "--key",  "10",  "--key", "10"},
                              0,
                              nullptr,
                              "keySegments"},
                    FaultCase{"KeyEntries",
                              {"--file-format", "7.x", "--size", "100", "--key", "55"},
                              0,
                              nullptr,
                              "keyEntries"},
                    FaultCase{"ShortRecord",
                              {"--file-format", "8.x", "--size", "3", "--key", "10"},
                              0,
                              2 * 38,  // 1000 / (500 \ 18 = 27 entries a page), rounded up, twice
                              "record"},
                    FaultCase{"LongRecord",
                              {"--file-format", "9.5", "--size", "1013", "--key", "10"},
                              0,
                              36,
                              "record"}),
    [](const testing::TestParamInfo<FaultCase>& testCase) {
      return std::string(testCase.param.what);
    });

// The classic JSON keeps exactly its members.
TEST(FileFormatJson, ClassicHasNoFormatMembers) {
  const Json table = FirstTableJson(kFirstExample);
  EXPECT_FALSE(table.contains("FileFormat"));
  EXPECT_FALSE(table["rows"][0]["cells"][0].contains("withinLimit"));
}

// A million records in 8.x with a 20-byte key of 10 distinct values. Linked: 4084 \ 32 = 127
// entries a 4,096-byte page, 2 index pages, and 8 more bytes a record (PRL 110). Repeating:
// 4084 \ 28 = 145 entries, an entry for every record: 2 x 6897 = 13,794 pages, PRL 102.
TEST(FileFormatJson, LinkedAgainstRepeatingDuplicates) {
  const Args base = {"--file-format", "8.x", "--count", "1000000", "--size", "100"};
  const Json linked = FirstTableJson(Joined(base, {"--dup-key", "20", "--distinct", "10"}));
  const Json repeating = FirstTableJson(Joined(base, {"--repeating-key", "20"}));
  const Json linkedAll = FirstTableJson(Joined(base, {"--dup-key", "20"}));
  EXPECT_EQ(linked["rows"][7]["IndexPages"], 2);
  EXPECT_EQ(linked["rows"][7]["cells"][0]["SlotSize"], 110);
  EXPECT_EQ(repeating["rows"][7]["IndexPages"], 13794);
  EXPECT_EQ(repeating["rows"][7]["cells"][0]["SlotSize"], 102);
  EXPECT_EQ(linkedAll["rows"][7]["IndexPages"], 2 * 7875);  // 127 x 7874 < 10^6
}

// Every overhead in 8.x: 72 + 2 + 8 (linked key) + 16 (two reserved pointers) + 10 (variable)
// + 8 (system data) = 116 bytes a record; at 1024, 1016 \ 116 = 8 a page, spare 88 \ 8 = 11,
// 13 data pages, 1012 \ 22 = 46 entries and 6 index pages, 2 allocation, 2 + 2 + 2: 27 pages.
// 64 GiB are 67,108,864 pages: 397,540,970 records take 49,692,622 data pages and 2 x 8,642,195
// index pages (46 x 8,642,195 records exactly), allocation ceil(267,908,048 / 2032) = 131,845,
// 67,108,863 pages in all; one record more takes 2 index pages more.
TEST(FileFormatJson, SystemDataAndReservedPointers) {
  const Json table = FirstTableJson({"--file-format", "8.x", "--count", "100", "--size", "72",
                                     "--type", "variable", "--dup-key", "10", "--system-data",
                                     "--reserved-dup-pointers", "2"});
  EXPECT_EQ(table["VariableExtra"], 10);
  EXPECT_EQ(table["rows"][1]["cells"][0], Json::parse(R"({"fits":true,"SlotSize":116,
      "RecordsPerPage":8,"DataPages":13,"AllocationPages":2,"TotalPages":27,
      "FileSize":27648,"SpareBytes":11,"marker":" ","withinLimit":true,
      "mostRecords":397540970})"));
}

// Thousands grouped by commas, and blanks around, read as the plain digits do.
TEST(FileFormatText, GroupedThousands) {
  const RunResult plain =
      RunReport({"--file-format", "9.5", "--count", "1000000", "--size", "100", "--key", "10"});
  const RunResult grouped =
      RunReport({"--file-format", "9.5", "--count", " 1,000,000 ", "--size", "100", "--key", "10"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(grouped.exitCode, 0);
  EXPECT_EQ(grouped.out, plain.out);
}

// More of the file, in 9.5 at 4096 (the third row) for records of 100 bytes with a key of 10
// bytes: without it, PRL 102, 4086 \ 102 = 40 a page, 25 data pages, 4084 \ 18 = 226 entries
// and 2 x 5 = 10 index pages, 2 allocation, 2 + 2 + 2 further: 43 pages.
TEST(FileFormatJson, BlankTruncationAndOtherPages) {
  struct Case {
    Args more;
    Json cell;  // the members of the cell that the options change
  };
  const Case cases[] = {
      // One page for the collating sequence, one for the RI definitions: 45 pages.
      {{"--acs-pages", "1", "--referential-integrity"},
       {{"SlotSize", 102},
        {"RecordsPerPage", 40},
        {"DataPages", 25},
        {"TotalPages", 45},
        {"FileSize", 45 * 4096}}},
      // Variable-length records: 100 + 2 + 10 = 112, 36 a page, 28 data pages, 46 pages.
      {{"--type", "variable"},
       {{"SlotSize", 112},
        {"RecordsPerPage", 36},
        {"DataPages", 28},
        {"TotalPages", 46},
        {"FileSize", 46 * 4096}}},
      // Blank truncation adds 2: 114, 35 a page, 29 data pages, 47 pages.
      {{"--type", "variable", "--blank-truncation"},
       {{"SlotSize", 114},
        {"RecordsPerPage", 35},
        {"DataPages", 29},
        {"TotalPages", 47},
        {"FileSize", 47 * 4096}}},
      // With VATs 4: 116, still 35 a page (4060 of 4086 bytes).
      {{"--type", "variable", "--blank-truncation", "--vats"},
       {{"SlotSize", 116},
        {"RecordsPerPage", 35},
        {"DataPages", 29},
        {"TotalPages", 47},
        {"FileSize", 47 * 4096}}},
  };
  for (const Case& c : cases) {
    const Json table =
        FirstTableJson(Joined(Joined({"--file-format", "9.5"}, kFirstExample), c.more));
    const Json& cell = table["rows"][2]["cells"][0];
    for (const auto& [member, value] : c.cell.items()) {
      EXPECT_EQ(cell[member], value) << member << " with " << c.more.back();
    }
  }
}

}  // namespace
}  // namespace vandrel::test
