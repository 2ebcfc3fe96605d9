#pragma once

// What the record manager's own guides say about each of its file formats: the page sizes a file
// can have, the bytes of a data page that records cannot use, the bytes a variable-length record
// adds, the most records a data page can hold and the largest file.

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
};

// The facts of a format; Classic has none, and gets those of 6.x.
const FormatFacts& FactsOf(FileFormat format);

// The key segments a file of 6.x to 9.0 may have at a page size of 512 to 4096 bytes (each key
// of this tool is one segment); 0 for any other page size.
int64_t KeySegmentsAt(int64_t pageSize);

// The most logical pages a 9.5 file can have with this many records in each data page.
int64_t LogicalPagesFor(int64_t recordsPerPage);

// The largest file of a format at a page size, with this many records in each data page.
int64_t LargestFileAt(const FormatFacts& facts, int64_t pageSize, int64_t recordsPerPage);

}  // namespace vandrel
