/*
 * Sizes a plan's entries one at a time and folds each result into a running total. SizePlan goes
 * through the entries in order, giving each to SizeEntry and its result to PlanTotal::Add. The
 * total needs nothing but those results, so a caller that takes entries as they are read can keep
 * it without a Plan.
 */
#include "plan/plan_summary.h"

#include <utility>

#include "model/arithmetic/integer_rules.h"
#include "model/inputs/report_inputs.h"
#include "model/table/estimate_rules.h"

namespace vandrel::plan {

EntrySize SizeEntry(const PlanEntry& entry) {
  EntrySize size;
  FirstColumn column = BestOfFirstColumn(entry.inputs);
  size.best = std::move(column.row);
  size.inputs = column.inputs;
  if (entry.growthPerYear) {
    // The plan reader took it as a whole number from 0 to 2^53 - 1.
    const FieldReading growth = ReadField(*entry.growthPerYear, NumberRule::Entire);
    if (growth.value) {
      size.growthPerYear = static_cast<int64_t>(*growth.value);
    }
  }
  if (size.sized() && size.best.mostRecords && size.inputs && size.growthPerYear &&
      *size.growthPerYear > 0 && RulesOf(size.best.format).hasLargestFile) {
    // With 1,500,000 most records, 1,000,000 now and a growth of 100,000, this gives 5.0 years.
    size.fullInYears = static_cast<double>(*size.best.mostRecords - size.inputs->RecordCount) /
                       static_cast<double>(*size.growthPerYear);
  }
  return size;
}

void PlanTotal::Add(const EntrySize& size) {
  ++files;
  if (size.sized()) {
    ++sizedFiles;
    // Once the sum has overflowed it stays empty, so a later file cannot start it afresh.
    if (FileSize) {
      FileSize = Add64(*FileSize, size.best.cell.FileSize);
    }
  }
}

PlanSummary SizePlan(const Plan& plan) {
  PlanSummary summary;
  summary.entries.reserve(plan.entries.size());
  for (const PlanEntry& entry : plan.entries) {
    summary.entries.push_back(SizeEntry(entry));
    summary.total.Add(summary.entries.back());
  }
  return summary;
}

}  // namespace vandrel::plan
