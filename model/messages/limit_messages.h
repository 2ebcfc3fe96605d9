#pragma once

// The messages with which a table beyond the limits reaches the user. Each names the input at
// fault as the user gave it (its field in the input window, or its option where the window has
// no field for it) and the limit it broke.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/page_arithmetic.h"
#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/model_error.h"

namespace vandrel {

// A whole number as every message writes it, grouped in threes: 1234567 as "1,234,567".
std::string Grouped(int64_t value);

// A number as a field gave it: the field's text, quoted as typed, and the value the number
// reader read from it (nothing when too large to read). A text without a decimal number (empty,
// hexadecimal, no digits) is quoted by its value.
struct FieldNumber {
  std::string_view text;
  std::optional<double> value;
};

// The range an input must lie in.
struct InputRange {
  int64_t least = 0;
  int64_t most = 0;
  bool whole = false;                // only whole numbers, as a format takes them
  std::optional<FileFormat> format;  // the format whose range it is; none for the classic widths
  InputNaming naming = InputNaming::Window;
};

// The range of an integer type: the classic estimate rounds its inputs into it.
template <typename T>
constexpr InputRange WidthRange() {
  return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), false, std::nullopt};
}

// An input outside its range. For KeyDistinct, most is the record count; for
// AlternateCollatingSequences, the number of keys.
ModelError InputOutOfRange(Input input, int keyRow, const FieldNumber& given,
                           const InputRange& range);

// A field of a format whose text is not one number (see ReadEntireNumber), quoted as given.
ModelError NotANumber(Input input, int keyRow, std::string_view text, const InputRange& range);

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
  std::optional<int64_t> largestCount;  // the largest count with which the table computes
};

ModelError FileTooLarge(const OversizedFile& file);

// The oversized file of a format's table of these record lengths, whose cell of RecordLength at
// PageSize leaves 64 bits, with the largest record count that the table's keys allow.
OversizedFile OversizedFormatFile(const FormatInputs& inputs,
                                  std::span<const int64_t> RecordLengths, int64_t RecordLength,
                                  int64_t PageSize);

}  // namespace vandrel
