#pragma once

// The estimate of one file in one of the record manager's file formats, for one page size and
// one record length, as the guides' chapter "Estimating File Size" counts it: the physical record
// length, the data pages, the index pages of each key, the allocation and fixed pages, and
// whether the file lies within the format's largest file. Exact 64-bit arithmetic throughout,
// every step that could leave 64 bits checked. Pure functions.

#include <array>
#include <cstdint>
#include <optional>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/page_arithmetic.h"
#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/model_error.h"

namespace vandrel {

// Bounds of the key inputs.
inline constexpr int64_t kLongestFormatKey = 255;
inline constexpr int64_t kLeastEntriesPerIndexPage = 8;
// The shortest record the guides allow.
inline constexpr int64_t kShortestFormatRecord = 4;

struct FormatKey {
  int64_t KeyLength = 0;  // 1 to 255
  DuplicateKind duplicates = DuplicateKind::None;
  // The entries the index holds: the distinct values of a key with linked duplicates, else the
  // record count.
  int64_t Entries = 0;
  // A key with linked duplicates whose distinct values were given: it keeps them as the file
  // grows, where every other key has an entry for each record.
  bool distinctGiven = false;
};

// The inputs of one table of a format, already checked to lie in range.
struct FormatInputs {
  FileFormat format = FileFormat::Format95;
  int64_t RecordCount = 0;  // 0 or more
  bool variable = false;    // variable-length records
  bool systemData = false;  // the file keeps system data
  int64_t ReservedDuplicatePointers = 0;
  // Blank truncation adds 2 bytes a record, or 4 when the file also uses variable-tail
  // allocation tables; both only with variable-length records (CheckFormatInputs leaves them
  // false for fixed-length records).
  bool blankTruncation = false;
  bool variableTailAllocationTables = false;
  // The other pages of a file: one for each alternate collating sequence (0 to KeyCount), one
  // for its referential integrity definitions.
  int64_t alternateCollatingSequences = 0;
  bool referentialIntegrity = false;
  int KeyCount = 0;  // the first KeyCount entries of keys
  std::array<FormatKey, kKeyRows> keys{};
};

// The index of one page size: whether every key can have an index at it, and its pages.
struct FormatIndex {
  // None when every key has 8 entries a page and the keys fit the page's segments; else the
  // first of those that fails. Neither depends on the record count.
  FitFault fault = FitFault::None;
  int64_t IndexPages = 0;
  // The entries of each key that one index page holds (EntriesPerIndexPage): the first KeyCount.
  std::array<int64_t, kKeyRows> entriesPerPage{};

  bool fits() const { return fault == FitFault::None; }
};

// One record length of a format's table, and the bytes that every record adds to it in a data
// page (PhysicalRecordOverhead, the same for every cell of a table).
struct FormatRecord {
  int64_t RecordLength = 0;
  int64_t recordOverhead = 0;
};

// One page size of a format's table, with its index.
struct FormatPage {
  int64_t PageSize = 0;
  FormatIndex index;
};

// Bytes that every record adds to its length in a data page.
int64_t PhysicalRecordOverhead(const FormatInputs& inputs);

// The pages of a file beyond its data, index and allocation pages, whatever its record count:
// the fixed pages, the directory pages of the format, and the other pages of its collating
// sequences and referential integrity. At most a few dozen: the collating sequences are at most
// the keys.
int64_t FurtherPages(const FormatInputs& inputs);

// The inputs of the same file with RecordCount records: every key has an entry for each record,
// but a key whose distinct values were given, which keeps them, or fewer when there are fewer
// records.
FormatInputs AtRecordCount(const FormatInputs& inputs, int64_t RecordCount);

// The entries of a key that one index page of PageSize bytes holds: at least 1 for keys of up
// to 255 bytes, even in the smallest page.
int64_t EntriesPerIndexPage(const FormatKey& key, int64_t PageSize);

// The index at one page size of the format. Fails only when the page count leaves 64 bits.
Result<FormatIndex, ArithmeticFault> FormatIndexAt(const FormatInputs& inputs, int64_t PageSize);

// One cell, written into cell, which is reset first: SlotSize is the physical record length, and
// withinLimit tells whether the cell fits and its file is at most the format's largest file; a
// cell that does not fit says why in fault: its record first, then its page size's index.
// Fails only when a count leaves 64 bits (ArithmeticFault::TooManyPages).
std::optional<ArithmeticFault> FillFormatCell(const FormatInputs& inputs, FormatRecord record,
                                              const FormatPage& page, TableCell& cell);

// The cell of the same file with RecordCount records (AtRecordCount) at one page size, its index
// counted for that many records: how the file of a table's cell grows. Fails as FillFormatCell
// and FormatIndexAt do.
std::optional<ArithmeticFault> FillFormatCellAt(const FormatInputs& inputs, FormatRecord record,
                                                int64_t PageSize, int64_t RecordCount,
                                                TableCell& cell);

}  // namespace vandrel
