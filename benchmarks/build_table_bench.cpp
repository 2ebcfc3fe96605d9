// The cost of one table: BuildTable with its computing pass, its writing pass and the 825
// characters of text, and the computing pass alone for comparison.

#include <benchmark/benchmark.h>

#include <string>

#include "model/size_model.h"

namespace {

vandrel::InputsRecord FirstExample() {
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  return inputs;
}

// Ten keys, half of them with duplicates, and variable-length records: the most key pages.
vandrel::InputsRecord TenKeys() {
  vandrel::InputsRecord inputs;
  inputs.recordCount = "2000000";
  inputs.recordSize = "200";
  inputs.recordType = "Variable";
  for (int i = 0; i < vandrel::kKeyRows; ++i) {
    inputs.keys[i].length = std::to_string(4 + 4 * i);
    inputs.keys[i].duplicate = i % 2 == 0 ? "No" : "Yes";
  }
  return inputs;
}

void BuildTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  vandrel::ReportState reportState;
  std::string answer;
  reportState.LoadKeys(inputs, answer);
  answer.reserve(vandrel::kTableChars);
  for (auto _ : state) {
    answer.clear();
    const vandrel::Status built = reportState.BuildTable(inputs, answer);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  if (answer.size() != vandrel::kTableChars) {
    state.SkipWithError("BuildTable did not write one table");
  }
  state.SetItemsProcessed(state.iterations());
}

void ComputeTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  vandrel::ReportState reportState;
  std::string answer;
  reportState.LoadKeys(inputs, answer);
  for (auto _ : state) {
    const vandrel::Result<vandrel::TableValues> table = reportState.ComputeTable(inputs);
    benchmark::DoNotOptimize(table);
  }
  state.SetItemsProcessed(state.iterations());
}

// What the command-line tool does for every table after the first. The lengths move on by five
// each time, so after some 800 tables no cell fits any more: a long report of Next is mostly
// such tables, and so is this figure.
void ShowNext(benchmark::State& state) {
  const vandrel::InputsRecord inputs = FirstExample();
  vandrel::ReportState reportState;
  std::string answer;
  reportState.LoadKeys(inputs, answer);
  answer.reserve(vandrel::kTableChars);
  for (auto _ : state) {
    answer.clear();
    const vandrel::Status built = reportState.ShowNext(inputs, answer);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BuildTable, OneKey, FirstExample());
BENCHMARK_CAPTURE(BuildTable, TenKeys, TenKeys());
BENCHMARK_CAPTURE(ComputeTable, OneKey, FirstExample());
BENCHMARK_CAPTURE(ComputeTable, TenKeys, TenKeys());
BENCHMARK(ShowNext);

}  // namespace
