#include "writers/text_columns.h"

#include <cstddef>
#include <cstdio>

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
  char text[32];
  const int written = std::snprintf(text, sizeof text, "%.1f%%", share);
  return written > 0 && static_cast<std::size_t>(written) < sizeof text
             ? std::string(text, static_cast<std::size_t>(written))
             : std::string("-");
}

}  // namespace vandrel::report
