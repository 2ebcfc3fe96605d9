#include "fuzz/plain_decimal.h"

#include <algorithm>
#include <iterator>

namespace vandrel::fuzz {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads fuzz bytes one at a time; 0 once they are used up.
class ByteSource {
 public:
  ByteSource(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

constexpr char kBlanks[] = {' ', '\t', '\n'};

// Appends c, after a blank when the byte says so and blanks are on.
void PutWithBlanks(std::string& out, char c, uint8_t byte, bool blanks) {
  if (blanks && byte >= 200) {
    out.push_back(kBlanks[byte % 3]);
  }
  out.push_back(c);
}

void PutDigits(std::string& out, ByteSource& bytes, std::size_t count, bool blanks) {
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t byte = bytes.Next();
    PutWithBlanks(out, static_cast<char>('0' + byte % 10), byte, blanks);
  }
}

}  // namespace

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out),
               [](char c) { return !IsBlank(c); });
  return out;
}

bool IsPlainDecimal(std::string_view original) {
  const std::string text = WithoutBlanks(original);
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0) {
      return false;
    }
  }
  return i == n;
}

std::string MakePlainDecimal(const uint8_t* data, std::size_t size) {
  ByteSource bytes(data, size);
  const uint8_t shape = bytes.Next();
  const bool blanks = (shape & 0x40) != 0;
  std::string out;
  if (blanks && (shape & 0x80) != 0) {
    out.push_back(kBlanks[shape % 3]);
  }
  static constexpr char kSigns[] = {0, '+', '-', 0};
  if (const char sign = kSigns[shape & 3]; sign != 0) {
    PutWithBlanks(out, sign, bytes.Next(), blanks);
  }
  // Lengths of the integer part, the fraction and the exponent; the bytes after them supply the
  // digits (0 once the data is used up).
  const uint8_t integerDigits = bytes.Next();
  const uint8_t fractionDigits = bytes.Next();
  const uint8_t exponentDigits = bytes.Next();
  const bool hasFraction = (shape & 4) != 0;
  const bool hasExponent = (shape & 8) != 0;
  PutDigits(out, bytes, hasFraction ? integerDigits % 32 : 1 + integerDigits, blanks);
  if (hasFraction) {
    PutWithBlanks(out, '.', bytes.Next(), blanks);
    // Up to 510 digits after the point; at least one digit in all, so that ".", "+." and "-."
    // do not come up.
    const std::size_t count =
        std::max<std::size_t>(2 * std::size_t{fractionDigits}, integerDigits % 32 == 0);
    PutDigits(out, bytes, count, blanks);
  }
  if (hasExponent) {
    PutWithBlanks(out, (shape & 0x10) != 0 ? 'e' : 'E', bytes.Next(), blanks);
    if ((shape & 0x20) != 0) {
      PutWithBlanks(out, (exponentDigits & 0x80) != 0 ? '-' : '+', bytes.Next(), blanks);
    }
    PutDigits(out, bytes, 1 + exponentDigits % 12, blanks);
  }
  return out;
}

}  // namespace vandrel::fuzz
