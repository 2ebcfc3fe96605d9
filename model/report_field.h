#pragma once

// The one way every number of a report is written: a field of fixed width.

#include <cstdint>

namespace vandrel {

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
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && p != at);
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
