// Key pages, allocation pages and the size cell of one page size and one record length.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <variant>

#include "model/arithmetic/page_arithmetic.h"

namespace vandrel {

// Printers for failure messages; found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const SizeCell& cell) {
  return out << "{fits " << cell.fits << ", SlotSize " << cell.SlotSize << ", RecordsPerPage "
             << cell.RecordsPerPage << ", DataPages " << cell.DataPages << ", AllocationPages "
             << cell.AllocationPages << ", TotalPages " << cell.TotalPages << ", FileSize "
             << cell.FileSize << ", SpareBytes " << cell.SpareBytes << "}";
}

std::ostream& operator<<(std::ostream& out, ArithmeticFault fault) {
  switch (fault) {
    case ArithmeticFault::KeyEntryOutOfRange:
      return out << "KeyEntryOutOfRange";
    case ArithmeticFault::KeyEntryZero:
      return out << "KeyEntryZero";
    case ArithmeticFault::NoKeyEntryFits:
      return out << "NoKeyEntryFits";
    case ArithmeticFault::AllocationDivisor:
      return out << "AllocationDivisor";
    case ArithmeticFault::EmptyRecordSlot:
      return out << "EmptyRecordSlot";
    case ArithmeticFault::TooManyPages:
      return out << "TooManyPages";
    case ArithmeticFault::TooFewPages:
      return out << "TooFewPages";
  }
  return out << "fault " << static_cast<int>(fault);
}

