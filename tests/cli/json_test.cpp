// The JSON form of the report: its shape, the values of the documented cells, the order of the
// key rows, and a table beyond the limits.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

using Json = nlohmann::json;

Json RunJson(Args args, int expectedExit = 0) {
  args.insert(args.end(), {"--format", "json"});
  const RunResult run = RunReport(args);
  EXPECT_EQ(run.exitCode, expectedExit);
  return Json::parse(run.out);  // throws, failing the test, when the document is not valid
}

const Args kFirstExample = {"--count", "1000", "--size", "100", "--key", "10"};

std::string Joined(const Args& args) {
  std::string joined;
  for (const std::string& arg : args) {
    joined += (joined.empty() ? "" : " ") + arg;
  }
  return joined;
}

TEST(JsonReport, ShapeOfOneTable) {
  const Json report = RunJson(kFirstExample);
  ASSERT_EQ(report.size(), 1u);
  ASSERT_EQ(report["tables"].size(), 1u);
  const Json& table = report["tables"][0];
  for (const char* key :
       {"table", "inputs", "RecordCount", "RecordSize", "VariableExtra", "RecordLength", "rows",
        "BestSize", "BestSpare", "MinimumSize", "ProposedLength", "ProposedDifference"}) {
    EXPECT_TRUE(table.contains(key)) << key;
  }
  ASSERT_EQ(table["rows"].size(), 8u);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(table["rows"][row]["PageSize"], 512 * (row + 1));
    ASSERT_EQ(table["rows"][row]["cells"].size(), 5u);
  }
  const Json& cell = table["rows"][0]["cells"][0];
  for (const char* key : {"fits", "SlotSize", "RecordsPerPage", "DataPages", "AllocationPages",
                          "TotalPages", "FileSize", "SpareBytes", "marker"}) {
    EXPECT_TRUE(cell.contains(key)) << key;
  }
}

TEST(JsonReport, ValuesOfTheFirstTable) {
  const Json table = RunJson(kFirstExample)["tables"][0];
  EXPECT_EQ(table["table"], 1);
  EXPECT_EQ(table["RecordCount"], 1000);
  EXPECT_EQ(table["RecordSize"], 100);
  EXPECT_EQ(table["VariableExtra"], 0);
  EXPECT_EQ(table["RecordLength"], Json({100, 101, 102, 103, 104}));
  EXPECT_EQ(table["BestSize"], Json({148992, 156672, 156672, 156672, 156672}));
  EXPECT_EQ(table["BestSpare"], Json({0, 6, 5, 4, 3}));
  EXPECT_EQ(table["MinimumSize"], 148992);
  EXPECT_EQ(table["ProposedLength"], Json({100, 107, 107, 107, 107}));
  EXPECT_EQ(table["ProposedDifference"], Json({0, 7, 7, 7, 7}));

  const Json& row512 = table["rows"][0];
  EXPECT_EQ(row512["IndexPages"], 76);
  EXPECT_EQ(row512["cells"][0], Json::parse(R"({"fits":true,"SlotSize":102,"RecordsPerPage":4,
      "DataPages":250,"AllocationPages":2,"TotalPages":332,"FileSize":169984,"SpareBytes":24,
      "marker":" "})"));
  const Json& row1536 = table["rows"][2];
  EXPECT_EQ(row1536["IndexPages"], 24);
  EXPECT_EQ(row1536["cells"][0], Json::parse(R"({"fits":true,"SlotSize":102,"RecordsPerPage":15,
      "DataPages":67,"AllocationPages":2,"TotalPages":97,"FileSize":148992,"SpareBytes":0,
      "marker":"*"})"));
  EXPECT_EQ(row1536["cells"][1]["marker"], "#");
  EXPECT_EQ(row1536["cells"][1]["FileSize"], 156672);
  EXPECT_EQ(row1536["cells"][1]["SpareBytes"], 6);
}

