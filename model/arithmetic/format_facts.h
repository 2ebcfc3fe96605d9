#pragma once

// What the record manager's own guides say about each of its file formats: the page sizes a file
// can have, the bytes of a data page that records cannot use, the bytes a variable-length record
// adds, the most records a data page can hold and the largest file.

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

#include "model/file_format.h"

namespace vandrel {

struct FormatFacts {
  FileFormat format;
  std::span<const int64_t> pageSizes;  // ascending: the rows of a table
  int64_t dataPageHeader;              // bytes of every data page that records cannot use
  int64_t variableExtra;               // bytes per record when records are of variable length
  int64_t mostRecordsPerPage;          // 0 when a data page holds as many records as fit
  int64_t largestFile;                 // bytes
  bool keysWithinSegments;             // the keys must fit the key segments of the page size
  bool logicalPageLimit;               // the largest file also depends on the records per page
  int64_t directoryPages;              // pages on top of the classic fixed pages
  int64_t mostRecordCount;             // the most records a file holds
};

// The page sizes of the classic estimate, which the formats up to 9.0 share: 512 to 4096 bytes in
// steps of 512.
inline constexpr std::array<int64_t, 8> kClassicPageSizes = {512,  1024, 1536, 2048,
                                                             2560, 3072, 3584, 4096};

namespace detail {

inline constexpr int64_t kGiB = int64_t{1} << 30;
// A file "can contain up to 4 billion records" (the v12 programmer's guide, its overview of the
// engine), and these formats keep the record count in 32 bits: 4,294,967,295 is read from both.
inline constexpr int64_t kMost32BitRecords = 4294967295;
// Other sizes are rounded up by the engine to one of these.
inline constexpr std::array<int64_t, 5> kPowerOfTwoPageSizes = {1024, 2048, 4096, 8192, 16384};

inline constexpr std::array<FormatFacts, 5> kFacts = {{
    {.format = FileFormat::Format6x,
     .pageSizes = kClassicPageSizes,
     .dataPageHeader = 6,
     .variableExtra = 8,
     .mostRecordsPerPage = 0,
     .largestFile = 4 * kGiB,
     .keysWithinSegments = true,
     .logicalPageLimit = false,
     .directoryPages = 0,
     .mostRecordCount = kMost32BitRecords},
    {.format = FileFormat::Format7x,
     .pageSizes = kClassicPageSizes,
     .dataPageHeader = 6,
     .variableExtra = 8,
     .mostRecordsPerPage = 256,
     .largestFile = 64 * kGiB,
     .keysWithinSegments = true,
     .logicalPageLimit = false,
     .directoryPages = 0,
     .mostRecordCount = kMost32BitRecords},
    {.format = FileFormat::Format8x,
     .pageSizes = kClassicPageSizes,
     .dataPageHeader = 8,
     .variableExtra = 10,
     .mostRecordsPerPage = 256,
     .largestFile = 64 * kGiB,
     .keysWithinSegments = true,
     .logicalPageLimit = false,
     .directoryPages = 2,
     .mostRecordCount = kMost32BitRecords},
    {.format = FileFormat::Format90,
     .pageSizes = kClassicPageSizes,
     .dataPageHeader = 8,
     .variableExtra = 10,
     .mostRecordsPerPage = 256,
     .largestFile = 128 * kGiB,
     .keysWithinSegments = true,
     .logicalPageLimit = false,
     .directoryPages = 2,
     .mostRecordCount = kMost32BitRecords},
    {.format = FileFormat::Format95,
     .pageSizes = kPowerOfTwoPageSizes,
     .dataPageHeader = 10,
     .variableExtra = 10,
     .mostRecordsPerPage = 0,
     .largestFile = 256 * kGiB,
     .keysWithinSegments = false,
     .logicalPageLimit = true,
     .directoryPages = 2,
     .mostRecordCount = kMost32BitRecords},
}};
static_assert(kFacts[0].format == FileFormat::Format6x &&
              kFacts[4].format == FileFormat::Format95 &&
              static_cast<int>(FileFormat::Format95) == 5);

}  // namespace detail

// The facts of a format of the record manager. Classic is none of them and has no facts: only
// the estimate of a format asks.
constexpr const FormatFacts& FactsOf(FileFormat format) {
  assert(format != FileFormat::Classic);
  // The formats follow Classic in the order of the table.
  return detail::kFacts[static_cast<std::size_t>(format) - 1];
}

// The key segments a file of 6.x to 9.0 may have at a page size of 512 to 4096 bytes (each key
// of this tool is one segment); 0 for any other page size.
int64_t KeySegmentsAt(int64_t pageSize);

// The most logical pages a 9.5 file can have with this many records in each data page.
int64_t LogicalPagesFor(int64_t recordsPerPage);

// The largest file of a format at a page size, with this many records in each data page.
int64_t LargestFileAt(const FormatFacts& facts, int64_t pageSize, int64_t recordsPerPage);

}  // namespace vandrel
