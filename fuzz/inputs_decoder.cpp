#include "fuzz/inputs_decoder.h"

#include <string_view>

namespace vandrel::fuzz {
namespace {

std::vector<std::string> SplitPieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

std::string DuplicateText(char c) {
  switch (c) {
    case 'Y':
      return "Yes";
    case 'y':
      return "yes";
    case 'E':
      return "YES";
    default:
      return "No";
  }
}

int NextCount(const std::string& text) {
  int count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      break;
    }
    count = count * 10 + (c - '0');
    if (count >= kMaxNexts) {
      return kMaxNexts;
    }
  }
  return count;
}

}  // namespace

FuzzSession DecodeSession(const uint8_t* data, std::size_t size) {
  const std::vector<std::string> pieces =
      SplitPieces(std::string_view(reinterpret_cast<const char*>(data), size));
  auto piece = [&pieces](std::size_t i) -> std::optional<std::string> {
    if (i < pieces.size()) {
      return pieces[i];
    }
    return std::nullopt;
  };
  FuzzSession session;
  InputsRecord& inputs = session.inputs;
  inputs.recordCount = piece(0).value_or("");
  inputs.recordSize = piece(1).value_or("");
  inputs.recordType = piece(2).value_or("Fixed");
  for (int row = 0; row < kKeyRows; ++row) {
    inputs.keys[row].length = piece(3 + row).value_or("");
  }
  const std::string duplicates = piece(3 + kKeyRows).value_or("");
  for (int row = 0; row < kKeyRows; ++row) {
    inputs.keys[row].duplicate =
        static_cast<std::size_t>(row) < duplicates.size() ? DuplicateText(duplicates[row]) : "No";
  }
  session.nexts = NextCount(piece(4 + kKeyRows).value_or(""));
  for (int next = 0; next < session.nexts; ++next) {
    const std::size_t first = 5 + kKeyRows + 3 * static_cast<std::size_t>(next);
    if (first < pieces.size()) {
      session.editsBeforeNext.push_back(TableInputs{piece(first).value_or(""),
                                                    piece(first + 1).value_or(""),
                                                    piece(first + 2).value_or("Fixed")});
    } else {
      session.editsBeforeNext.push_back(std::nullopt);
    }
  }
  return session;
}

}  // namespace vandrel::fuzz
