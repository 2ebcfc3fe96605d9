// The cost of a format's JSON table with mostRecords in every cell that fits, against the same
// table as it was before them: its cells, its best cells and its JSON without the members that
// depend on the largest file. Goal: at most twice as much.

#include <benchmark/benchmark.h>

#include <string>

#include "model/size_model.h"
#include "model/table/format_cells.h"
#include "tools/json_table.h"

namespace {

vandrel::InputsRecord FirstExample95() {
  vandrel::InputsRecord inputs;
  inputs.fileFormat = vandrel::FileFormat::Format95;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  return inputs;
}

// Ten keys of every kind and variable-length records in 9.0: eight rows, the most key pages.
vandrel::InputsRecord TenKeys90() {
  vandrel::InputsRecord inputs;
  inputs.fileFormat = vandrel::FileFormat::Format90;
  inputs.recordCount = "2000000";
  inputs.recordSize = "200";
  inputs.recordType = "Variable";
  const char* const kinds[] = {"No", "Yes", "Repeating"};
  for (int i = 0; i < vandrel::kKeyRows; ++i) {
    inputs.keys[i].length = std::to_string(4 + 4 * i);
    inputs.keys[i].duplicate = kinds[i % 3];
    inputs.keyDistinct[i] = i % 3 == 1 ? "5000" : "";
  }
  return inputs;
}

// Writes the JSON of every table it takes.
class JsonSink : public vandrel::TableSink {
 public:
  void Take(const vandrel::SizeTable& table) override {
    json = vandrel::report::TableJson(table, 1);
  }
  std::string json;
};

// The table as vandrel-report writes it: BuildTable and its JSON, with mostRecords.
void JsonTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  vandrel::ReportState loaded;
  loaded.LoadKeys(inputs);
  JsonSink sink;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    vandrel::ReportState reportState = loaded;
    const vandrel::Status built = reportState.BuildTable(inputs, sink);
    benchmark::DoNotOptimize(built);
    benchmark::DoNotOptimize(sink.json.data());
  }
  if (sink.json.find("mostRecords") == std::string::npos) {
    state.SkipWithError("the table has no mostRecords");
  }
  state.SetItemsProcessed(state.iterations());
}

// The same table without them: its cells and best cells, and its JSON by rules without a
// largest file, which writes neither mostRecords nor withinLimit.
void JsonTableWithoutMost(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  const vandrel::FormatKeyRows keys = vandrel::CaptureFormatKeys(inputs);
  vandrel::EstimateRules rules = vandrel::RulesOf(inputs.fileFormat);
  rules.hasLargestFile = false;
  vandrel::SizeTable table;
  std::string json;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    table.rules = &vandrel::RulesOf(inputs.fileFormat);
    const vandrel::Status computed = vandrel::ComputeFormatCells(keys, inputs, 0, table);
    benchmark::DoNotOptimize(computed);
    vandrel::FindBestCells(table);
    table.rules = &rules;
    json = vandrel::report::TableJson(table, 1);
    benchmark::DoNotOptimize(json.data());
  }
  if (json.find("mostRecords") != std::string::npos) {
    state.SkipWithError("the table has mostRecords");
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(JsonTable, FirstExample95, FirstExample95());
BENCHMARK_CAPTURE(JsonTableWithoutMost, FirstExample95, FirstExample95());
BENCHMARK_CAPTURE(JsonTable, TenKeys90, TenKeys90());
BENCHMARK_CAPTURE(JsonTableWithoutMost, TenKeys90, TenKeys90());

}  // namespace
