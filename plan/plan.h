#pragma once

// A plan: the data files of a whole database, each with the inputs of its report, kept together
// in a plan file (plan_file.h) and sized together (plan_summary.h).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/inputs_record.h"

namespace vandrel::plan {

// The version of the plan file this program writes, and the only one it reads.
inline constexpr int kPlanVersion = 1;

// One data file of the plan.
struct PlanEntry {
  std::string name;  // unique within its plan; case matters
  // The inputs of its report, as the input window's fields or vandrel-report's options would
  // give them: every number a text, read by the rules of the entry's estimate.
  InputsRecord inputs;
  // The key rows the entry gives, 0 to kKeyRows: the first keyCount rows of inputs.keys. The
  // rows after them are empty; an empty row among them is kept as it stands.
  int keyCount = 0;
  // The records added a year, as typed; nothing when the plan does not say.
  std::optional<std::string> growthPerYear;

  bool operator==(const PlanEntry&) const = default;
};

struct Plan {
  // Nothing when the file gives none: then the file's name stands for it.
  std::optional<std::string> name;
  std::vector<PlanEntry> entries;

  bool operator==(const Plan&) const = default;
};

// The entry of this name; nothing when the plan has none.
const PlanEntry* EntryNamed(const Plan& plan, const std::string& name);

// The first of "File 1", "File 2", ... that no entry of the plan is named.
std::string NextFreeName(const Plan& plan);

// The entry of the inputs as a plan keeps them: the key rows up to the last one with a length or
// distinct values, and nothing the entry's estimate does not read (a classic entry has none of a
// format's own inputs, a key without linked duplicates no distinct values, fixed-length records
// neither blank truncation nor VATs), so that its file reads back as the same entry.
PlanEntry EntryOf(std::string name, InputsRecord inputs,
                  std::optional<std::string> growthPerYear = std::nullopt);

}  // namespace vandrel::plan
