#pragma once

// The plan the benchmarks of plans measure: entries of every estimate and format in turn.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "model/file_format.h"
#include "model/inputs_record.h"
#include "plan/plan.h"

namespace vandrel::bench {

inline constexpr std::array<FileFormat, 6> kPlanFormats = {
    FileFormat::Classic,  FileFormat::Format6x, FileFormat::Format7x,
    FileFormat::Format8x, FileFormat::Format90, FileFormat::Format95};

// The inputs of entry i: every format in turn, counts from a thousand to a million records
// of 50 to 449 bytes (within the classic estimate's 999,999,999-byte files), a key without
// duplicates and one with, all of which every format sizes.
inline InputsRecord PlanEntryInputs(long i) {
  InputsRecord inputs;
  inputs.fileFormat = kPlanFormats[static_cast<std::size_t>(i) % kPlanFormats.size()];
  inputs.recordCount = std::to_string(1000 + i * 2311 % 1000000);
  inputs.recordSize = std::to_string(50 + i % 400);
  inputs.keys[0] = {"10", DuplicateKind::None};
  inputs.keys[1] = {"20", DuplicateKind::Linked};
  return inputs;
}

// The plan of so many such entries, "FILE0", "FILE1", ..., a third of them with growth.
inline plan::Plan BenchmarkPlan(long entries) {
  plan::Plan plan;
  plan.name = "Benchmark";
  for (long i = 0; i < entries; ++i) {
    std::optional<std::string> growth;
    if (i % 3 == 0) {
      growth = std::to_string(100 + i * 10);
    }
    plan.entries.push_back(plan::EntryOf("FILE" + std::to_string(i), PlanEntryInputs(i), growth));
  }
  return plan;
}

}  // namespace vandrel::bench
