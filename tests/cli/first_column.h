#pragma once

// What a row of the formats side by side or of a plan's summary must hold, worked out apart from
// the code that writes them: read off the first table of vandrel-report's own JSON report for the
// same inputs, with the largest file of each format taken from the guides' table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/cli/run_report.h"

namespace vandrel::test {

using Json = nlohmann::json;

inline constexpr int64_t kGiB = int64_t{1} << 30;

// The largest file of a format at a page size with this many records a data page, from the
// guides' table in the README: 4, 64, 64, 128 and 256 GiB, and in 9.5 no more logical pages
// than the records of a data page allow (256M up to 15 records, half as many for each doubling).
inline int64_t LargestFile(const std::string& format, int64_t pageSize, int64_t recordsPerPage) {
  if (format == "6.x") {
    return 4 * kGiB;
  }
  if (format == "7.x" || format == "8.x") {
    return 64 * kGiB;
  }
  if (format == "9.0") {
    return 128 * kGiB;
  }
  int64_t pages = int64_t{256} << 20;
  for (int64_t from = 16; from <= 2048 && recordsPerPage >= from; from *= 2) {
    pages /= 2;
  }
  return std::min(256 * kGiB, pages * pageSize);
}

// The best cell of the first column of a report: the cell that fits (within the largest file, in
// a format; below 999,999,999 bytes, in the classic estimate) with the smallest file, then the
// most spare bytes, then the smallest page size.
// NOLINTNEXTLINE(bugprone-exception-escape): its JSON members, as the library declares them
struct FirstColumn {
  std::optional<std::string> message;  // the estimate refuses the inputs
  Json inputs = nullptr;
  Json best = nullptr;  // null where no cell counts
  int64_t PageSize = 0;
  Json fault = nullptr;  // of the cell at the smallest page size
};

// The first column of the report that vandrel-report writes with these options.
inline FirstColumn FirstColumnOf(const Args& options) {
  const RunResult run = RunReport(Joined(options, {"--output", "json"}));
  FirstColumn expected;
  const Json report = Json::parse(run.out);
  if (run.exitCode == 3 && report["tables"].empty()) {
    expected.message = report["error"]["message"].get<std::string>();
    EXPECT_EQ(run.err, "vandrel-report: " + *expected.message + "\n");
    return expected;
  }
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const Json& table = report["tables"][0];
  expected.inputs = table["inputs"];
  for (const Json& row : table["rows"]) {
    const Json& cell = row["cells"][0];
    // A classic cell has no largest file to lie beyond, but counts only below the estimate's
    // start value of the smallest file, 999,999,999 bytes.
    const bool within = cell.contains("withinLimit") ? cell["withinLimit"].get<bool>()
                                                     : cell["FileSize"].get<int64_t>() < 999999999;
    if (!cell["fits"].get<bool>() || !within) {
      continue;
    }
    if (expected.best.is_null() || cell["FileSize"] < expected.best["FileSize"] ||
        (cell["FileSize"] == expected.best["FileSize"] &&
         cell["SpareBytes"] > expected.best["SpareBytes"])) {
      expected.best = cell;
      expected.PageSize = row["PageSize"].get<int64_t>();
    }
  }
  const Json& first = table["rows"][0]["cells"][0];
  expected.fault = first.contains("fault") ? first["fault"] : Json(nullptr);
  return expected;
}

}  // namespace vandrel::test
