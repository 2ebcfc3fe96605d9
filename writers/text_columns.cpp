#include "writers/text_columns.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace vandrel::report {

void Right(std::string& line, std::string_view text, int width) {
  const std::size_t field = static_cast<std::size_t>(width);
  if (text.size() < field) {
    line.append(field - text.size(), ' ');
  }
  line += text;
}

void Left(std::string& line, std::string_view text, int width) {
  line += text;
  const std::size_t field = static_cast<std::size_t>(width);
  if (text.size() < field) {
    line.append(field - text.size(), ' ');
  }
}

std::string ShareText(double share) {
  // As printf's "%.1f" writes it in the C locale, whatever the program's locale; a share of more
  // than 30 characters has no such text.
  constexpr std::size_t kMostShareChars = 30;
  std::array<char, kMostShareChars + 1> text{};
  const std::to_chars_result written =
      std::to_chars(text.data(), text.data() + kMostShareChars, share, std::chars_format::fixed, 1);
  if (written.ec != std::errc()) {
    return "-";
  }
  *written.ptr = '%';
  return std::string(text.data(), static_cast<std::size_t>(written.ptr + 1 - text.data()));
}

}  // namespace vandrel::report
