#pragma once

#include <array>
#include <string>

#include "model/file_format.h"

namespace vandrel {

inline constexpr int kKeyRows = 10;

// How a message names the inputs that only a file format has: as the input window's fields
// ("Alternate Collating Sequences") or as vandrel-report's options ("--acs-pages").
enum class InputNaming { Window, CommandLine };

// One key row of the input window: the Length text and the Duplicate list's text.
struct KeyRowText {
  std::string length;
  // "No", "Yes" (linked duplicates) or, in a file format other than Classic, "Repeating".
  std::string duplicate = "No";
};

// The texts the size model reads from the input window, exactly as the fields hold them.
struct InputsRecord {
  std::string recordCount;
  std::string recordSize;
  std::string recordType = "Fixed";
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
};

}  // namespace vandrel
