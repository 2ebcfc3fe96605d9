// The cost of one table: BuildTable with its computing pass, its writing pass and the 825
// characters of text; the computing pass alone and the writing pass alone; and a table of Next.
// Goals: BuildTable of one key at most 2 us; a table of the same inputs in a file format at most
// half as much again as the classic table.

#include <benchmark/benchmark.h>

#include <array>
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

vandrel::ReportState Loaded(const vandrel::InputsRecord& inputs) {
  vandrel::ReportState reportState;
  reportState.LoadKeys(inputs);
  return reportState;
}

// The same inputs estimated in a file format.
vandrel::InputsRecord InFormat(vandrel::InputsRecord inputs, vandrel::FileFormat format) {
  inputs.fileFormat = format;
  return inputs;
}

// Takes the tables and writes nothing: what is left is the computing pass.
class NoText : public vandrel::TableSink {
 public:
  void Take(const vandrel::SizeTable& table) override { benchmark::DoNotOptimize(&table); }
};

// The first table of a fresh report, as a Calculate builds it: the state just loaded is copied
// for every table, so that each is the first.
void BuildTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  const vandrel::ReportState loaded = Loaded(inputs);
  std::string answer;
  answer.reserve(vandrel::TableTextChars(vandrel::RulesOf(inputs.fileFormat)));
  vandrel::TextSink sink(answer, vandrel::LineEnd::CrLf);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    answer.clear();
    vandrel::ReportState reportState = loaded;
    const vandrel::Status built = reportState.BuildTable(inputs, sink);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  if (answer.empty()) {
    state.SkipWithError("BuildTable did not write a table");
  }
  state.SetItemsProcessed(state.iterations());
}

// The same without its text: reading the inputs and the computing pass.
void ComputeTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  const vandrel::ReportState loaded = Loaded(inputs);
  NoText sink;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    vandrel::ReportState reportState = loaded;
    const vandrel::Status computed = reportState.BuildTable(inputs, sink);
    benchmark::DoNotOptimize(computed);
  }
  state.SetItemsProcessed(state.iterations());
}

// Keeps the latest table.
class LatestTable : public vandrel::TableSink {
 public:
  void Take(const vandrel::SizeTable& built) override { table = built; }
  vandrel::SizeTable table;
};

// The writing pass alone, of a table computed once.
void WriteTableText(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  vandrel::ReportState reportState = Loaded(inputs);
  LatestTable latest;
  if (!reportState.BuildTable(inputs, latest).ok()) {
    state.SkipWithError("the table does not compute");
  }
  std::array<char, vandrel::kTableChars> text;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    benchmark::DoNotOptimize(latest.table);
    const std::size_t written = vandrel::WriteTableText(latest.table, vandrel::LineEnd::Lf, text);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// What the window does for every table after the first. The lengths move on by five each time,
// so after some 800 tables no cell fits any more: a long report of Next is mostly such tables,
// and so is this figure.
void ShowNext(benchmark::State& state) {
  const vandrel::InputsRecord inputs = FirstExample();
  vandrel::ReportState reportState = Loaded(inputs);
  std::string answer;
  answer.reserve(vandrel::kTableChars);
  vandrel::TextSink sink(answer, vandrel::LineEnd::CrLf);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    answer.clear();
    const vandrel::Status built = reportState.BuildTable(inputs, sink);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BuildTable, OneKey, FirstExample());
BENCHMARK_CAPTURE(BuildTable, TenKeys, TenKeys());
// 9.0 has the classic rows; 9.5 has five larger pages.
BENCHMARK_CAPTURE(BuildTable, OneKey90, InFormat(FirstExample(), vandrel::FileFormat::Format90));
BENCHMARK_CAPTURE(BuildTable, TenKeys90, InFormat(TenKeys(), vandrel::FileFormat::Format90));
BENCHMARK_CAPTURE(BuildTable, OneKey95, InFormat(FirstExample(), vandrel::FileFormat::Format95));
BENCHMARK_CAPTURE(BuildTable, TenKeys95, InFormat(TenKeys(), vandrel::FileFormat::Format95));
BENCHMARK_CAPTURE(ComputeTable, OneKey, FirstExample());
BENCHMARK_CAPTURE(ComputeTable, TenKeys, TenKeys());
BENCHMARK_CAPTURE(WriteTableText, OneKey, FirstExample());
BENCHMARK(ShowNext);

}  // namespace
