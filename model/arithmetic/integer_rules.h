#pragma once

// The integer rules of the size model, in one place:
//  - fields are converted from a read number to the nearest integer, the even one at a tie;
//  - record counts are 32-bit signed, page sizes, record sizes and key lengths 16-bit signed, and
//    the key-page arithmetic that combines the latter runs in 16 bits;
//  - "\" truncates towards zero and "mod" takes the sign of the dividend (C++'s / and % on
//    integers), while "floor" rounds down;
//  - page counts and file sizes are exact 64-bit integers.
// Every operation whose result could leave its width says so by returning nothing.

#include <cstdint>
#include <limits>
#include <optional>

namespace vandrel {

// The nearest integer to value, the even one at a tie (2.5 gives 2, 3.5 gives 4); nothing when
// that integer lies outside the 16- or 32-bit signed range.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// 16-bit signed arithmetic: nothing when the exact result leaves the 16-bit range or the divisor
// is 0. Inline: the key-page and allocation arithmetic of every cell runs through them.
constexpr std::optional<int16_t> Narrow16(int32_t value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(value);
}
constexpr std::optional<int16_t> Add16(int16_t a, int16_t b) {
  return Narrow16(int32_t{a} + int32_t{b});
}
constexpr std::optional<int16_t> Sub16(int16_t a, int16_t b) {
  return Narrow16(int32_t{a} - int32_t{b});
}
constexpr std::optional<int16_t> Mul16(int16_t a, int16_t b) {
  return Narrow16(int32_t{a} * int32_t{b});
}
constexpr std::optional<int16_t> Div16(int16_t a, int16_t b) {
  if (b == 0) {
    return std::nullopt;
  }
  return Narrow16(int32_t{a} / int32_t{b});  // -32768 / -1 leaves the range
}

// 32-bit signed product, nothing on overflow.
constexpr std::optional<int32_t> Mul32(int32_t a, int32_t b) {
  const int64_t product = int64_t{a} * int64_t{b};
  if (product < std::numeric_limits<int32_t>::min() ||
      product > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(product);
}

// 64-bit signed sum and product, nothing on overflow: the arithmetic of the file formats is
// exact in 64 bits and says so when a value would leave them.
constexpr std::optional<int64_t> Add64(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    return std::nullopt;
  }
  return sum;
}
constexpr std::optional<int64_t> Mul64(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    return std::nullopt;
  }
  return product;
}

// a / b rounded up, for a >= 0 and b >= 1: the pages that a count fills, the last one in part.
constexpr int64_t CeilDiv(int64_t a, int64_t b) {
  return a / b + (a % b != 0 ? 1 : 0);
}

// The largest integer not above a / b; b must not be 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace vandrel
