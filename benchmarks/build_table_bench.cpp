// The cost of one table: a table with its computing pass, its writing pass and the 825
// characters of text; the computing pass alone and the writing pass alone; a Calculate, which
// also reads the fields and opens the report; and a table of Next.
// Goals: a table of one key at most 2 us; a table of the same inputs in a file format (one key
// and ten keys) within 1.5 times the classic table.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "benchmarks/bench_inputs.h"
#include "model/size_model.h"

namespace {

using vandrel::bench::FirstExample;
using vandrel::bench::InFormat;
using vandrel::bench::TenKeys;

// A report opened with the inputs, before its first table.
vandrel::Report Opened(const vandrel::InputsRecord& inputs) {
  return vandrel::Report(vandrel::ReadInputs(inputs));
}

// Takes the tables and writes nothing: what is left is the computing pass.
class NoText : public vandrel::TableSink {
 public:
  bool Take(const vandrel::TableView& view) override {
    benchmark::DoNotOptimize(&view.table);
    return true;
  }
};

// The first table of a report: the report just opened is copied for every table, so that each
// is the first, and the fields are read and the keys captured only once, as for a Next.
void BuildTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  const vandrel::Report opened = Opened(inputs);
  std::string answer;
  answer.reserve(vandrel::TableTextChars(vandrel::RulesOf(inputs.fileFormat)));
  vandrel::TextSink sink(answer, vandrel::LineEnd::CrLf);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    answer.clear();
    vandrel::Report report = opened;
    const vandrel::Status built = report.AddTable(sink);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  if (answer.empty()) {
    state.SkipWithError("the report did not write a table");
  }
  state.SetItemsProcessed(state.iterations());
}

// A Calculate: the fields read, the report opened and its first table written.
void Calculate(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  std::string answer;
  answer.reserve(vandrel::TableTextChars(vandrel::RulesOf(inputs.fileFormat)));
  vandrel::TextSink sink(answer, vandrel::LineEnd::CrLf);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    answer.clear();
    vandrel::Report report = Opened(inputs);
    const vandrel::Status built = report.AddTable(sink);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(answer.data());
  }
  if (answer.empty()) {
    state.SkipWithError("the report did not write a table");
  }
  state.SetItemsProcessed(state.iterations());
}

// The same as BuildTable without its text: the computing pass.
void ComputeTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  const vandrel::Report opened = Opened(inputs);
  NoText sink;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    vandrel::Report report = opened;
    const vandrel::Status computed = report.AddTable(sink);
    benchmark::DoNotOptimize(computed);
  }
  state.SetItemsProcessed(state.iterations());
}

// The writing pass alone, of a table computed once.
void WriteTableText(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  vandrel::Report report = Opened(inputs);
  NoText sink;
  if (!report.AddTable(sink).ok()) {
    state.SkipWithError("the table does not compute");
  }
  const vandrel::TableView view{report.latestTable(), report.estimate()->inputs(), {}, 1};
  std::array<char, vandrel::kTableChars> text;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    benchmark::DoNotOptimize(&view);
    const std::size_t written = vandrel::WriteTableText(view, vandrel::LineEnd::Lf, text);
    benchmark::DoNotOptimize(written);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// What the window does for every table after the first. The lengths move on by five each time,
// so after some 800 tables no cell fits any more: a long report of Next is mostly such tables,
// and so is this figure.
void ShowNext(benchmark::State& state) {
  vandrel::Report report = Opened(FirstExample());
  std::string answer;
  answer.reserve(vandrel::kTableChars);
  vandrel::TextSink sink(answer, vandrel::LineEnd::CrLf);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    answer.clear();
    const vandrel::Status built = report.AddTable(sink);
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
BENCHMARK_CAPTURE(Calculate, OneKey, FirstExample());
BENCHMARK_CAPTURE(Calculate, OneKey95, InFormat(FirstExample(), vandrel::FileFormat::Format95));
BENCHMARK_CAPTURE(ComputeTable, OneKey, FirstExample());
BENCHMARK_CAPTURE(ComputeTable, TenKeys, TenKeys());
BENCHMARK_CAPTURE(ComputeTable, OneKey95, InFormat(FirstExample(), vandrel::FileFormat::Format95));
BENCHMARK_CAPTURE(ComputeTable, TenKeys95, InFormat(TenKeys(), vandrel::FileFormat::Format95));
BENCHMARK_CAPTURE(WriteTableText, OneKey, FirstExample());
BENCHMARK(ShowNext);

}  // namespace
