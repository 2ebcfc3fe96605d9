// The cost of a format's JSON table with mostRecords in every cell that fits, against the same
// table without them: its cells, its best cells and its JSON without the members that depend on
// the largest file. Goal: within 2 times as much.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/size_model.h"
#include "writers/json_report.h"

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
  inputs.recordType = vandrel::RecordType::Variable;
  const vandrel::DuplicateKind kinds[] = {vandrel::DuplicateKind::None,
                                          vandrel::DuplicateKind::Linked,
                                          vandrel::DuplicateKind::Repeating};
  for (int i = 0; i < vandrel::kKeyRows; ++i) {
    inputs.keys[i].length = std::to_string(4 + 4 * i);
    inputs.keys[i].duplicate = kinds[i % 3];
    inputs.keyDistinct[i] = i % 3 == 1 ? "5000" : "";
  }
  return inputs;
}

// One table of the inputs' estimate, and its JSON: with the most records of every cell that
// fits, as vandrel-report writes it, or by rules without a largest file, which write neither
// mostRecords nor withinLimit.
void WriteJson(benchmark::State& state, const vandrel::InputsRecord& inputs, bool withMost) {
  const vandrel::Result<std::shared_ptr<const vandrel::Estimate>> opened =
      vandrel::OpenEstimate(vandrel::ReadInputs(inputs));
  if (!opened.ok()) {
    state.SkipWithError("the inputs make no table");
    return;
  }
  const vandrel::Estimate& estimate = *opened.value();
  vandrel::EstimateRules withoutLargestFile = estimate.rules();
  withoutLargestFile.hasLargestFile = false;
  vandrel::SizeTable table;
  std::string json;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): benchmark loop
    table.rules = &estimate.rules();
    const vandrel::Status computed = estimate.ComputeCells(0, table);
    benchmark::DoNotOptimize(computed);
    vandrel::FindBestCells(table);
    if (withMost) {
      vandrel::FindMostRecords(estimate, vandrel::MostOf::EveryCell, table);
    } else {
      table.rules = &withoutLargestFile;
    }
    json = vandrel::report::TableJson({table, estimate.inputs(), {}, 1});
    benchmark::DoNotOptimize(json.data());
  }
  if ((json.find("mostRecords") != std::string::npos) != withMost) {
    state.SkipWithError("the table's mostRecords are not as asked");
  }
  state.SetItemsProcessed(state.iterations());
}

void JsonTable(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  WriteJson(state, inputs, true);
}

void JsonTableWithoutMost(benchmark::State& state, const vandrel::InputsRecord& inputs) {
  WriteJson(state, inputs, false);
}

BENCHMARK_CAPTURE(JsonTable, FirstExample95, FirstExample95());
BENCHMARK_CAPTURE(JsonTableWithoutMost, FirstExample95, FirstExample95());
BENCHMARK_CAPTURE(JsonTable, TenKeys90, TenKeys90());
BENCHMARK_CAPTURE(JsonTableWithoutMost, TenKeys90, TenKeys90());

}  // namespace
