#pragma once

// What the checks of a classic and of a format's table text share: a number and a field as the
// report writes them, and a comparison of a line's characters that says where they differ.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel::fuzz {

// A number as the report writes it: "-" or a blank, then the digits.
std::string NumberText(int64_t value);

// The last width characters of a long enough run of blanks followed by text.
std::string FieldOf(std::size_t width, const std::string& text);

// A text between quotes, its CR and LF written as "\r" and "\n".
std::string Quoted(std::string_view text);

// Compares the characters at 0-based position start with the expected ones.
std::optional<std::string> Expect(std::string_view line, std::size_t lineNumber, std::size_t start,
                                  const std::string& expected, const char* what);

// Splits a table's text into its lines, each ended by CR LF, and checks their lengths.
std::optional<std::string> SplitLines(std::string_view text,
                                      const std::vector<std::size_t>& lengths,
                                      std::vector<std::string_view>& lines);

}  // namespace vandrel::fuzz
