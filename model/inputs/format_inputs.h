#pragma once

// The inputs of a file format, read from the inputs record: the key rows captured when the answer
// window opens, and the inputs of each table, checked to be whole numbers in range. The whole
// text of a numeric field must be one number (see ReadEntireNumber): "1,000,000" is a million,
// "20abc" no number at all, and both are refused unless in range.
//
// In a format, a key row is a key when its Length text holds anything but blanks, tabs and line
// feeds, wherever the row stands; its Duplicate text "Yes" makes a key with linked duplicates,
// "Repeating" one with repeating duplicates, any other text one without. Like the key rows, the
// distinct values of each row are captured when the window opens; the record count, record size,
// record type, system data, reserved duplicate pointers, blank truncation, variable-tail
// allocation tables, alternate collating sequences and referential integrity are read anew for
// every table. Blank truncation and variable-tail allocation tables count only with
// variable-length records.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/most_records.h"
#include "model/arithmetic/number_reader.h"
#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/model_error.h"

namespace vandrel {

// Ranges of the inputs of a format; the most records, kMostFormatRecords, in most_records.h.
inline constexpr int64_t kMostFormatRecordSize = 65535;  // record lengths are 16-bit unsigned

struct FormatKeyRow {
  bool used = false;       // the row is a key
  std::string lengthText;  // the Length text, for a message to quote
  EntireNumber KeyLength;  // the Length text read
  DuplicateKind duplicates = DuplicateKind::None;
  bool distinctGiven = false;  // a key with linked duplicates whose distinct values are given
  std::string distinctText;    // the distinct values' text, when given
  EntireNumber distinct;       // the distinct values read, when given
};

// Whether a field holds anything but the blanks, tabs and line feeds that the number reader
// skips: a key row is a key then, and an optional input is given.
bool HoldsText(std::string_view text);

// The key rows of a format as captured when the answer window opens.
struct FormatKeyRows {
  FileFormat format = FileFormat::Classic;
  std::array<FormatKeyRow, kKeyRows> rows{};
};

FormatKeyRows CaptureFormatKeys(const InputsRecord& inputs);

// The checked inputs of one table.
struct FormatTableInputs {
  FormatInputs inputs;
  int64_t RecordSize = 0;
};

// Reads and checks the inputs of one table; the first input out of range refuses the table with
// a message that names it and its range.
Result<FormatTableInputs> ReadFormatInputs(const FormatKeyRows& keys, const InputsRecord& inputs);

// The most reserved duplicate pointers a format takes: more leave no room for a record of one
// byte in its largest page.
int64_t MostReservedDuplicatePointers(FileFormat format);

}  // namespace vandrel
