#pragma once

// How far a file of a format can grow: the most records for which the file of one cell stays
// within the format's largest file, with the same keys. Pure functions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/arithmetic/format_estimate.h"
#include "model/file_format.h"

namespace vandrel {

// The most records a format counts, the range of its record count: every whole count up to it
// reads exactly.
inline constexpr int64_t kMostFormatRecords = (int64_t{1} << 53) - 1;

// How the files of one page size grow with their record count, whatever their record length:
// the pages that never grow, and for each key the entries that one index page holds and the
// pages of the file that each record adds to its index on average. Built once for a page size,
// the keys as AtRecordCount gives them; a cell at that page size then adds only its data pages,
// which its records a page give. The page is that of FormatIndexAt, at any record count: its
// keys' entries a page do not depend on it.
class FileGrowth {
 public:
  FileGrowth(const FormatInputs& inputs, const FormatPage& page);

  // The largest record count, up to kMostFormatRecords, for which the file of a cell that fits,
  // with RecordsPerPage (1 or more) records a data page, lies within the format's largest file;
  // nothing when not even a file without records lies within.
  std::optional<int64_t> MostRecords(int64_t RecordsPerPage) const;

  // The largest record count, up to kMostFormatRecords, whose file with this many records a
  // data page is the file of RecordCount (0 or more) records: one below where its data pages or
  // a key's index pages grow next. A key whose distinct values were given grows no more once
  // the count has reached them.
  int64_t LastOfSameFile(int64_t RecordsPerPage, int64_t RecordCount) const;

  // Pages of one kind that grow with the record count: the data pages, or the index pages of a
  // key. Each holds ceil(min(count, entries) / perPage) pages of them for a count.
  struct Pages {
    int64_t perPage = 1;  // records, or entries, a page: 1 or more
    int64_t weight = 1;   // pages of the file for each page of them
    int64_t entries = std::numeric_limits<int64_t>::max();  // the most it holds
    double share = 1;  // the pages of the file that one record adds, on average: weight / perPage
  };

 private:
  FileFormat format_;
  int64_t PageSize_;
  int64_t furtherPages_;  // FurtherPages: those that never grow, but the allocation pages
  std::size_t keyCount_;
  std::array<Pages, kKeyRows> keys_{};  // the first keyCount_
};

// The most records of one cell alone: the largest record count, up to kMostFormatRecords, for
// which the cell of this record and page fits and lies within the format's largest file, the
// keys as AtRecordCount gives them; nothing when the cell does not fit, or not even a file
// without records lies within.
std::optional<int64_t> MostRecords(const FormatInputs& inputs, FormatRecord record,
                                   const FormatPage& page);

// The largest record count, up to kMostFormatRecords, whose file at this page size and with this
// many records a data page is the file of RecordCount (0 or more) records, as
// FileGrowth::LastOfSameFile gives it, for one cell alone.
int64_t LastOfSameFile(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                       int64_t RecordCount);

}  // namespace vandrel