namespace {

// The expected outcome of an operation: a value or the fault that stops it.
template <typename T>
using Outcome = std::variant<T, ArithmeticFault>;

template <typename T>
void ExpectOutcome(const Result<T, ArithmeticFault>& result, const Outcome<T>& expected) {
  if (std::holds_alternative<ArithmeticFault>(expected)) {
    ASSERT_FALSE(result.ok()) << "expected a fault, got " << result.value();
    EXPECT_EQ(result.error(), std::get<ArithmeticFault>(expected));
  } else {
    ASSERT_TRUE(result.ok()) << "fault " << result.error();
    EXPECT_EQ(result.value(), std::get<T>(expected));
  }
}

// Twice the key pages of one key at one page size, as a table counts them: its entries per key
// page, then the pages of RecordCount entries.
Result<int64_t, ArithmeticFault> KeyPages(int32_t RecordCount, int16_t PageSize, int16_t KeyLength,
                                          int16_t entryOverhead) {
  const Result<int16_t, ArithmeticFault> entries =
      EntriesPerPage(PageSize, KeyLength, entryOverhead);
  if (!entries.ok()) {
    return entries.error();
  }
  return KeyPagesFor(RecordCount, entries.value());
}

struct KeyPagesCase {
  int32_t RecordCount;
  int16_t PageSize;
  int16_t KeyLength;
  Outcome<int64_t> expected;
};

std::ostream& operator<<(std::ostream& out, const KeyPagesCase& c) {
  return out << "(" << c.RecordCount << ", " << c.PageSize << ", " << c.KeyLength << ")";
}

class UniqueKeyPagesTest : public ::testing::TestWithParam<KeyPagesCase> {};

TEST_P(UniqueKeyPagesTest, CountsPagesOfAKeyWithoutDuplicates) {
  const KeyPagesCase& c = GetParam();
  ExpectOutcome(KeyPages(c.RecordCount, c.PageSize, c.KeyLength, kUniqueEntryOverhead), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UniqueKeyPagesTest,
    ::testing::Values(
        // 27 entries of a 10-byte key fit in a 512-byte page, 226 in a 4096-byte page.
        KeyPagesCase{1000, 512, 10, 76}, KeyPagesCase{270, 512, 10, 20},
        KeyPagesCase{271, 512, 10, 22}, KeyPagesCase{1, 512, 10, 2}, KeyPagesCase{0, 512, 10, 0},
        KeyPagesCase{1000, 4096, 10, 10}, KeyPagesCase{1000, 512, 0, 34},
        // One entry per page at the longest key; one byte more and none fits.
        KeyPagesCase{1000, 512, 492, 2000}, KeyPagesCase{1000, 4096, 4076, 2000},
        KeyPagesCase{1000, 512, 493, ArithmeticFault::NoKeyEntryFits},
        KeyPagesCase{1000, 4096, 4077, ArithmeticFault::NoKeyEntryFits},
        // Negative record counts: floor of the quotient, remainder with the dividend's sign.
        KeyPagesCase{-1000, 512, 10, -74}, KeyPagesCase{-270, 512, 10, -20},
        KeyPagesCase{-1, 512, 10, 0},
        // Negative key lengths give negative entries per page and still compute.
        KeyPagesCase{1000, 512, -9, -4}, KeyPagesCase{1000, 512, -11, -12},
        KeyPagesCase{1000, 512, -508, -2000},
        KeyPagesCase{1000, 512, -600, ArithmeticFault::NoKeyEntryFits},
        KeyPagesCase{1000, 512, -32768, ArithmeticFault::NoKeyEntryFits},
        // A key entry of 0 bytes divides by zero; one past 16 bits overflows.
        KeyPagesCase{1000, 512, -8, ArithmeticFault::KeyEntryZero},
        KeyPagesCase{1000, 512, 32767, ArithmeticFault::KeyEntryOutOfRange},
        KeyPagesCase{1000, 512, 32760, ArithmeticFault::KeyEntryOutOfRange},
        KeyPagesCase{1000, 512, 32759, ArithmeticFault::NoKeyEntryFits},
        // The whole 32-bit range of record counts, with results beyond 32 bits.
        KeyPagesCase{2147483647, 512, 10, 159072864},
        KeyPagesCase{2147483647, 512, 492, 4294967294},
        KeyPagesCase{INT32_MIN, 512, -508, 4294967296}));

class DuplicateKeyPagesTest : public ::testing::TestWithParam<KeyPagesCase> {};

TEST_P(DuplicateKeyPagesTest, CountsPagesOfAKeyWithDuplicates) {
  const KeyPagesCase& c = GetParam();
  ExpectOutcome(KeyPages(c.RecordCount, c.PageSize, c.KeyLength, kDuplicateEntryOverhead),
                c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateKeyPagesTest,
    ::testing::Values(
        // 22 entries of a 10-byte key fit in a 512-byte page, 185 in a 4096-byte page.
        KeyPagesCase{1000, 512, 10, 92}, KeyPagesCase{1000, 4096, 10, 12},
        KeyPagesCase{0, 512, 10, 0}, KeyPagesCase{-1000, 512, 10, -90},
        KeyPagesCase{1000, 512, 488, 2000},
        KeyPagesCase{1000, 512, 489, ArithmeticFault::NoKeyEntryFits},
        // -8 is a 4-byte entry here, while -12 is the entry of 0 bytes.
        KeyPagesCase{1000, 512, -8, 16},
        KeyPagesCase{1000, 512, -12, ArithmeticFault::KeyEntryZero},
        KeyPagesCase{1000, 512, 32755, ArithmeticFault::NoKeyEntryFits},
        KeyPagesCase{1000, 512, 32756, ArithmeticFault::KeyEntryOutOfRange},
        KeyPagesCase{1000, 512, 32767, ArithmeticFault::KeyEntryOutOfRange}));

struct AllocationCase {
  int32_t TotalPages;
  int16_t PageSize;
  Outcome<int32_t> expected;
};

std::ostream& operator<<(std::ostream& out, const AllocationCase& c) {
  return out << "(" << c.TotalPages << ", " << c.PageSize << ")";
}

class AllocationPagesTest : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationPagesTest, CountsAllocationPagesNeverBelowTwo) {
  const AllocationCase& c = GetParam();
  ExpectOutcome(AllocationPages(c.TotalPages, c.PageSize), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllocationPagesTest,
    ::testing::Values(
        AllocationCase{0, 512, 2}, AllocationCase{1, 512, 2}, AllocationCase{252, 512, 2},
        AllocationCase{504, 512, 2}, AllocationCase{505, 512, 3}, AllocationCase{4089, 4096, 3},
        AllocationCase{1000000, 512, 3969}, AllocationCase{-1000, 512, 2},
        // The last page counts whose quadruple fits in 32 bits, and the first that do not.
        AllocationCase{536870911, 512, 2130441}, AllocationCase{536870911, 4096, 262658},
        AllocationCase{-536870912, 512, 2},
        AllocationCase{536870912, 512, ArithmeticFault::TooManyPages},
        AllocationCase{-536870913, 512, ArithmeticFault::TooFewPages},
        // Page sizes no table uses: a divisor of 0 and one past 16 bits.
        AllocationCase{100, 8, ArithmeticFault::AllocationDivisor},
        AllocationCase{100, 16392, ArithmeticFault::AllocationDivisor}));

struct CellArguments {
  int32_t RecordCount;
  int16_t PageSize;
  int64_t RecordLength;
  int DuplicateKeyCount;
  int VariableExtra;
  int KeyCount;
  int64_t IndexPages;
};

struct CellCase {
  CellArguments in;
  Outcome<SizeCell> expected;
};

std::ostream& operator<<(std::ostream& out, const CellCase& c) {
  return out << "(" << c.in.RecordCount << ", " << c.in.PageSize << ", " << c.in.RecordLength
             << ", " << c.in.DuplicateKeyCount << ", " << c.in.VariableExtra << ", "
             << c.in.KeyCount << ", " << c.in.IndexPages << ")";
}

// A cell that fits, its fields in declaration order.
SizeCell Fits(int64_t SlotSize, int64_t RecordsPerPage, int64_t DataPages, int64_t AllocationPages,
              int64_t TotalPages, int64_t FileSize, int64_t SpareBytes) {
  return {true,       SlotSize, RecordsPerPage, DataPages, AllocationPages,
          TotalPages, FileSize, SpareBytes};
}

const SizeCell kDoesNotFit{};

class ComputeSizeCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ComputeSizeCellTest, ComputesTheCell) {
  const CellCase& c = GetParam();
  const CellArguments& a = c.in;
  // The cell is filled in place: whatever it held before must not show through.
  SizeCell cell = Fits(1, 2, 3, 4, 5, 6, 7);
  const std::optional<ArithmeticFault> fault =
      ComputeSizeCell({a.RecordCount, a.VariableExtra, a.KeyCount, a.DuplicateKeyCount},
                      {a.PageSize, a.IndexPages}, a.RecordLength, cell);
  if (std::holds_alternative<ArithmeticFault>(c.expected)) {
    ASSERT_TRUE(fault.has_value()) << "expected a fault, got " << cell;
    EXPECT_EQ(*fault, std::get<ArithmeticFault>(c.expected));
  } else {
    ASSERT_FALSE(fault.has_value()) << "fault " << *fault;
    EXPECT_EQ(cell, std::get<SizeCell>(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComputeSizeCellTest,
    ::testing::Values(
        CellCase{{1000, 512, 100, 0, 0, 1, 76}, Fits(102, 4, 250, 2, 332, 169984, 24)},
        CellCase{{1000, 1536, 100, 0, 0, 1, 24}, Fits(102, 15, 67, 2, 97, 148992, 0)},
        CellCase{{0, 512, 100, 0, 0, 0, 0}, Fits(102, 4, 0, 2, 5, 2560, 24)},
        CellCase{{1000, 512, 100, 1, 0, 0, 0}, Fits(110, 4, 250, 2, 255, 130560, 16)},
        CellCase{{1000, 512, 100, 1, 4, 1, 92}, Fits(114, 4, 250, 2, 348, 178176, 12)}));

// The last record length that fits at 512 and the first that does not, with and without the
// extras per slot; a length of 0 never fits.
INSTANTIATE_TEST_SUITE_P(
    FitBoundary, ComputeSizeCellTest,
    ::testing::Values(
        CellCase{{1000, 512, 504, 0, 0, 0, 0}, Fits(506, 1, 1000, 4, 1007, 515584, 0)},
        CellCase{{1000, 512, 505, 0, 0, 0, 0}, kDoesNotFit},
        CellCase{{1000, 512, 500, 0, 4, 0, 0}, Fits(506, 1, 1000, 4, 1007, 515584, 0)},
        CellCase{{1000, 512, 501, 0, 4, 0, 0}, kDoesNotFit},
        CellCase{{1000, 512, 496, 1, 0, 0, 0}, Fits(506, 1, 1000, 4, 1007, 515584, 0)},
        CellCase{{1000, 512, 497, 1, 0, 0, 0}, kDoesNotFit},
        CellCase{{1000, 512, 0, 0, 0, 1, 76}, kDoesNotFit},
        CellCase{{1000, 4096, 0, 0, 0, 0, 0}, kDoesNotFit},
        CellCase{{-5, 1024, 0, 3, 4, 2, -9}, kDoesNotFit},
        CellCase{{1000, 512, INT64_MAX, 0, 0, 0, 0}, kDoesNotFit}));

// Negative record counts and record lengths run through the same formulas.
INSTANTIATE_TEST_SUITE_P(
    NegativeInputs, ComputeSizeCellTest,
    ::testing::Values(
        CellCase{{-1000, 512, 100, 0, 0, 1, -74}, Fits(102, 4, -250, 2, -318, -162816, 24)},
        CellCase{{-1001, 512, 100, 0, 0, 0, 0}, Fits(102, 4, -249, 2, -244, -124928, 24)},
        CellCase{{1000, 512, -1, 0, 0, 0, 0}, Fits(1, 506, 2, 2, 7, 3584, 0)},
        CellCase{{1000, 512, -3, 0, 0, 0, 0}, Fits(-1, -506, 0, 2, 5, 2560, 0)},
        CellCase{{1000, 512, -4, 0, 0, 0, 0}, Fits(-2, -253, -2, 2, 3, 1536, 0)},
        CellCase{{1000, 512, -5, 0, 0, 0, 0}, Fits(-3, -168, -4, 2, 1, 512, 0)},
        CellCase{{1000, 512, -508, 0, 0, 0, 0}, Fits(-506, -1, -1000, 2, -995, -509440, 0)},
        CellCase{{0, 512, -505, 0, 0, 0, 0}, Fits(-503, -1, 0, 2, 5, 2560, -3)}));

// A slot of 0 bytes, or one too large (in magnitude) for a single slot per page.
INSTANTIATE_TEST_SUITE_P(
    EmptyRecordSlot, ComputeSizeCellTest,
    ::testing::Values(CellCase{{1000, 512, -2, 0, 0, 0, 0}, ArithmeticFault::EmptyRecordSlot},
                      CellCase{{1000, 512, -6, 0, 4, 0, 0}, ArithmeticFault::EmptyRecordSlot},
                      CellCase{{1000, 512, -10, 1, 0, 0, 0}, ArithmeticFault::EmptyRecordSlot},
                      CellCase{{1000, 512, -509, 0, 0, 0, 0}, ArithmeticFault::EmptyRecordSlot},
                      CellCase{{1000, 512, -600, 0, 0, 0, 0}, ArithmeticFault::EmptyRecordSlot},
                      CellCase{{1000, 512, INT64_MIN, 0, 0, 0, 0},
                               ArithmeticFault::EmptyRecordSlot}));

// At most 536,870,911 data and key pages, on either side of 0.
INSTANTIATE_TEST_SUITE_P(
    PageLimit, ComputeSizeCellTest,
    ::testing::Values(CellCase{{536870911, 512, 504, 0, 0, 0, 0},
                               Fits(506, 1, 536870911, 2130441, 539001355, 275968693760, 0)},
                      CellCase{{536870911, 4096, 4088, 0, 0, 0, 0},
                               Fits(4090, 1, 536870911, 262658, 537133572, 2200099110912, 0)},
                      CellCase{{-536870912, 512, 504, 0, 0, 0, 0},
                               Fits(506, 1, -536870912, 2, -536870907, -274877904384, 0)},
                      CellCase{{536870912, 512, 504, 0, 0, 0, 0}, ArithmeticFault::TooManyPages},
                      CellCase{{536870900, 512, 504, 0, 0, 1, 12}, ArithmeticFault::TooManyPages},
                      CellCase{{-536870913, 512, 504, 0, 0, 0, 0}, ArithmeticFault::TooFewPages},
                      CellCase{{2147483647, 4096, 4088, 0, 0, 0, 0},
                               ArithmeticFault::TooManyPages}));

// A page size without an allocation divisor (8 bytes) meets its faults in the order of the
// arithmetic: a page count beyond 32 bits first, then the divisor, whatever the quadruple; and
// the quadruple of the page count leaves 32 bits just beyond 536,870,911 pages on either side.
INSTANTIATE_TEST_SUITE_P(
    FaultOrder, ComputeSizeCellTest,
    ::testing::Values(CellCase{{1000, 8, -1, 0, 0, 0, 0}, ArithmeticFault::AllocationDivisor},
                      CellCase{{2147483647, 8, -1, 0, 0, 0, 0}, ArithmeticFault::AllocationDivisor},
                      CellCase{{1000, 8, -1, 0, 0, 0, 3000000000}, ArithmeticFault::TooManyPages},
                      CellCase{{1000, 8, -1, 0, 0, 0, -3000000000}, ArithmeticFault::TooFewPages},
                      CellCase{{1000, 512, 100, 0, 0, 0, 536870700}, ArithmeticFault::TooManyPages},
                      CellCase{{1000, 512, 100, 0, 0, 0, -536871200}, ArithmeticFault::TooFewPages},
                      CellCase{{-2147483648, 512, -300, 0, 0, 0, 0},
                               ArithmeticFault::TooManyPages}));

}  // namespace
}  // namespace vandrel
