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
  Input input;
  // The field's caption; a key row's is followed by " of Index " and the row's number.
  std::string_view field;
  // The option that gives it; a key row's length also comes with the option of a key that
  // allows duplicates.
  std::string_view option;
  std::string_view duplicatesOption;
  std::string_view json;  // the "input" of a JSON error
  std::string_view plan;  // "keys[].length": the member of each element of the plan's keys
  bool ofAKeyRow = false;
  // Only a file format has it: vandrel-report names it by its option, where the window has a
  // field for every other input.
  bool formatOnly = false;
  // A message writes it after "The", with a small first letter: "The key length of Index 2".
  bool withArticle = false;
};

inline constexpr std::array<InputNames, 6> kInputNames{{
    {Input::RecordCount, "Max Record Count", "--count", "", "RecordCount", "count"},
    {Input::RecordSize, "Default Record Size", "--size", "", "RecordSize", "size"},
    {Input::KeyLength, "Key length", "--key", "--dup-key", "KeyLength", "keys[].length", true,
     false, true},
    {Input::KeyDistinct, "Distinct", "--distinct", "", "KeyDistinct", "keys[].distinct", true,
     true},
    {Input::ReservedDuplicatePointers, "Reserved Duplicate Pointers", "--reserved-dup-pointers", "",
     "ReservedDuplicatePointers", "reservedDupPointers", false, true},
    {Input::AlternateCollatingSequences, "Alternate Collating Sequences", "--acs-pages", "",
     "AlternateCollatingSequences", "acsPages", false, true},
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
