#pragma once

// How the table of a file format is written: text and fixed-width number fields, into a buffer
// of fixed capacity that the table's text is assembled in before it is appended to the report.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vandrel {

// A field of fixed width at begin: blanks, the marker when there is one, then the number text
// (a blank or "-", then the digits). The field keeps its last width characters, so a long number
// loses its leading characters and the field never widens. Written from the right.
inline void WriteField(char* begin, int width, int64_t value, char marker = 0) {
  char* p = begin + width;
  uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && p != begin);
  if (p != begin) {
    *--p = value < 0 ? '-' : ' ';
  }
  if (marker != 0 && p != begin) {
    *--p = marker;
  }
  std::memset(begin, ' ', static_cast<std::size_t>(p - begin));
}

template <std::size_t Capacity>
class ReportText {
 public:
  explicit ReportText(bool crlf) : crlf_(crlf) {}

  void Put(std::string_view text) {
    std::memcpy(&text_[size_], text.data(), text.size());
    size_ += text.size();
  }

  void LineEnd() { Put(crlf_ ? "\r\n" : "\n"); }

  // Returns where the field begins, for a caller that marks it further.
  char* Field(int width, int64_t value, char marker = 0) {
    char* const begin = &text_[size_];
    WriteField(begin, width, value, marker);
    size_ += static_cast<std::size_t>(width);
    return begin;
  }

  std::size_t size() const { return size_; }
  const char* data() const { return text_.data(); }

 private:
  std::array<char, Capacity> text_{};
  std::size_t size_ = 0;
  bool crlf_;
};

}  // namespace vandrel
