#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_format.h"

namespace vandrel {

inline constexpr int kKeyRows = 10;

// How a message names the inputs: as the input window's fields ("Alternate Collating
// Sequences") or as vandrel-report's options ("--acs-pages").
enum class InputNaming { Window, CommandLine };

enum class RecordType { Fixed, Variable };

// What a key does with records of the same value.
enum class DuplicateKind {
  None,       // a key without duplicates
  Linked,     // duplicates chained from one entry: 8 bytes more in every record
  Repeating,  // every duplicate with an entry of its own; only a file format has them
};

// The name a plan file and vandrel-report's JSON give a kind: "none", "linked", "repeating".
constexpr std::string_view DuplicatesName(DuplicateKind kind) {
  switch (kind) {
    case DuplicateKind::None:
      break;
    case DuplicateKind::Linked:
      return "linked";
    case DuplicateKind::Repeating:
      return "repeating";
  }
  return "none";
}

// The kind of a name as DuplicatesName gives it; nothing for any other text.
constexpr std::optional<DuplicateKind> DuplicateKindNamed(std::string_view name) {
  for (DuplicateKind kind :
       {DuplicateKind::None, DuplicateKind::Linked, DuplicateKind::Repeating}) {
    if (DuplicatesName(kind) == name) {
      return kind;
    }
  }
  return std::nullopt;
}

// One key row of the input window: the Length text and what its Duplicate list shows.
struct KeyRowText {
  std::string length;
  DuplicateKind duplicate = DuplicateKind::None;

  bool operator==(const KeyRowText&) const = default;
};

// The fields of a report as the user gave them: the input window's texts, or vandrel-report's
// option values, before anything is read from them. ReadInputs (model/table/estimate.h) reads
// them by the rules of the chosen estimate.
struct InputsRecord {
  std::string recordCount;
  std::string recordSize;
  RecordType recordType = RecordType::Fixed;
  std::array<KeyRowText, kKeyRows> keys;
  // What a file format other than Classic adds; Classic reads none of it.
  FileFormat fileFormat = FileFormat::Classic;
  // The distinct values of each key row with linked duplicates; empty means as many as records.
  std::array<std::string, kKeyRows> keyDistinct;
  bool systemData = false;                // the file keeps system data: 8 bytes a record
  std::string reservedDuplicatePointers;  // empty means none
  // Only variable-length records have these two; with fixed-length records they count nothing.
  bool blankTruncation = false;               // trailing blanks of records are not stored
  bool variableTailAllocationTables = false;  // the file uses VATs
  std::string alternateCollatingSequences;    // the ACS the file uses; empty means none
  bool referentialIntegrity = false;          // the file has RI definitions
  InputNaming naming = InputNaming::Window;

  bool operator==(const InputsRecord&) const = default;
};

}  // namespace vandrel
