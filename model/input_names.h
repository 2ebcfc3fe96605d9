#pragma once

// The names of each input, one row an input: its field in the input window, its option of
// vandrel-report, its member in vandrel-report's JSON and its member in a plan file. Messages,
// the JSON and a plan name an input from here and nowhere else.

#include <array>
#include <cstddef>
#include <string_view>

#include "model/model_error.h"

namespace vandrel {

struct InputNames {
  Input input = Input::RecordCount;
  // The field's caption; a key row's is followed by " of Index " and the row's number.
  std::string_view field{};
  // The option that gives it; a key row's length also comes with the option of a key that
  // allows duplicates.
  std::string_view option{};
  std::string_view duplicatesOption{};
  std::string_view json{};  // the "input" of a JSON error
  std::string_view plan{};  // "keys[].length": the member of each element of the plan's keys
  bool ofAKeyRow = false;
  // Only a file format has it: vandrel-report names it by its option, where the window has a
  // field for every other input.
  bool formatOnly = false;
  // A message writes it after "The", with a small first letter: "The key length of Index 2".
  bool withArticle = false;
};

inline constexpr std::array<InputNames, 6> kInputNames{{
    {.input = Input::RecordCount,
     .field = "Max Record Count",
     .option = "--count",
     .json = "RecordCount",
     .plan = "count"},
    {.input = Input::RecordSize,
     .field = "Default Record Size",
     .option = "--size",
     .json = "RecordSize",
     .plan = "size"},
    {.input = Input::KeyLength,
     .field = "Key length",
     .option = "--key",
     .duplicatesOption = "--dup-key",
     .json = "KeyLength",
     .plan = "keys[].length",
     .ofAKeyRow = true,
     .withArticle = true},
    {.input = Input::KeyDistinct,
     .field = "Distinct",
     .option = "--distinct",
     .json = "KeyDistinct",
     .plan = "keys[].distinct",
     .ofAKeyRow = true,
     .formatOnly = true},
    {.input = Input::ReservedDuplicatePointers,
     .field = "Reserved Duplicate Pointers",
     .option = "--reserved-dup-pointers",
     .json = "ReservedDuplicatePointers",
     .plan = "reservedDupPointers",
     .formatOnly = true},
    {.input = Input::AlternateCollatingSequences,
     .field = "Alternate Collating Sequences",
     .option = "--acs-pages",
     .json = "AlternateCollatingSequences",
     .plan = "acsPages",
     .formatOnly = true},
}};

// The rows stand in the order of Input, so that an input finds its row by its value.
constexpr bool InOrderOfInput() {
  for (std::size_t i = 0; i < kInputNames.size(); ++i) {
    if (static_cast<std::size_t>(kInputNames[i].input) != i) {
      return false;
    }
  }
  return true;
}
static_assert(InOrderOfInput());

constexpr const InputNames& NamesOf(Input input) {
  return kInputNames[static_cast<std::size_t>(input)];
}

}  // namespace vandrel
