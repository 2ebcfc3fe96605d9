#pragma once

// The cells of the classic estimate: its key rows as captured when a report opens, and the 40
// cells of one table, computed with the checked 16- and 32-bit arithmetic of page_arithmetic.h
// from the three table inputs read anew for every table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/table/size_table.h"

namespace vandrel {

inline constexpr int kPageSizes = 8;  // rows: 512 x 1 to 512 x 8

constexpr int16_t PageSizeOfRow(int row) {
  return static_cast<int16_t>(512 * (row + 1));
}

// The key rows as captured when the report opened.
struct CapturedKeys {
  // Each row's length read as a number, fraction kept; nothing when it is too large to read.
  std::array<std::optional<double>, kKeyRows> KeyLength{};
  std::array<int16_t, kKeyRows> KeyDuplicates{};  // 1 when the row's Duplicate text is "Yes"
  int KeyCount = 0;           // rows whose length is not 0; the first KeyCount rows are the keys
  int DuplicateKeyCount = 0;  // rows marked "Yes", whatever their length
  // Each key's entries per key page at every page size, which do not depend on the record count;
  // or why the key has none at some page size, and the first such page size. Nothing for a length
  // that lies beyond 16 bits.
  std::array<std::array<int16_t, kPageSizes>, kKeyRows> entriesPerPage{};
  std::array<std::optional<ArithmeticFault>, kKeyRows> entryFault{};
  std::array<int16_t, kKeyRows> entryFaultPageSize{};
  std::array<bool, kKeyRows> entriesKnown{};  // the length reads and every page size has entries
  // The Length text of a row whose length lies beyond 16 bits, as its message quotes it.
  std::array<std::string, kKeyRows> lengthText{};
};

CapturedKeys CaptureClassicKeys(const InputsRecord& inputs);

// Reads Record_Count, Record_Size and Record_Type, adds up the key pages of every page size and
// computes the cells of the table whose first record length is Record_Size + LengthOffset; or
// says which input lies beyond the limits. Fills everything of table but its best cells.
Status ComputeClassicCells(const CapturedKeys& keys, const InputsRecord& inputs,
                           int64_t LengthOffset, SizeTable& table);

}  // namespace vandrel
