// Reading a plan file of 1,000 entries, the plan that bench_plan_report times: its JSON alone
// (every entry handed on and dropped), and the whole plan (every entry read and checked).

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/file_format.h"
#include "plan/json_stream.h"
#include "plan/plan.h"
#include "plan/plan_file.h"

namespace {

constexpr std::array<vandrel::FileFormat, 6> kFormats = {
    vandrel::FileFormat::Classic,  vandrel::FileFormat::Format6x, vandrel::FileFormat::Format7x,
    vandrel::FileFormat::Format8x, vandrel::FileFormat::Format90, vandrel::FileFormat::Format95};

// Entries of every format in turn with two keys, a third of them with growth.
std::string PlanOf(int entries) {
  vandrel::plan::Plan plan;
  plan.name = "Benchmark";
  for (int i = 0; i < entries; ++i) {
    vandrel::InputsRecord inputs;
    inputs.fileFormat = kFormats[static_cast<std::size_t>(i) % kFormats.size()];
    inputs.recordCount = std::to_string(1000 + i * 2311 % 1000000);
    inputs.recordSize = std::to_string(50 + i % 400);
    inputs.keys[0] = {"10", vandrel::DuplicateKind::None};
    inputs.keys[1] = {"20", vandrel::DuplicateKind::Linked};
    std::optional<std::string> growth;
    if (i % 3 == 0) {
      growth = std::to_string(100 + i * 10);
    }
    plan.entries.push_back(vandrel::plan::EntryOf("FILE" + std::to_string(i), inputs, growth));
  }
  return vandrel::plan::PlanText(plan);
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
