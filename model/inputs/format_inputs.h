#pragma once

// The inputs of a file format, checked once when its report opens. The whole text of a numeric
// field must be one number (NumberRule::Entire): "1,000,000" is a million, "20abc" no number at
// all, and both are refused unless in range.
//
// In a format, a key row is a key when its Length text holds anything but blanks, tabs and line
// feeds, wherever the row stands; linked duplicates take the row's distinct values when given.
// Blank truncation and variable-tail allocation tables count only with variable-length records.

#include <cstdint>
#include <string>

#include "model/arithmetic/format_estimate.h"
#include "model/file_format.h"
#include "model/inputs/report_inputs.h"
#include "model/inputs/table_inputs.h"
#include "model/model_error.h"

namespace vandrel {

// Ranges of the inputs of a format; the most records, kMostFormatRecords, in most_records.h.
inline constexpr int64_t kMostFormatRecordSize = 65535;  // record lengths are 16-bit unsigned

// The checked inputs of a format's report: as the arithmetic takes them, and as they are shown.
struct FormatTableInputs {
  FormatInputs inputs;
  TableInputs shown;
  std::string RecordCountText;  // as typed, for a message to quote
};

// Checks the inputs in the order a user reads them; the first one out of range refuses the
// report with a message that names it and its range.
Result<FormatTableInputs> CheckFormatInputs(const ReportInputs& inputs);

// The most reserved duplicate pointers a format takes: more leave no room for a record of one
// byte in its largest page.
int64_t MostReservedDuplicatePointers(FileFormat format);

}  // namespace vandrel
