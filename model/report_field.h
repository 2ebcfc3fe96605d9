#pragma once

// The one way every number of a report is written: a field of fixed width.

#include <cstdint>

namespace vandrel {

// Writes a field of width characters at at and returns the end of it: blanks, the marker, the
// sign ("-", or a blank for a number of 0 or more), then the digits; the field keeps the last
// width characters of that, so a long number loses its leading characters and the field never
// widens.
inline char* WriteField(char* at, int width, int64_t value, char marker = ' ') {
  char* const end = at + width;
  char* p = end;
  // The magnitude in unsigned arithmetic, where that of the most negative number fits.
  uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && p != at);
  if (p != at) {
    *--p = value < 0 ? '-' : ' ';
  }
  if (p != at) {
    *--p = marker;
  }
  while (p != at) {
    *--p = ' ';
  }
  return end;
}

}  // namespace vandrel
