#include "model/page_arithmetic.h"

#include <limits>
#include <optional>

#include "model/integer_rules.h"

namespace vandrel {
namespace {

constexpr int16_t kKeyPageOverhead = 12;    // bytes of a key page that entries cannot use
constexpr int16_t kDataPageOverhead = 6;    // bytes of a data page that slots cannot use
constexpr int64_t kSlotOverhead = 2;        // bytes per slot on top of the record
constexpr int64_t kDuplicateSlotBytes = 8;  // bytes per slot for each key with duplicates
constexpr int64_t kFixedPages = 2;          // pages of every file besides data, key and allocation

Result<int64_t, ArithmeticFault> KeyPages(int32_t RecordCount, int16_t PageSize, int16_t KeyLength,
                                          int16_t entryOverhead) {
  const std::optional<int16_t> room = Sub16(PageSize, kKeyPageOverhead);
  const std::optional<int16_t> entry = Add16(KeyLength, entryOverhead);
  if (!room || !entry) {
    return ArithmeticFault::KeyEntryOutOfRange;
  }
  if (*entry == 0) {
    return ArithmeticFault::KeyEntryZero;
  }
  const std::optional<int16_t> EntriesPerPage = Div16(*room, *entry);
  if (!EntriesPerPage) {
    return ArithmeticFault::KeyEntryOutOfRange;
  }
  if (*EntriesPerPage == 0) {
    return ArithmeticFault::NoKeyEntryFits;
  }
  int64_t pages = 2 * FloorDiv(RecordCount, *EntriesPerPage);
  // In 64 bits: -2,147,483,648 mod -1 overflows 32-bit division.
  if (int64_t{RecordCount} % *EntriesPerPage != 0) {
    pages += 2;
  }
  return pages;
}

}  // namespace

Result<int64_t, ArithmeticFault> UniqueKeyPages(int32_t RecordCount, int16_t PageSize,
                                                int16_t KeyLength) {
  return KeyPages(RecordCount, PageSize, KeyLength, kUniqueEntryOverhead);
}

Result<int64_t, ArithmeticFault> DuplicateKeyPages(int32_t RecordCount, int16_t PageSize,
                                                   int16_t KeyLength) {
  return KeyPages(RecordCount, PageSize, KeyLength, kDuplicateEntryOverhead);
}

Result<int32_t, ArithmeticFault> AllocationPages(int32_t TotalPages, int16_t PageSize) {
  const std::optional<int16_t> usable = Sub16(PageSize, 8);
  const std::optional<int16_t> divisor = usable ? Mul16(2, *usable) : std::nullopt;
  if (!divisor || *divisor == 0) {
    return ArithmeticFault::AllocationDivisor;
  }
  const std::optional<int32_t> quadruple = Mul32(4, TotalPages);
  if (!quadruple) {
    return TotalPages < 0 ? ArithmeticFault::TooFewPages : ArithmeticFault::TooManyPages;
  }
  int32_t units = *quadruple / *divisor;
  if (*quadruple % *divisor != 0) {
    units += 1;
  }
  return units >= 2 ? units : 2;
}

std::optional<ArithmeticFault> ComputeSizeCell(int32_t RecordCount, int16_t PageSize,
                                               int64_t RecordLength, int DuplicateKeyCount,
                                               int VariableExtra, int KeyCount, int64_t IndexPages,
                                               SizeCell& cell) {
  const int64_t duplicateBytes = kDuplicateSlotBytes * DuplicateKeyCount;
  // The fit test, written so that no huge record length can overflow it:
  // PageSize - 6 - 2 - VariableExtra < RecordLength + duplicateBytes.
  const int64_t room = int64_t{PageSize} - kDataPageOverhead - kSlotOverhead - VariableExtra;
  if (RecordLength == 0 || room - duplicateBytes < RecordLength) {
    cell = SizeCell{};
    return std::nullopt;
  }
  cell.fits = true;
  cell.SlotSize = RecordLength + kSlotOverhead + duplicateBytes + VariableExtra;
  if (cell.SlotSize == 0) {
    return ArithmeticFault::EmptyRecordSlot;
  }
  const int64_t usable = int64_t{PageSize} - kDataPageOverhead;
  cell.RecordsPerPage = usable / cell.SlotSize;
  if (cell.RecordsPerPage == 0) {
    return ArithmeticFault::EmptyRecordSlot;
  }
  cell.DataPages = RecordCount / cell.RecordsPerPage;
  if (RecordCount % cell.RecordsPerPage != 0) {
    cell.DataPages += 1;
  }
  const int64_t pages = cell.DataPages + IndexPages;
  if (pages < std::numeric_limits<int32_t>::min()) {
    return ArithmeticFault::TooFewPages;
  }
  if (pages > std::numeric_limits<int32_t>::max()) {
    return ArithmeticFault::TooManyPages;
  }
  const Result<int32_t, ArithmeticFault> allocation =
      AllocationPages(static_cast<int32_t>(pages), PageSize);
  if (!allocation.ok()) {
    return allocation.error();
  }
  cell.AllocationPages = allocation.value();
  cell.TotalPages = pages + cell.AllocationPages + kFixedPages + (KeyCount + 1);
  cell.FileSize = cell.TotalPages * PageSize;
  cell.SpareBytes = (usable - cell.RecordsPerPage * cell.SlotSize) / cell.RecordsPerPage;
  return std::nullopt;
}

}  // namespace vandrel
