#pragma once

// The searches behind the messages of a table beyond the limits: how far the input at fault may
// go, found by running the table's own arithmetic again with other values of that input.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs_record.h"

namespace vandrel {

// The record lengths of a table: its five columns.
inline constexpr int64_t kLengthsPerTable = 5;

// A key's bytes per entry on top of its length.
constexpr int16_t EntryOverhead(bool duplicates) {
  return duplicates ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
}

// The arguments of one cell that could not be computed, with the keys behind its IndexPages, so
// that its message can work out how far the input at fault may go.
struct FaultyCell {
  int32_t RecordCount = 0;
  int16_t PageSize = 0;
  int64_t RecordLength = 0;
  int DuplicateKeyCount = 0;
  int VariableExtra = 0;
  int KeyCount = 0;
  std::array<int16_t, kKeyRows> KeyLength{};  // the first KeyCount rows, as converted
  std::array<bool, kKeyRows> duplicates{};
  std::string_view RecordCountText{};  // the Max Record Count as typed
  int64_t RecordSize = 0;              // the Default Record Size, as converted
  // The distance of the first record length of the cell's table from RecordSize: the report's
  // tables so far hold every length from RecordSize to RecordSize + LengthOffset + 4, and
  // RecordSize moves them all.
  int64_t LengthOffset = 0;
};

// A range of values that leave a cell computable: from least, and up to most when the values
// above it fail again.
struct PassingRange {
  int64_t least = 0;
  std::optional<int64_t> most;
};

// The count farthest from 0, on the side of the cell's RecordCount, from which every count up to
// 0 leaves the cell computable: the largest for a positive count, the lowest for a negative one.
// For a cell whose pages pass what a file can count (fault) in either direction.
int64_t FarthestPassingCount(const FaultyCell& cell, ArithmeticFault fault);

// What brings a cell with a positive count whose pages fall below what a file can count back
// within the limits: a negative record slot or key entry, the one that counts the most pages
// below 0 and that can on its own bring the cell back, the other pages held as they are.
struct NegativeLengthFix {
  int key = -1;          // the key whose length is at fault; -1 for the record length
  int64_t SlotSize = 0;  // the cell's record slot
  // The lengths of the record or of the key that do it: the longest unbroken run of them below
  // 0, without most when it reaches the length of a slot or entry of -1 byte. When no one length
  // does it, the most negative term must at least leave 0: the least length of it that does.
  PassingRange lengths;
};
NegativeLengthFix FixOfTooFewPages(const FaultyCell& cell);

// The Default Record Sizes nearest above the cell's with which every record length of the
// report up to the cell's table leaves a usable record slot and computes at the cell's page
// size: a new report of such a size gets as far; nothing when none up to the most a 16-bit
// size can be does.
std::optional<PassingRange> UsableRecordSizes(const FaultyCell& cell);

// What a file counts that can pass the most its arithmetic can count.
enum class FileCount {
  Pages,  // the classic estimate's data and key pages, whose quadruple is 32-bit
  Bytes,  // a format's file size, 64-bit
};

// A cell whose file passes the most its arithmetic can count.
struct OversizedFile {
  FileCount count = FileCount::Pages;
  int64_t RecordCount = 0;
  int64_t PageSize = 0;
  int64_t RecordLength = 0;
  int KeyCount = 0;
  std::optional<int64_t> largestCount{};  // the largest count with which the table computes
  // For a negative count: the lowest from which every count up to 0 computes.
  std::optional<int64_t> lowestCount{};
  std::string_view RecordCountText{};  // the Max Record Count as typed
};

}  // namespace vandrel
