#pragma once

// The messages with which a table beyond the limits reaches the user. Each names the input at
// fault, as the input window labels it, and the limit it broke.

#include <cstdint>

#include "model/model_error.h"
#include "model/page_arithmetic.h"

namespace vandrel {

ModelError UnreadableNumber(Input input, int keyRow);
ModelError OutOfRange(Input input, int keyRow, double value);
ModelError KeyEntryFault(ArithmeticFault fault, int keyRow, int16_t KeyLength, bool duplicates,
                         int16_t PageSize);
ModelError CellFault(ArithmeticFault fault, int32_t RecordCount, int64_t RecordLength,
                     int16_t PageSize);
ModelError LengthsExhausted();

}  // namespace vandrel
