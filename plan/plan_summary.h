#pragma once

// A plan sized: for each entry the best cell of its Default Record Size, exactly as the first
// column of the entry's own report marks it (of best cells that tie, the one of the smallest
// page size), how far its file can grow there and when it is full at its growth; and the total
// of the files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/report/format_comparison.h"
#include "plan/plan.h"

namespace vandrel::plan {

struct EntrySize {
  // The entry's figures, as a row of the formats side by side has them: the best cell, its page
  // size, the most records and the largest file there, the share of it the file takes, or why
  // there is no best cell (a refused input, or no page size that fits).
  FormatComparison best;
  // The inputs the entry's first table was built from; nothing when its estimate refused them.
  std::optional<TableInputs> inputs;
  std::optional<int64_t> growthPerYear;  // records added a year, when the plan says
  // (most records - record count) / growth, in years: only for a sized entry of a format that
  // has a largest file, and a growth above 0.
  std::optional<double> fullInYears;

  bool sized() const { return best.bestRow.has_value(); }
};

// The total of a plan's entries, entry by entry.
struct PlanTotal {
  int64_t files = 0;  // every entry, sized or not
  int64_t sizedFiles = 0;
  // The sum of the sized entries' file sizes; nothing when it passes 2^63 - 1 bytes.
  std::optional<int64_t> FileSize = 0;

  void Add(const EntrySize& size);
};

struct PlanSummary {
  std::vector<EntrySize> entries;  // in the plan's order
  PlanTotal total;
};

// The entry's figures.
EntrySize SizeEntry(const PlanEntry& entry);

// Every entry's figures and the total.
PlanSummary SizePlan(const Plan& plan);

}  // namespace vandrel::plan
