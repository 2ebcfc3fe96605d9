#pragma once

// How far a file of a format can grow: the most records for which the file of one cell stays
// within the format's largest file, with the same keys. Pure functions.

#include <cstdint>
#include <optional>

#include "model/arithmetic/format_estimate.h"

namespace vandrel {

// The most records a format counts, the range of its record count: every whole count up to it
// reads exactly.
inline constexpr int64_t kMostFormatRecords = (int64_t{1} << 53) - 1;

// The largest record count, up to kMostFormatRecords, for which the cell of this record and
// page fits and lies within the format's largest file, the keys as AtRecordCount gives them;
// nothing when the cell does not fit, or not even a file without records lies within. The page
// is that of FormatIndexAt, at any record count: its fault and its keys' entries a page do not
// depend on it, and the five cells of a row share them.
std::optional<int64_t> MostRecords(const FormatInputs& inputs, FormatRecord record,
                                   const FormatPage& page);

// The largest record count, up to kMostFormatRecords, whose file at this page size and with this
// many records a data page is the file of RecordCount (0 or more) records: one below where its
// data pages or a key's index pages grow next. A key whose distinct values were given grows no
// more once the count has reached them.
int64_t LastOfSameFile(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                       int64_t RecordCount);

}  // namespace vandrel
