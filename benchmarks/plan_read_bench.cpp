// Reading a plan file of 1,000 entries, the plan that bench_plan_report times: its JSON alone
// (every entry handed on and dropped), and the whole plan (every entry read and checked).

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "benchmarks/bench_plan.h"
#include "plan/json_stream.h"
#include "plan/plan.h"
#include "plan/plan_file.h"

namespace {

// Entries of every format in turn with two keys, a third of them with growth.
std::string PlanOf(int entries) {
  return vandrel::plan::PlanText(vandrel::bench::BenchmarkPlan(entries));
}

void BM_JsonOfPlan(benchmark::State& state) {
  const std::string text = PlanOf(1000);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    std::size_t elements = 0;
    const auto document = vandrel::plan::ReadJsonDocument(text, "files", [&](auto&&) {
      ++elements;
      return true;
    });
    benchmark::DoNotOptimize(elements);
    if (!document.ok() || elements != 1000) {
      state.SkipWithError("the plan does not read");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonOfPlan)->Unit(benchmark::kMicrosecond);

void BM_ReadPlan(benchmark::State& state) {
  const std::string text = PlanOf(1000);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    const auto plan = vandrel::plan::ReadPlan(text, "bench.vandrel");
    if (!plan.ok() || plan.value().entries.size() != 1000) {
      state.SkipWithError("the plan does not read");
    }
    benchmark::DoNotOptimize(plan);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadPlan)->Unit(benchmark::kMicrosecond);

}  // namespace
