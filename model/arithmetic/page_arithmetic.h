#pragma once

// The arithmetic of one data file for one page size and one record length: key pages,
// allocation pages, and the size cell that combines them. Pure functions.

#include <cstdint>
#include <limits>
#include <optional>

#include "model/arithmetic/integer_rules.h"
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

// Allocation pages of a file of TotalPages pages; never below 2.
inline Result<int32_t, ArithmeticFault> AllocationPages(int32_t TotalPages, int16_t PageSize);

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

// Why a cell of a file format does not fit; the classic estimate gives no reason.
enum class FitFault : uint8_t {
  None,
  RecordCount,  // the record count passes the most records a file of the format holds
  Record,       // the record does not fit a data page, or is shorter than the shortest record
  KeyEntries,   // a key has fewer than the least entries an index page
  KeySegments,  // the keys are more than the page size allows key segments
};

// A size cell, and whether its file lies within the largest file of its estimate; the classic
// estimate has none, and every cell that fits lies within it.
struct TableCell : SizeCell {
  bool withinLimit = false;
  FitFault fault = FitFault::None;  // why the cell does not fit, in a file format

  // Whether its record and keys may fit its page: every cell that fits, and every one refused
  // for its record count, which is checked first (MostRecords tells whether they do).
  bool MayHoldRecords() const { return fits || fault == FitFault::RecordCount; }

  friend bool operator==(const TableCell&, const TableCell&) = default;
};

// What every cell of a classic table shares: the record count, the bytes a variable-length
// record adds (0 or 4), the keys and the key rows marked "Yes".
struct ClassicFile {
  int32_t RecordCount = 0;
  int VariableExtra = 0;
  int KeyCount = 0;
  int DuplicateKeyCount = 0;
};

// What every cell of a row shares: its page size and the sum of the key page counts of all keys
// at that page size.
struct ClassicPage {
  int16_t PageSize = 0;
  int64_t IndexPages = 0;
};

// One cell of a size table, written into cell: the fit decision and, for a cell that fits, its
// pages, FileSize and SpareBytes; every value 0 for a cell that does not fit. Returns the fault
// when the cell's arithmetic leaves its limits; cell then holds nothing of use, but for a fault
// of the page count, where it holds the slot, the records per page and the data pages. Always
// inline, wherever it is called from: a table computes 40 cells, and handing each back out of a
// call would cost as much as computing it.
[[nodiscard, gnu::always_inline]] inline std::optional<ArithmeticFault> ComputeSizeCell(
    const ClassicFile& file, ClassicPage page, int64_t RecordLength, SizeCell& cell);

// The definitions, inline: every table computes its key pages and its 40 cells through them, and
// a call that hands back its result costs as much as the arithmetic itself.

// The key entries of KeyLength + entryOverhead bytes that fit in one key page of PageSize bytes;
// or why none do. They depend on the key and the page size alone, not on the record count.
inline Result<int16_t, ArithmeticFault> EntriesPerPage(int16_t PageSize, int16_t KeyLength,
                                                       int16_t entryOverhead);
// Twice the key pages that hold one entry per record, EntriesPerPage entries a page (not 0).
constexpr int64_t KeyPagesFor(int32_t RecordCount, int16_t EntriesPerPage);

// The page layout that the classic estimate and the file formats share.
inline constexpr int16_t kKeyPageOverhead = 12;  // bytes of a key page that entries cannot use
inline constexpr int64_t kFixedPages = 2;  // pages of every file besides data, key and allocation
inline constexpr int64_t kLeastAllocationPages = 2;
// Bytes of an allocation page that do not map pages; each byte left maps two pages of 4 units.
inline constexpr int16_t kAllocationPageHeader = 8;

namespace detail {

inline constexpr int16_t kDataPageOverhead = 6;    // bytes of a data page that slots cannot use
inline constexpr int64_t kSlotOverhead = 2;        // bytes per slot on top of the record
inline constexpr int64_t kDuplicateSlotBytes = 8;  // bytes per slot for each key with duplicates

}  // namespace detail

inline Result<int16_t, ArithmeticFault> EntriesPerPage(int16_t PageSize, int16_t KeyLength,
                                                       int16_t entryOverhead) {
  const std::optional<int16_t> room = Sub16(PageSize, kKeyPageOverhead);
  const std::optional<int16_t> entry = Add16(KeyLength, entryOverhead);
  if (!room || !entry) {
    return ArithmeticFault::KeyEntryOutOfRange;
  }
  if (*entry == 0) {
    return ArithmeticFault::KeyEntryZero;
  }
  const std::optional<int16_t> entries = Div16(*room, *entry);
  if (!entries) {
    return ArithmeticFault::KeyEntryOutOfRange;
  }
  if (*entries == 0) {
    return ArithmeticFault::NoKeyEntryFits;
  }
  return *entries;
}

constexpr int64_t KeyPagesFor(int32_t RecordCount, int16_t EntriesPerPage) {
  int64_t pages = 2 * FloorDiv(RecordCount, EntriesPerPage);
  // In 64 bits: -2,147,483,648 mod -1 overflows 32-bit division.
  if (int64_t{RecordCount} % EntriesPerPage != 0) {
    pages += 2;
  }
  return pages;
}

