#pragma once

// The characters of a report's table, written one after another into a buffer of blanks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/text/report_field.h"

namespace vandrel {

enum class LineEnd { CrLf, Lf };

// Writes a table's characters one after another from the start of a buffer that WriteTableText
// has checked to be large enough and filled with blanks, so that only what is not a blank is
// written.
class TextOut {
 public:
  TextOut(char* at, LineEnd lineEnd) : at_(at), crlf_(lineEnd == LineEnd::CrLf) {}

  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // The text holds blanks already: they are passed over.
  void Blanks(int count) { at_ += count; }
  void EndLine() {
    if (crlf_) {
      *at_++ = '\r';
    }
    *at_++ = '\n';
  }

  void Field(int width, int64_t value, char marker = ' ') {
    at_ = WriteField(at_, width, value, marker);
  }
  // A field with nothing to show: "-", right-aligned.
  void None(int width) {
    at_ += width;
    at_[-1] = '-';
  }
  // A count of 0 or more in a field, its digits grouped in threes ("2,411,172,603"), right-
  // aligned; a count too long for the field keeps its last characters. Written in place, as
  // every table's "Most" line is.
  void GroupedField(int width, int64_t count) {
    char* const start = at_;
    char* p = at_ + width;
    uint64_t rest = static_cast<uint64_t>(count);
    for (int digits = 0; p != start;) {
      *--p = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (rest == 0) {
        break;
      }
      if (++digits % 3 == 0 && p != start) {
        *--p = ',';
      }
    }
    at_ += width;
  }
  // A text right-aligned in a field; a text too long for it keeps its last characters.
  void Text(int width, std::string_view text) {
    const std::size_t shown = std::min(text.size(), static_cast<std::size_t>(width));
    at_ += width;
    std::memcpy(at_ - shown, text.data() + text.size() - shown, shown);
  }

  char* at() const { return at_; }

 private:
  char* at_;
  bool crlf_;
};

}  // namespace vandrel
