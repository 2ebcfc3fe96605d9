#pragma once

// The inputs a report's tables are built from, as its estimate checked them: whole numbers in
// the estimate's ranges and widths. The inputs line of a format's table and every JSON table
// write these.

#include <array>
#include <cstdint>
#include <optional>

#include "model/file_format.h"
#include "model/inputs_record.h"

namespace vandrel {

struct KeyInput {
  int64_t KeyLength = 0;
  DuplicateKind duplicates = DuplicateKind::None;
  std::optional<int64_t> distinct;  // given for a key with linked duplicates; else as records
};

struct TableInputs {
  FileFormat format = FileFormat::Classic;
  int64_t RecordCount = 0;
  int64_t RecordSize = 0;
  RecordType recordType = RecordType::Fixed;
  int KeyCount = 0;  // the first KeyCount entries of keys
  std::array<KeyInput, kKeyRows> keys{};
  // A file format's own inputs, as they count: blank truncation and VATs only with
  // variable-length records.
  bool systemData = false;
  int64_t ReservedDuplicatePointers = 0;
  bool blankTruncation = false;
  bool variableTailAllocationTables = false;
  int64_t alternateCollatingSequences = 0;
  bool referentialIntegrity = false;
};

}  // namespace vandrel
