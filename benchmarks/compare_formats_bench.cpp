// The formats side by side: CompareFormats and its text, against the first table of one format
// (its Report opened from the fields and its text), for the same inputs. A comparison builds
// the first table of five formats, each from the fields.
// Goal: a comparison with its text within 6 times one format's first table with its text.

#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/bench_inputs.h"
#include "model/report/format_comparison.h"
#include "model/size_model.h"
#include "writers/comparison_writer.h"

namespace {

using vandrel::bench::FirstExample;
using vandrel::bench::TenKeys;

// A Report of one format opened from the fields, and the text of its first table.
void OneFormatFirstTable(benchmark::State& state, vandrel::InputsRecord inputs,
                         vandrel::FileFormat format) {
  inputs.fileFormat = format;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    std::string text;
    vandrel::TextSink sink(text, vandrel::LineEnd::Lf);
    vandrel::Report report(vandrel::ReadInputs(inputs));
    benchmark::DoNotOptimize(report.AddTable(sink).ok());
    benchmark::DoNotOptimize(text.data());
  }
}

void Comparison(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    const std::string text =
        vandrel::report::ComparisonText(vandrel::CompareFormats(inputs), vandrel::LineEnd::Lf);
    benchmark::DoNotOptimize(text.data());
  }
}

void ComparisonJson(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    const std::string json = vandrel::report::ComparisonJson(vandrel::CompareFormats(inputs));
    benchmark::DoNotOptimize(json.data());
  }
}

BENCHMARK_CAPTURE(OneFormatFirstTable, first_example_95, FirstExample(),
                  vandrel::FileFormat::Format95);
BENCHMARK_CAPTURE(OneFormatFirstTable, first_example_6x, FirstExample(),
                  vandrel::FileFormat::Format6x);
BENCHMARK_CAPTURE(Comparison, first_example, FirstExample());
BENCHMARK_CAPTURE(ComparisonJson, first_example, FirstExample());
BENCHMARK_CAPTURE(OneFormatFirstTable, ten_keys_95, TenKeys(), vandrel::FileFormat::Format95);
BENCHMARK_CAPTURE(OneFormatFirstTable, ten_keys_6x, TenKeys(), vandrel::FileFormat::Format6x);
BENCHMARK_CAPTURE(Comparison, ten_keys, TenKeys());

}  // namespace
