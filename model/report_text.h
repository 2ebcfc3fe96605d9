#pragma once

// The one way the report's characters are written: text and fixed-width number fields, composed
// in registers and stored through a cursor, for the classic table and for a file format's.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/report_writer.h"

namespace vandrel {

// Writes a layout's characters one after another, unchecked: the caller's count of the layout
// bounds them. The cursor is passed along by value, so that it stays in a register while characters
// are stored through it.
class TextOut {
 public:
  using Cursor = char*;

  explicit TextOut(LineEnd lineEnd) : crlf_(lineEnd == LineEnd::CrLf) {}

  template <std::size_t N>
  Cursor Put(Cursor at, const char (&text)[N]) const {
    std::memcpy(at, text, N - 1);
    return at + (N - 1);
  }
  Cursor Put(Cursor at, std::string_view text) const {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
  }

  Cursor EndLine(Cursor at) const {
    if (crlf_) {
      *at++ = '\r';
    }
    *at++ = '\n';
    return at;
  }

  // A field of Width characters: blanks, the marker, then the number text (a blank or "-",
  // then the digits); the field keeps the last Width characters, so a long number loses its
  // leading characters and the field never widens. Each field is stored in a few whole words; the
  // numbers of a table are nearly all below 10^8 and not negative, and take the short way.
  template <int Width>
  [[gnu::always_inline]] Cursor Field(Cursor at, int64_t value, char marker = ' ') const {
    static_assert(Width > 0 && Width <= 16);
    if constexpr (Width <= 8) {
      if (static_cast<uint64_t>(value) < kFourDigitsEnd) {
        return DigitField<Width, 4>(at, FourDigits(static_cast<uint32_t>(value)), marker);
      }
    }
    const auto number = static_cast<uint64_t>(value);
    if (number < kEightDigitsEnd) {
      return DigitField<Width, 8>(at, EightDigits(number), marker);
    }
    if (number < kEightDigitsEnd * kEightDigitsEnd) {
      const uint64_t last = EightDigits(number % kEightDigitsEnd) | kZeroWord;
      if constexpr (Width > 8) {
        // The leading digits as a field of their own, four of them for a number of up to twelve
        // digits (a file below a terabyte), then the last eight over the end of that field.
        const uint64_t leading = number / kEightDigitsEnd;
        if (leading < kFourDigitsEnd) {
          DigitField<Width - 8, 4>(at, FourDigits(static_cast<uint32_t>(leading)), marker);
        } else {
          DigitField<Width - 8, 8>(at, EightDigits(leading), marker);
        }
        StoreBytes<8>(at + (Width - 8), last);
      } else {
        StoreBytes<Width>(at, last >> (8 * (8 - Width)));
      }
      return at + Width;
    }
    return SignedField<Width>(at, value, marker);
  }

 protected:
  static constexpr uint64_t kBlankWord = 0x2020202020202020;  // eight blanks
  static constexpr uint64_t kZeroWord = 0x3030303030303030;   // eight "0"
  static constexpr uint64_t kEightDigitsEnd = 100000000;
  static constexpr uint64_t kFourDigitsEnd = 10000;

  // The field of a number of Count digits or fewer (4 or 8), not negative, from the digits as
  // FourDigits or EightDigits give them.
  template <int Width, int Count>
  [[gnu::always_inline]] static Cursor DigitField(Cursor at, uint64_t digits, char marker) {
    // The lowest set bit lies in the first digit that is not 0; the last digit counts as such,
    // so that the 0 of a number 0 shows.
    const uint64_t first = digits | (uint64_t{1} << (8 * (Count - 1)));
    // Every bit below that bit turns the bytes of the zeros before the first digit from "0" to a
    // blank, 0x10 less; the digits themselves, 9 at most, have no bit from 0x10 up to take off.
    const uint64_t text = (digits | kZeroWord) - (((first & (0 - first)) - 1) & 0x1010101010101010);
    if constexpr (Width >= Count) {
      // The blanks ahead, then the digits over the end of them; the blanks stay in the field.
      if constexpr (Width >= 8 && Width > Count) {
        StoreBytes<8>(at, kBlankWord);
      } else if constexpr (Width > Count) {
        StoreBytes<Width - Count>(at, kBlankWord);
      }
      StoreBytes<Count>(at + (Width - Count), text);
    } else {
      StoreBytes<Width>(at, text >> (8 * (Count - Width)));  // the last Width characters
    }
    // The marker stands two places before the first digit, the sign's place between them; of a
    // field too narrow for it, nothing shows.
    if (marker != ' ') {
      const int position = Width - Count - 2 + std::countr_zero(first) / 8;
      if (position >= 0) {
        at[position] = marker;
      }
    }
    return at + Width;
  }

