#include "fuzz/table_text.h"

namespace vandrel::fuzz {

std::string NumberText(int64_t value) {
  const uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return (value < 0 ? "-" : " ") + std::to_string(magnitude);
}

std::string FieldOf(std::size_t width, const std::string& text) {
  if (text.size() >= width) {
    return text.substr(text.size() - width);
  }
  return std::string(width - text.size(), ' ') + text;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::optional<std::string> Expect(std::string_view line, std::size_t lineNumber, std::size_t start,
                                  const std::string& expected, const char* what) {
  if (line.substr(start, expected.size()) != expected) {
    return "line " + std::to_string(lineNumber) + ", " + what + " at " + std::to_string(start + 1) +
           ": expected " + Quoted(expected) + ", found " +
           Quoted(line.substr(start, expected.size())) + " in " + Quoted(line);
  }
  return std::nullopt;
}

std::optional<std::string> SplitLines(std::string_view text,
                                      const std::vector<std::size_t>& lengths,
                                      std::vector<std::string_view>& lines) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      return "the table does not end with CR LF";
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (lines.size() != lengths.size()) {
    return "the table has " + std::to_string(lines.size()) + " lines";
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() != lengths[i]) {
      return "line " + std::to_string(i) + " has " + std::to_string(lines[i].size()) +
             " characters: " + Quoted(lines[i]);
    }
    if (lines[i].find_first_of("\r\n") != std::string_view::npos) {
      return "line " + std::to_string(i) + " holds a lone CR or LF: " + Quoted(lines[i]);
    }
  }
  return std::nullopt;
}

}  // namespace vandrel::fuzz
