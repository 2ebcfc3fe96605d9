// vandrel-report --plan: each entry's figures against the first table of the report that the
// entry's inputs give as options, both run as processes; the text of a plan's summary; an
// entry's whole report against the same inputs given as options; and plans that cannot be read.
// The usage errors are read in-process (options_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/first_column.h"
#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

const std::string kOrdersPlan = std::string(VANDREL_EXPECTED_DIR) + "/plan_orders.vandrel";

// An entry of plan_orders.vandrel, the same inputs as options, and its growth a year.
struct PlanCase {
  const char* name;
  Args inputs;
  std::optional<int64_t> growthPerYear;
};

const std::vector<PlanCase> kOrdersEntries = {
    {"CUSTOMER",
     {"--file-format", "9.5", "--count", "1,000,000", "--size", "100", "--key", "10", "--dup-key",
      "20", "--distinct", "50,000"},
     100000},
    {"ORDERS", {"--count", "250000", "--size", "300", "--key", "8", "--dup-key", "12"}, 5000},
    {"ORDER LINES",
     {"--file-format", "9.0", "--count", "2,000,000", "--size", "64", "--type", "variable", "--key",
      "8", "--dup-key", "4", "--system-data"},
     400000},
    // Beyond the 4 GiB of 6.x at every page size.
    {"ARCHIVE OF EVERY ORDER EVER PLACED",
     {"--file-format", "6.x", "--count", "100000000", "--size", "100", "--key", "10"},
     std::nullopt},
    // Beyond the 32 bits of the classic record count: refused.
    {"HUGE", {"--count", "5000000000", "--size", "100"}, std::nullopt},
    // No page of 7.x holds a record of 5,000 bytes.
    {"WIDE",
     {"--file-format", "7.x", "--count", "1000", "--size", "5000", "--key", "10"},
     std::nullopt},
    // Six gigabytes at every page size: the classic estimate marks no cell.
    {"BLOBS", {"--count", "2000000", "--size", "3000", "--key", "10"}, std::nullopt},
    {"PARTS",
     {"--file-format", "8.x", "--count", "40000", "--size", "64", "--repeating-key", "6"},
     0},
    // 600 reserved pointers leave no room for a record in a 4,096-byte page: refused.
    {"NOTES",
     {"--file-format", "6.x", "--count", "1000", "--size", "100", "--reserved-dup-pointers", "600"},
     std::nullopt},
};

TEST(PlanSummary, EachEntryIsTheBestCellOfItsOwnReport) {
  const RunResult run = RunReport({"--plan", kOrdersPlan, "--output", "json"});
  EXPECT_EQ(run.exitCode, 3);
  const Json plan = Json::parse(run.out)["plan"];
  EXPECT_EQ(plan["name"], "Orders");
  const Json& files = plan["files"];
  ASSERT_EQ(files.size(), kOrdersEntries.size());

  const char* const kFigures[] = {"PageSize",    "FileSize", "SpareBytes", "mostRecords",
                                  "largestFile", "share",    "fullInYears"};
  int64_t total = 0;
  for (std::size_t i = 0; i < kOrdersEntries.size(); ++i) {
    const PlanCase& entry = kOrdersEntries[i];
    const Json& row = files[i];
    SCOPED_TRACE(entry.name);
    const FirstColumn want = FirstColumnOf(entry.inputs);
    EXPECT_EQ(row["name"], entry.name);
    const std::string format =
        entry.inputs[0] == "--file-format" ? entry.inputs[1] : std::string("classic");
    EXPECT_EQ(row["fileFormat"], format);
    EXPECT_EQ(row["growthPerYear"],
              entry.growthPerYear ? Json(*entry.growthPerYear) : Json(nullptr));
    if (want.message) {
      EXPECT_TRUE(row["RecordCount"].is_null());
      EXPECT_TRUE(row["RecordSize"].is_null());
      for (const char* figure : kFigures) {
        EXPECT_TRUE(row[figure].is_null()) << figure;
      }
      EXPECT_EQ(row["fault"], "input");
      EXPECT_EQ(row["message"], *want.message);
      continue;
    }
    EXPECT_FALSE(row.contains("message"));
    EXPECT_EQ(row["RecordCount"], want.inputs["RecordCount"]);
    EXPECT_EQ(row["RecordSize"], want.inputs["RecordSize"]);
    if (want.best.is_null()) {
      for (const char* figure : kFigures) {
        EXPECT_TRUE(row[figure].is_null()) << figure;
      }
      EXPECT_EQ(row["fault"], want.fault);
      continue;
    }
    EXPECT_TRUE(row["fault"].is_null());
    EXPECT_EQ(row["PageSize"], want.PageSize);
    EXPECT_EQ(row["FileSize"], want.best["FileSize"]);
    EXPECT_EQ(row["SpareBytes"], want.best["SpareBytes"]);
    total += want.best["FileSize"].get<int64_t>();
    if (format == "classic") {
      for (const char* figure : {"mostRecords", "largestFile", "share", "fullInYears"}) {
        EXPECT_TRUE(row[figure].is_null()) << figure;
      }
      continue;
    }
    EXPECT_EQ(row["mostRecords"], want.best["mostRecords"]);
    const int64_t largest =
        LargestFile(format, want.PageSize, want.best["RecordsPerPage"].get<int64_t>());
    EXPECT_EQ(row["largestFile"], largest);
    const double share = 100.0 * want.best["FileSize"].get<double>() / static_cast<double>(largest);
    EXPECT_NEAR(row["share"].get<double>(), share, share * 1e-12);
    if (entry.growthPerYear && *entry.growthPerYear > 0) {
      const double years = static_cast<double>(want.best["mostRecords"].get<int64_t>() -
                                               want.inputs["RecordCount"].get<int64_t>()) /
                           static_cast<double>(*entry.growthPerYear);
      EXPECT_NEAR(row["fullInYears"].get<double>(), years, years * 1e-12);
    } else {
      EXPECT_TRUE(row["fullInYears"].is_null());
    }
  }
  EXPECT_EQ(plan["total"], Json({{"files", kOrdersEntries.size()}, {"FileSize", total}}));
  // A line for each entry that cannot be sized, in the plan's order, with its reason.
  EXPECT_EQ(run.err,
            "vandrel-report: the entry \"ARCHIVE OF EVERY ORDER EVER PL...\" cannot be sized: "
            "beyond the largest file\n"
            "vandrel-report: the entry \"HUGE\" cannot be sized: Max Record Count (5000000000) "
            "must lie between -2,147,483,648 and 2,147,483,647.\n"
            "vandrel-report: the entry \"WIDE\" cannot be sized: record\n"
            "vandrel-report: the entry \"BLOBS\" cannot be sized: no page size holds it in a file "
            "below 999,999,999 bytes\n"
            "vandrel-report: the entry \"NOTES\" cannot be sized: --reserved-dup-pointers (600) "
            "must be a whole number between 0 and 510 in the 6.x format: more leave no room for "
            "a record in a 4,096-byte page.\n");
}