  // A field of a negative number or one of seventeen digits or more.
  template <int Width>
  static Cursor SignedField(Cursor at, int64_t value, char marker) {
    const uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // The marker and the sign, as changes to the two blanks where they stand.
    const uint64_t markerAndSign =
        (static_cast<uint64_t>(static_cast<unsigned char>(marker)) ^ ' ') |
        (static_cast<uint64_t>(value < 0 ? '-' ^ ' ' : 0) << 8);
    uint64_t before = kBlankWord;
    uint64_t text = 0;
    if (magnitude < kEightDigitsEnd) {
      text = NumberText(magnitude, markerAndSign, before);
    } else if (magnitude / kEightDigitsEnd < kEightDigitsEnd) {
      text = EightDigits(magnitude % kEightDigitsEnd) | kZeroWord;
      uint64_t beyond = kBlankWord;  // where a marker would stand that no field shows
      before = NumberText(magnitude / kEightDigitsEnd, markerAndSign, beyond);
    } else {
      return LongField<Width>(at, magnitude, value < 0 ? '-' : ' ', marker);
    }
    if constexpr (Width <= 8) {
      StoreBytes<Width>(at, text >> (8 * (8 - Width)));
    } else {
      StoreBytes<Width - 8>(at, before >> (8 * (16 - Width)));
      StoreBytes<8>(at + (Width - 8), text);
    }
    return at + Width;
  }

  // The number (below 10^8) as eight characters: blanks, then its digits, with the marker and the
  // sign put in right before the first digit; of a number of seven or eight digits they go to
  // the end of before. A number of one digit, such as the 0 of every cell that does not fit,
  // needs no work on the others.
  static uint64_t NumberText(uint64_t number, uint64_t markerAndSign, uint64_t& before) {
    int leading = 7;
    uint64_t text = (kBlankWord >> 8) | ((kZeroWord | number) << 56);
    if (number >= 10) {
      const uint64_t digits = EightDigits(number);
      leading = std::countr_zero(digits) / 8;
      const uint64_t blanks = (uint64_t{1} << (8 * leading)) - 1;
      text = ((digits | kZeroWord) & ~blanks) | (kBlankWord & blanks);
    }
    if (leading >= 2) {
      text ^= markerAndSign << (8 * (leading - 2));
    } else {
      text ^= markerAndSign >> (8 * (2 - leading));
      before ^= markerAndSign << (8 * (6 + leading));
    }
    return text;
  }

  // The eight decimal digits of value (below 10^8), each as its number 0 to 9, the most
  // significant in the lowest byte: all digits at once, four in each half of the word, then two
  // in each quarter, then one in each byte.
  [[gnu::always_inline]] static constexpr uint64_t EightDigits(uint64_t value) {
    uint64_t v = (value / 10000) | ((value % 10000) << 32);
    const uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007F;
    v = hundreds | ((v - hundreds * 100) << 16);
    const uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000F;
    return tens | ((v - tens * 10) << 8);
  }

  // The four decimal digits of value (below 10^4) in the same way, in 32 bits.
  [[gnu::always_inline]] static constexpr uint32_t FourDigits(uint32_t value) {
    const uint32_t v = (value / 100) | ((value % 100) << 16);
    const uint32_t tens = ((v * 103) >> 10) & 0x000F000F;
    return tens | ((v - tens * 10) << 8);
  }

  // Stores the N lowest bytes of word at at, the lowest first: in pieces of 4, 2 and 1 bytes
  // taken straight from the register.
  template <int N>
  static void StoreBytes(char* at, uint64_t word) {
    static_assert(N >= 0 && N <= 8);
    if constexpr (std::endian::native != std::endian::little) {
      for (int k = 0; k < N; ++k) {
        at[k] = static_cast<char>(word >> (8 * k));
      }
    } else if constexpr (N == 8) {
      std::memcpy(at, &word, 8);
    } else if constexpr (N >= 4) {
      const auto piece = static_cast<uint32_t>(word);
      std::memcpy(at, &piece, 4);
      StoreBytes<N - 4>(at + 4, word >> 32);
    } else if constexpr (N >= 2) {
      const auto piece = static_cast<uint16_t>(word);
      std::memcpy(at, &piece, 2);
      StoreBytes<N - 2>(at + 2, word >> 16);
    } else if constexpr (N == 1) {
      *at = static_cast<char>(word);
    }
  }

  // A field of a number of seventeen digits or more, digit by digit from the right.
  template <int Width>
  static Cursor LongField(Cursor at, uint64_t magnitude, char sign, char marker) {
    char* p = at + Width;
    do {
      *--p = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0 && p != at);
    if (p != at) {
      *--p = sign;
    }
    if (p != at) {
      *--p = marker;
    }
    while (p != at) {
      *--p = ' ';
    }
    return at + Width;
  }

  bool crlf_;
};

}  // namespace vandrel
