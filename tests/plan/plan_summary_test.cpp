// A plan sized: each entry by the first column of its own report, the growth it has left and
// the total of the files that could be sized.

#include "plan/plan_summary.h"

#include <gtest/gtest.h>

#include "model/arithmetic/page_arithmetic.h"

namespace vandrel::plan {
namespace {

PlanEntry Entry(const char* name, FileFormat format, const char* count, const char* size,
                std::optional<std::string> growth = std::nullopt) {
  InputsRecord inputs;
  inputs.fileFormat = format;
  inputs.recordCount = count;
  inputs.recordSize = size;
  inputs.keys[0] = {"10", DuplicateKind::None};
  return EntryOf(name, inputs, std::move(growth));
}

TEST(PlanSummary, SizesEachEntryAndTotalsTheSized) {
  Plan plan;
  plan.entries = {
      Entry("formatted", FileFormat::Format95, "1,000", "100", "1,000"),
      Entry("classic", FileFormat::Classic, "1000", "100", "1000"),
      Entry("too many", FileFormat::Format95, "9,999,999,999", "100"),
      Entry("too long", FileFormat::Format95, "10", "60000"),
      Entry("negative", FileFormat::Format95, "-5", "100"),
  };
  const PlanSummary summary = SizePlan(plan);
  ASSERT_EQ(summary.entries.size(), 5u);
  EXPECT_EQ(summary.total.files, 5);
  EXPECT_EQ(summary.total.sizedFiles, 2);

  const EntrySize& formatted = summary.entries[0];
  ASSERT_TRUE(formatted.sized());
  ASSERT_TRUE(formatted.best.mostRecords);
  ASSERT_TRUE(formatted.fullInYears);
  EXPECT_EQ(formatted.growthPerYear, 1000);
  EXPECT_DOUBLE_EQ(*formatted.fullInYears,
                   static_cast<double>(*formatted.best.mostRecords - 1000) / 1000.0);
  EXPECT_GT(formatted.best.largestFile, formatted.best.cell.FileSize);

  // The classic estimate has no largest file, so nothing to be full.
  const EntrySize& classic = summary.entries[1];
  ASSERT_TRUE(classic.sized());
  EXPECT_FALSE(classic.fullInYears);
  EXPECT_EQ(classic.growthPerYear, 1000);

  EXPECT_FALSE(summary.entries[2].sized());
  EXPECT_EQ(summary.entries[2].best.fault, FitFault::RecordCount);

  EXPECT_FALSE(summary.entries[3].sized());
  EXPECT_FALSE(summary.entries[3].best.refused);
  EXPECT_EQ(summary.entries[3].best.fault, FitFault::Record);

  EXPECT_FALSE(summary.entries[4].sized());
  ASSERT_TRUE(summary.entries[4].best.refused);
  EXPECT_EQ(summary.entries[4].best.refused->input, Input::RecordCount);
  EXPECT_FALSE(summary.entries[4].inputs);

  ASSERT_TRUE(summary.total.FileSize);
  EXPECT_EQ(*summary.total.FileSize, formatted.best.cell.FileSize + classic.best.cell.FileSize);
}

TEST(PlanSummary, NoGrowthOrNoneAYearHasNoYearsToFull) {
  for (const std::optional<std::string>& growth :
       {std::optional<std::string>{}, std::optional<std::string>{"0"}}) {
    const EntrySize size = SizeEntry(Entry("A", FileFormat::Format90, "1000", "100", growth));
    ASSERT_TRUE(size.sized());
    EXPECT_FALSE(size.fullInYears);
  }
}

TEST(PlanSummary, AnEmptyPlanTotalsNothing) {
  const PlanSummary summary = SizePlan(Plan{});
  EXPECT_EQ(summary.total.files, 0);
  EXPECT_EQ(summary.total.FileSize, 0);
}

}  // namespace
}  // namespace vandrel::plan
