#pragma once

// The one way every number of a report is written: a field of fixed width.

#include <cstdint>
#include <cstring>

namespace vandrel {

namespace detail {

// "00" to "99", so that a number's digits are written two at a time.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace detail

// Writes a field of width characters at at, which holds blanks already, and returns the end of
// it: the marker, the sign ("-", or a blank for a number of 0 or more), then the digits, right-
// aligned behind the blanks. The field keeps the last width characters of that, so a long number
// loses its leading characters and the field never widens.
inline char* WriteField(char* at, int width, int64_t value, char marker = ' ') {
  char* const end = at + width;
  if (value == 0) {  // most fields of a long report: the cells that do not fit
    end[-1] = '0';
    if (width >= 3 && marker != ' ') {
      end[-3] = marker;
    }
    return end;
  }
  char* p = end;
  // The magnitude in unsigned arithmetic, where that of the most negative number fits.
  uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Two digits at a time while two are left and fit, then the first digit if one is left.
  while (magnitude >= 10 && p - at >= 2) {
    p -= 2;
    std::memcpy(p, detail::kDigitPairs + 2 * (magnitude % 100), 2);
    magnitude /= 100;
  }
  if (magnitude != 0 && p != at) {
    *--p = static_cast<char>('0' + magnitude % 10);
  }
  // Before the digits stand the sign's place and the marker's, both blanks unless set.
  if (p - at >= 1 && value < 0) {
    p[-1] = '-';
  }
  if (p - at >= 2 && marker != ' ') {
    p[-2] = marker;
  }
  return end;
}

}  // namespace vandrel