// The text of the same plan, and its JSON layout, an entry a line.
TEST(PlanSummary, TextAndLayout) {
  const std::string expected = ExpectedReport("plan_orders_summary.txt");
  const RunResult run = RunReport({"--plan", kOrdersPlan});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.out, expected);
  const RunResult crlf = RunReport({"--plan", kOrdersPlan, "--crlf"});
  EXPECT_EQ(crlf.exitCode, 3);
  EXPECT_EQ(crlf.out, WithCrLf(expected));
  EXPECT_EQ(crlf.err, run.err);

  const RunResult json = RunReport({"--plan", kOrdersPlan, "--output", "json"});
  ASSERT_FALSE(json.out.empty());
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'),
            static_cast<std::ptrdiff_t>(kOrdersEntries.size() + 2));
  EXPECT_EQ(
      json.out.rfind("{\"plan\":{\"name\":\"Orders\",\"files\":[\n{\"name\":\"CUSTOMER\",", 0), 0u);
  EXPECT_EQ(json.out.substr(json.out.size() - 46),
            "\n],\"total\":{\"files\":9,\"FileSize\":567747072}}}\n");
}

// A file in the test's own scratch folder, with this text.
std::string ScratchFile(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + "vandrel_plan_test_" + name;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return path;
}

// A plan without a name takes its file's, an empty plan has a summary of its own, and every
// entry sized ends with status 0; a long name is cut and its control characters shown as "?".
TEST(PlanSummary, NamesAndAnEmptyPlan) {
  const std::string empty = ScratchFile("shop.vandrel", "{\"vandrelPlan\": 1, \"files\": []}");
  const RunResult run = RunReport({"--plan", empty});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "Plan vandrel_plan_test_shop: 0 files\n");
  EXPECT_EQ(run.out.substr(run.out.rfind("Total")),
            "Total: 0 files" + std::string(76, ' ') + "0 (0.0 KiB)\n");
  const RunResult json = RunReport({"--plan", empty, "--output", "json"});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.out,
            "{\"plan\":{\"name\":\"vandrel_plan_test_shop\",\"files\":[\n],\"total\":{\"files\":0,"
            "\"FileSize\":0}}}\n");

  const std::string named = ScratchFile("named.vandrel", R"({"vandrelPlan": 1,
    "name": "Stock \"2027\"\ttabbed",
    "files": [{"name": "A name of exactly thirty bytes", "count": "1000", "size": "100"},
              {"name": "A name of thirty-one bytes, cut", "count": "1000", "size": "100"},
              {"name": "Bücherei: Überlänge, x Übergröße", "count": "1000", "size": "100"}]})");
  const RunResult text = RunReport({"--plan", named});
  EXPECT_EQ(text.exitCode, 0) << text.err;
  const std::string lines[] = {
      "Plan Stock \"2027\"?tabbed: 3 files",
      "A name of exactly thirty bytes classic          1,000     100",
      "A name of thirty-one bytes,... classic          1,000     100",
      // More than 30 bytes: cut before the "Ü" that its 27th and 28th bytes hold.
      "Bücherei: Überlänge, x ...  classic          1,000     100", "Total: 3 files "};
  for (const std::string& line : lines) {
    EXPECT_NE(("\n" + text.out).find("\n" + line), std::string::npos) << line << "\n" << text.out;
  }
  const Json plan = Json::parse(RunReport({"--plan", named, "--output", "json"}).out)["plan"];
  EXPECT_EQ(plan["name"], "Stock \"2027\"\ttabbed");
  EXPECT_EQ(plan["files"][1]["name"], "A name of thirty-one bytes, cut");
}