namespace detail {

// The divisor of the allocation pages, 2 x (PageSize - 8) in 16 bits; 0 when it leaves them.
constexpr int16_t AllocationDivisor(int16_t PageSize) {
  const std::optional<int16_t> usable = Sub16(PageSize, kAllocationPageHeader);
  const std::optional<int16_t> divisor = usable ? Mul16(2, *usable) : std::nullopt;
  return divisor.value_or(0);
}

// The allocation pages of quadruple, 4 x the file's pages, by a divisor that is not 0.
constexpr int32_t AllocationUnits(int32_t quadruple, int16_t divisor) {
  int32_t units = quadruple / divisor;
  if (quadruple % divisor != 0) {
    units += 1;
  }
  return units >= kLeastAllocationPages ? units : int32_t{kLeastAllocationPages};
}

// 4 x pages is 32-bit arithmetic: these are the page counts whose quadruple stays in 32 bits.
inline constexpr int64_t kLeastQuadrupled = std::numeric_limits<int32_t>::min() / 4;
inline constexpr int64_t kMostQuadrupled = std::numeric_limits<int32_t>::max() / 4;

// Why a cell of pages pages cannot count its allocation pages at PageSize, for pages outside
// the quadrupled range or a page size without a divisor: in the order the cell meets the limits.
[[gnu::cold]] inline ArithmeticFault PageCountFault(int64_t pages, int16_t PageSize) {
  if (pages < std::numeric_limits<int32_t>::min()) {
    return ArithmeticFault::TooFewPages;
  }
  if (pages > std::numeric_limits<int32_t>::max()) {
    return ArithmeticFault::TooManyPages;
  }
  // Within 32 bits the allocation pages fail: for want of a divisor, or as 4 x pages leaves them.
  return AllocationPages(static_cast<int32_t>(pages), PageSize).error();
}

}  // namespace detail

inline Result<int32_t, ArithmeticFault> AllocationPages(int32_t TotalPages, int16_t PageSize) {
  const int16_t divisor = detail::AllocationDivisor(PageSize);
  if (divisor == 0) {
    return ArithmeticFault::AllocationDivisor;
  }
  const std::optional<int32_t> quadruple = Mul32(4, TotalPages);
  if (!quadruple) {
    return TotalPages < 0 ? ArithmeticFault::TooFewPages : ArithmeticFault::TooManyPages;
  }
  return detail::AllocationUnits(*quadruple, divisor);
}

inline std::optional<ArithmeticFault> ComputeSizeCell(const ClassicFile& file, ClassicPage page,
                                                      int64_t RecordLength, SizeCell& cell) {
  const auto [RecordCount, VariableExtra, KeyCount, DuplicateKeyCount] = file;
  const auto [PageSize, IndexPages] = page;
  const int64_t duplicateBytes = detail::kDuplicateSlotBytes * DuplicateKeyCount;
  // The fit test, written so that no huge record length can overflow it:
  // PageSize - 6 - 2 - VariableExtra < RecordLength + duplicateBytes.
  const int64_t room =
      int64_t{PageSize} - detail::kDataPageOverhead - detail::kSlotOverhead - VariableExtra;
  if (RecordLength == 0 || room - duplicateBytes < RecordLength) {
    cell = SizeCell{};
    return std::nullopt;
  }
  // Computed in locals and stored once, so that the values stay in registers.
  const int64_t SlotSize = RecordLength + detail::kSlotOverhead + duplicateBytes + VariableExtra;
  // A slot that fits is at most a page, so it divides in 32 bits, which costs less than in 64;
  // one far below 0 is larger than any page, and no record fits in a page.
  if (SlotSize == 0 || SlotSize < std::numeric_limits<int32_t>::min()) {
    return ArithmeticFault::EmptyRecordSlot;
  }
  const auto slot = static_cast<int32_t>(SlotSize);
  const int32_t usable = int32_t{PageSize} - detail::kDataPageOverhead;
  const int32_t RecordsPerPage = usable / slot;
  if (RecordsPerPage == 0) {
    return ArithmeticFault::EmptyRecordSlot;
  }
  // In 64 bits: -2,147,483,648 / -1 leaves 32.
  int64_t DataPages = int64_t{RecordCount} / RecordsPerPage;
  if (int64_t{RecordCount} % RecordsPerPage != 0) {
    DataPages += 1;
  }
  const int64_t pages = DataPages + IndexPages;
  const int16_t divisor = detail::AllocationDivisor(PageSize);
  if (pages < detail::kLeastQuadrupled || pages > detail::kMostQuadrupled || divisor == 0)
      [[unlikely]] {
    // The message of this fault tells the slot and the data pages.
    cell = SizeCell{true, SlotSize, RecordsPerPage, DataPages};
    return detail::PageCountFault(pages, PageSize);
  }
  const int32_t allocation = detail::AllocationUnits(static_cast<int32_t>(4 * pages), divisor);
  const int64_t TotalPages = pages + allocation + kFixedPages + (KeyCount + 1);
  // usable % slot is what a page's slots leave over: usable - RecordsPerPage x SlotSize.
  cell = SizeCell{true,       SlotSize,   RecordsPerPage,        DataPages,
                  allocation, TotalPages, TotalPages * PageSize, usable % slot / RecordsPerPage};
  return std::nullopt;
}

}  // namespace vandrel
