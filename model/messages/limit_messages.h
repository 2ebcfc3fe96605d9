#pragma once

// The messages with which a table beyond the limits reaches the user. Each names the input at
// fault as the user gave it (its field in the input window, or its option where the window has
// no field for it), the value the user gave for it as typed, and the limit it broke. The cells
// whose messages work out how far the input may go, and those searches, are limit_search.h's;
// the grouped numbers and the quotes, quoting.h's.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "model/arithmetic/page_arithmetic.h"
#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/messages/limit_search.h"
#include "model/messages/quoting.h"
#include "model/model_error.h"

namespace vandrel {

// A number as a field gave it: the field's text, quoted as typed, and the value the number
// reader read from it (nothing when too large to read).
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
  // For KeyDistinct: most is the most records a file of the format holds, which the record
  // count passes, rather than the record count.
  bool mostRecordsOfAFile = false;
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

ModelError CellFault(ArithmeticFault fault, const FaultyCell& cell);
ModelError LengthsExhausted();

ModelError FileTooLarge(const OversizedFile& file);

}  // namespace vandrel