TEST(JsonReport, EveryTableOfNext) {
  Args args = kFirstExample;
  args.insert(args.end(), {"--next", "1"});
  const Json tables = RunJson(args)["tables"];
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[1]["table"], 2);
  EXPECT_EQ(tables[1]["RecordLength"], Json({105, 106, 107, 108, 109}));
  EXPECT_EQ(tables[1]["BestSize"], Json({156672, 156672, 156672, 157696, 157696}));
  EXPECT_EQ(tables[1]["BestSpare"], Json({2, 1, 0, 3, 2}));
  EXPECT_EQ(tables[1]["MinimumSize"], 156672);
  EXPECT_EQ(tables[1]["ProposedDifference"], Json({7, 7, 7, 11, 11}));
  EXPECT_EQ(tables[1]["rows"][1]["cells"][3]["marker"], "#");
  EXPECT_EQ(tables[1]["rows"][2]["cells"][2]["marker"], "*");
}

// A cell that does not fit: all values 0, no marker; a column that never fits has no best size
// (null, where the text keeps its start value out of sight) and still proposes its own length.
TEST(JsonReport, CellsThatDoNotFit) {
  const Json table = RunJson({"--count", "1000", "--size", "0", "--key", "10"})["tables"][0];
  EXPECT_EQ(table["rows"][7]["cells"][0], Json::parse(R"({"fits":false,"SlotSize":0,
      "RecordsPerPage":0,"DataPages":0,"AllocationPages":0,"TotalPages":0,"FileSize":0,
      "SpareBytes":0,"marker":" "})"));
  EXPECT_EQ(table["BestSize"][0], nullptr);
  EXPECT_EQ(table["MinimumSize"], 45056);
  EXPECT_EQ(table["BestSpare"][0], 0);
  EXPECT_EQ(table["ProposedLength"][0], 0);
  // A table none of whose cells fits has no smallest file either.
  const Json none = RunJson({"--count", "1000", "--size", "5000"})["tables"][0];
  EXPECT_EQ(none["BestSize"], Json::parse("[null,null,null,null,null]"));
  EXPECT_EQ(none["MinimumSize"], nullptr);
}

// Every table carries the inputs it was built from, as its estimate checked them: the classic
// estimate's rounded 16- and 32-bit values and the keys it counts, a format's whole numbers
// and its own inputs; the tables after Next the same.
TEST(JsonReport, EveryTableCarriesItsInputs) {
  struct Case {
    Args args;
    const char* inputs;
  };
  const Case cases[] = {
      {{"--count", "1000.6", "--size", "99.5", "--type", "variable", "--dup-key", "10"},
       R"({"fileFormat":"classic","RecordCount":1001,"RecordSize":100,"RecordType":"variable",
           "keys":[{"KeyLength":10,"duplicates":"linked","KeyDistinct":null}]})"},
      // The classic estimate counts the rows whose length is not 0, from the first row on.
      {{"--count", "5", "--size", "10", "--key", "0", "--key", "4"},
       R"({"fileFormat":"classic","RecordCount":5,"RecordSize":10,"RecordType":"fixed",
           "keys":[{"KeyLength":0,"duplicates":"none","KeyDistinct":null}]})"},
      {{"--file-format",
        "9.5",
        "--count",
        "1,000,000",
        "--size",
        "100",
        "--key",
        "4",
        "--dup-key",
        "8",
        "--distinct",
        "50",
        "--dup-key",
        "6",
        "--repeating-key",
        "12",
        "--system-data",
        "--reserved-dup-pointers",
        "2",
        "--type",
        "variable",
        "--blank-truncation",
        "--vats",
        "--acs-pages",
        "1",
        "--referential-integrity"},
       R"({"fileFormat":"9.5","RecordCount":1000000,"RecordSize":100,"RecordType":"variable",
           "keys":[{"KeyLength":4,"duplicates":"none","KeyDistinct":null},
                   {"KeyLength":8,"duplicates":"linked","KeyDistinct":50},
                   {"KeyLength":6,"duplicates":"linked","KeyDistinct":null},
                   {"KeyLength":12,"duplicates":"repeating","KeyDistinct":null}],
           "SystemData":true,"ReservedDuplicatePointers":2,"BlankTruncation":true,
           "VariableTailAllocationTables":true,"AlternateCollatingSequences":1,
           "ReferentialIntegrity":true})"},
      // Blank truncation and VATs count only with variable-length records; no keys is [].
      {{"--file-format", "6.x", "--count", "0", "--size", "4"},
       R"({"fileFormat":"6.x","RecordCount":0,"RecordSize":4,"RecordType":"fixed","keys":[],
           "SystemData":false,"ReservedDuplicatePointers":0,"BlankTruncation":false,
           "VariableTailAllocationTables":false,"AlternateCollatingSequences":0,
           "ReferentialIntegrity":false})"},
  };
  for (const Case& c : cases) {
    Args args = c.args;
    args.insert(args.end(), {"--next", "1"});
    const Json tables = RunJson(args)["tables"];
    ASSERT_EQ(tables.size(), 2u) << Joined(c.args);
    for (const Json& table : tables) {
      EXPECT_EQ(table["inputs"], Json::parse(c.inputs)) << Joined(c.args);
    }
  }
}

