/*
 * Finds entries by name, proposes an unused name, and reduces typed inputs to the form a plan
 * keeps. The name functions only read the plan and scan its entries in order. The normalizing one
 * works on its own copy of the inputs and adds nothing to a plan, so keeping names unique is left
 * to the caller.
 */
#include "plan/plan.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/table/estimate_rules.h"

namespace vandrel::plan {

// The pointer is into plan.entries, so adding or removing entries may leave it dangling.
const PlanEntry* EntryNamed(const Plan& plan, const std::string& name) {
  for (const PlanEntry& entry : plan.entries) {
    if (entry.name == name) {
      return &entry;
    }
  }
  return nullptr;
}

std::string NextFreeName(const Plan& plan) {
  // The numbers N of the names "File N" taken; the first free one lies within one more than the
  // number of entries.
  std::vector<bool> taken(plan.entries.size() + 2, false);
  constexpr std::string_view kPrefix = "File ";
  for (const PlanEntry& entry : plan.entries) {
    const std::string_view name = entry.name;
    // "File 01" does not take 1, since the names built below have no leading zero.
    if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name[kPrefix.size()] == '0') {
      continue;
    }
    std::size_t number = 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error == std::errc{} && end == last && number < taken.size()) {
      taken[number] = true;
    }
  }
  std::size_t free = 1;
  // Needs no bound check: n entries mark at most n of the slots 1 to n + 1. With "File 1" and
  // "File 3" it stops at 2.
  while (taken[free]) {
    ++free;
  }
  return std::string(kPrefix) + std::to_string(free);
}

PlanEntry EntryOf(std::string name, InputsRecord inputs, std::optional<std::string> growthPerYear) {
  PlanEntry entry;
  const bool format = RulesOf(inputs.fileFormat).ownInputs;
  for (std::size_t i = 0; i < inputs.keys.size(); ++i) {
    // Cleared before the row is counted, or a dropped distinct text would still raise keyCount.
    if (!format || inputs.keys[i].duplicate != DuplicateKind::Linked) {
      inputs.keyDistinct[i].clear();
    }
    if (!inputs.keys[i].length.empty() || !inputs.keyDistinct[i].empty()) {
      entry.keyCount = static_cast<int>(i) + 1;
    }
  }
  // These rows have no length or distinct text left; only their duplicate kind needs resetting.
  for (std::size_t i = static_cast<std::size_t>(entry.keyCount); i < inputs.keys.size(); ++i) {
    inputs.keys[i].duplicate = DuplicateKind::None;
  }
  if (!format) {
    const InputsRecord none;
    inputs.systemData = none.systemData;
    inputs.reservedDuplicatePointers = none.reservedDuplicatePointers;
    inputs.blankTruncation = none.blankTruncation;
    inputs.variableTailAllocationTables = none.variableTailAllocationTables;
    inputs.alternateCollatingSequences = none.alternateCollatingSequences;
    inputs.referentialIntegrity = none.referentialIntegrity;
  }
  if (inputs.recordType == RecordType::Fixed) {
    inputs.blankTruncation = false;
    inputs.variableTailAllocationTables = false;
  }
  // The plan file has no member for the naming, so each entry gets the same one.
  inputs.naming = InputNaming::Window;
  entry.name = std::move(name);
  entry.inputs = std::move(inputs);
  entry.growthPerYear = std::move(growthPerYear);
  return entry;
}

}  // namespace vandrel::plan
