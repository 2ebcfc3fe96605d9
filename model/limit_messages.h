#pragma once

// The messages with which a table beyond the limits reaches the user. Each names the input at
// fault, as the input window labels it, and the limit it broke.

#include <array>
#include <cstdint>
#include <optional>

#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/page_arithmetic.h"

namespace vandrel {

ModelError UnreadableNumber(Input input, int keyRow);
ModelError OutOfRange(Input input, int keyRow, double value);
ModelError KeyEntryFault(ArithmeticFault fault, int keyRow, int16_t KeyLength, bool duplicates,
                         int16_t PageSize);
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
};

ModelError CellFault(ArithmeticFault fault, const FaultyCell& cell);
ModelError LengthsExhausted();

// An input of a file format that is not a whole number from least to most; value is nothing when
// the text is too large to read. For KeyDistinct, most is the record count.
ModelError FormatInputOutOfRange(Input input, int keyRow, const std::optional<double>& value,
                                 int64_t least, int64_t most, FileFormat format);
// A file of a format whose size leaves the 64-bit arithmetic.
ModelError FormatFileTooLarge(int64_t RecordCount, int64_t RecordLength, int64_t PageSize);

}  // namespace vandrel