// An entry's whole report is that of its inputs given as options, byte for byte: the tables, the
// message and the exit status beyond the limits, and the warnings.
TEST(PlanEntry, TheReportOfItsInputsAsOptions) {
  const Args kOutputs[] = {{},
                           {"--output", "json"},
                           {"--next", "2"},
                           {"--crlf", "--next", "1"},
                           {"--warnings", "--next", "2"}};
  for (const char* name : {"CUSTOMER", "ORDERS", "ORDER LINES", "HUGE", "WIDE", "BLOBS", "NOTES"}) {
    const auto entry = std::find_if(kOrdersEntries.begin(), kOrdersEntries.end(),
                                    [&](const PlanCase& c) { return std::string(c.name) == name; });
    ASSERT_NE(entry, kOrdersEntries.end());
    for (const Args& output : kOutputs) {
      const RunResult own = RunReport(Joined(entry->inputs, output));
      const RunResult fromPlan =
          RunReport(Joined({"--plan", kOrdersPlan, "--entry", name}, output));
      SCOPED_TRACE(std::string(name) + " " + (output.empty() ? "" : output[0]));
      ASSERT_FALSE(own.out.empty() && own.err.empty());
      EXPECT_EQ(fromPlan.exitCode, own.exitCode);
      EXPECT_EQ(fromPlan.out, own.out);
      EXPECT_EQ(fromPlan.err, own.err);
    }
  }
}

// A plan that cannot be read, or that has no entry of the name given: exit status 4, nothing on
// standard output and the reason on standard error, naming the file.
TEST(PlanUnread, ExitFourWithTheReason) {
  const std::string missing = testing::TempDir() + "vandrel_plan_test_none.vandrel";
  const std::string version =
      ScratchFile("version.vandrel", "{\"vandrelPlan\": 2, \"files\": []}\n");
  const std::string syntax =
      ScratchFile("syntax.vandrel", "{\"vandrelPlan\": 1,\n  \"files\": [}\n");
  const std::string noCount = ScratchFile(
      "count.vandrel", "{\"vandrelPlan\": 1, \"files\": [{\"name\": \"A\", \"size\": \"1\"}]}");
  // Its first entry is sized before the second is read: still nothing is written.
  const std::string secondBad =
      ScratchFile("second.vandrel",
                  "{\"vandrelPlan\": 1, \"files\": [{\"name\": \"A\", \"count\": \"5\", "
                  "\"size\": \"9\"}, {\"name\": \"B\", \"size\": \"1\"}]}");
  const struct {
    Args args;
    std::string err;
  } cases[] = {
      {{"--plan", missing}, missing + ": cannot open the plan: No such file or directory"},
      {{"--plan", secondBad}, secondBad + ": entry \"B\": \"count\" is missing"},
      {{"--plan", secondBad, "--output", "json"},
       secondBad + ": entry \"B\": \"count\" is missing"},
      {{"--plan", version, "--output", "json"},
       version + ": \"vandrelPlan\" is 2: this Vandrel reads plans of version 1 only"},
      {{"--plan", syntax}, syntax + ": line 2, column 13: expected a value"},
      {{"--plan", noCount, "--entry", "A"}, noCount + ": entry \"A\": \"count\" is missing"},
      {{"--plan", testing::TempDir()}, testing::TempDir() + ": is a folder, not a plan"},
      {{"--plan", kOrdersPlan, "--entry", "customer"},
       kOrdersPlan + ": the plan has no entry named \"customer\""},
      {{"--plan", kOrdersPlan, "--entry", ""}, kOrdersPlan + ": the plan has no entry named \"\""},
  };
  for (const auto& c : cases) {
    const RunResult run = RunReport(c.args);
    SCOPED_TRACE(c.args[1]);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vandrel-report: " + c.err + "\n");
  }
}

TEST(PlanOutput, WriteFailureExitsOne) {
  for (const char* output : {"text", "json"}) {
    const RunResult run = RunReport({"--plan", kOrdersPlan, "--output", output}, "/dev/full");
    EXPECT_EQ(run.exitCode, 1) << output;
    EXPECT_EQ(run.err, "vandrel-report: cannot write the report: No space left on device\n");
  }
}

}  // namespace
}  // namespace vandrel::test