// The key rows are filled in the order given, --key and --dup-key interleaved; only the first
// KeyCount rows are keys, so a first row of length 0 is the key that counts.
TEST(JsonReport, KeyRowsInTheOrderGiven) {
  struct Case {
    Args keys;
    int indexPagesAt512;
    int slotSize;  // of record length 100
  };
  const Case cases[] = {
      {{"--key", "0", "--key", "10"}, 34, 102},      // row 0: 0 bytes, 62 a page
      {{"--key", "10", "--key", "0"}, 76, 102},      // row 0: 10 bytes, 27 a page
      {{"--dup-key", "0", "--key", "10"}, 50, 110},  // row 0 with duplicates: 41 a page
      {{"--key", "10", "--dup-key", "0"}, 76, 110},  // the duplicates flag still adds 8
      {{"--key", "10", "--dup-key", "10"}, 76 + 92, 110},
  };
  for (const Case& c : cases) {
    Args args = {"--count", "1000", "--size", "100"};
    args.insert(args.end(), c.keys.begin(), c.keys.end());
    const Json row512 = RunJson(args)["tables"][0]["rows"][0];
    EXPECT_EQ(row512["IndexPages"], c.indexPagesAt512) << c.keys[0] << " " << c.keys[1];
    EXPECT_EQ(row512["cells"][0]["SlotSize"], c.slotSize) << c.keys[0] << " " << c.keys[1];
  }
}

TEST(JsonReport, VariableRecords) {
  Args args = kFirstExample;
  args.insert(args.end(), {"--type", "Variable"});
  const Json table = RunJson(args)["tables"][0];
  EXPECT_EQ(table["VariableExtra"], 4);
  EXPECT_EQ(table["rows"][0]["cells"][0]["SlotSize"], 106);
}

// The document is written as the tables are built: one line a table between its first and
// last lines.
TEST(JsonReport, OneTableALine) {
  Args args = kFirstExample;
  args.insert(args.end(), {"--next", "3", "--format", "json"});
  const RunResult run = RunReport(args);
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < run.out.size();) {
    const std::size_t end = run.out.find('\n', start);
    lines.push_back(run.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], R"({"tables":[)");
  EXPECT_EQ(lines[1].rfind(R"({"table":1,)", 0), 0u);
  EXPECT_EQ(lines[1].back(), ',');
  EXPECT_EQ(lines[4].rfind(R"({"table":4,)", 0), 0u);
  EXPECT_EQ(lines[4].back(), '}');
  EXPECT_EQ(lines[5], "]}");
}

// Beyond the limits the document still closes: the tables before, then the error.
TEST(JsonReport, LimitErrorAfterTheTablesBefore) {
  const Args args = {"--count", "2000000000", "--size", "100", "--next", "7"};
  Args jsonArgs = args;
  jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
  const RunResult run = RunReport(jsonArgs);
  EXPECT_EQ(run.exitCode, 3);
  const Json report = Json::parse(run.out);
  ASSERT_EQ(report["tables"].size(), 5u);
  EXPECT_EQ(report["tables"][4]["RecordLength"], Json({120, 121, 122, 123, 124}));
  const Json& error = report["error"];
  EXPECT_EQ(error["table"], 6);
  EXPECT_EQ(error["input"], "RecordCount");
  EXPECT_EQ(error["keyRow"], nullptr);
  EXPECT_EQ("vandrel-report: " + error["message"].get<std::string>() + "\n", run.err);

  const Json keyError = RunJson({"--key", "10", "--dup-key", "489"}, 3);
  EXPECT_EQ(keyError["tables"], Json::array());
  EXPECT_EQ(keyError["error"]["table"], 1);
  EXPECT_EQ(keyError["error"]["input"], "KeyLength");
  EXPECT_EQ(keyError["error"]["keyRow"], 1);
}

}  // namespace
}  // namespace vandrel::test
