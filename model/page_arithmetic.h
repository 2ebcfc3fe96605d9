#pragma once

// The arithmetic of one data file for one page size and one record length: key pages,
// allocation pages, and the size cell that combines them. Pure functions.

#include <cstdint>
#include <optional>

#include "model/model_error.h"

namespace vandrel {

// Why a computation left the limits inside which its formulas are defined.
enum class ArithmeticFault {
  KeyEntryOutOfRange,  // the 16-bit key entry arithmetic overflows
  KeyEntryZero,        // key length plus entry overhead is 0: a division by zero
  NoKeyEntryFits,      // no whole key entry fits in the key page
  AllocationDivisor,   // the allocation divisor of the page size is 0 or overflows
  EmptyRecordSlot,     // a negative record length leaves a slot of 0 bytes, or none per page
  TooManyPages,        // 4 x (data + key pages) passes the 32-bit range
  TooFewPages,         // 4 x (data + key pages) falls below it (negative inputs)
};

// Bytes per key entry on top of the key.
inline constexpr int16_t kUniqueEntryOverhead = 8;
inline constexpr int16_t kDuplicateEntryOverhead = 12;

// Twice the number of key pages that hold one entry per record, for a key without duplicates.
Result<int64_t, ArithmeticFault> UniqueKeyPages(int32_t RecordCount, int16_t PageSize,
                                                int16_t KeyLength);
// The same for a key that allows duplicates.
Result<int64_t, ArithmeticFault> DuplicateKeyPages(int32_t RecordCount, int16_t PageSize,
                                                   int16_t KeyLength);
// Allocation pages of a file of TotalPages pages; never below 2.
Result<int32_t, ArithmeticFault> AllocationPages(int32_t TotalPages, int16_t PageSize);

struct SizeCell {
  bool fits = false;
  int64_t SlotSize = 0;
  int64_t RecordsPerPage = 0;
  int64_t DataPages = 0;
  int64_t AllocationPages = 0;
  int64_t TotalPages = 0;
  int64_t FileSize = 0;    // 0 when the cell does not fit
  int64_t SpareBytes = 0;  // 0 when the cell does not fit

  friend bool operator==(const SizeCell&, const SizeCell&) = default;
};

// One cell of a size table, written into cell: the fit decision and, for a cell that fits, its
// pages, FileSize and SpareBytes; every value 0 for a cell that does not fit. VariableExtra is 0
// or 4; IndexPages is the sum of the key page counts of all keys at this PageSize. Returns the
// fault when the cell's arithmetic leaves its limits; cell then holds nothing of use. The cell
// is filled in place: a table computes 40 of them, and copying each one out of a result would
// cost as much as computing it.
[[nodiscard]] std::optional<ArithmeticFault> ComputeSizeCell(int32_t RecordCount, int16_t PageSize,
                                                             int64_t RecordLength,
                                                             int DuplicateKeyCount,
                                                             int VariableExtra, int KeyCount,
                                                             int64_t IndexPages, SizeCell& cell);

}  // namespace vandrel
