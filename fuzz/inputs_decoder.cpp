#include "fuzz/inputs_decoder.h"

#include <algorithm>
#include <cstddef>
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

DuplicateKind DuplicateOf(char c) {
  switch (c) {
    case 'Y':
      return DuplicateKind::Linked;
    case 'R':
      return DuplicateKind::Repeating;
    default:
      return DuplicateKind::None;
  }
}

RecordType RecordTypeOf(const std::optional<std::string>& text) {
  return !text || *text == "Fixed" ? RecordType::Fixed : RecordType::Variable;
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

constexpr char kFormatSession = '@';
// The pieces of a format session before those of the classic layout.
constexpr std::size_t kFormatPieces = 4 + kKeyRows;

FileFormat FormatOf(std::string_view name) {
  if (name.empty()) {
    return FileFormat::Classic;
  }
  if (const std::optional<FileFormat> named = FileFormatNamed(name)) {
    return *named;
  }
  constexpr int kFormats = static_cast<int>(FileFormat::Format95) + 1;
  return static_cast<FileFormat>(static_cast<unsigned char>(name[0]) % kFormats);
}

// The inputs that only a format reads, from the first pieces of a format session.
void DecodeFormatInputs(const std::vector<std::string>& pieces, InputsRecord& inputs) {
  auto piece = [&pieces](std::size_t i) { return i < pieces.size() ? pieces[i] : std::string(); };
  inputs.fileFormat = FormatOf(std::string_view(piece(0)).substr(1));
  const std::string flags = piece(1);
  inputs.systemData = flags.find('S') != std::string::npos;
  inputs.blankTruncation = flags.find('B') != std::string::npos;
  inputs.variableTailAllocationTables = flags.find('V') != std::string::npos;
  inputs.referentialIntegrity = flags.find('I') != std::string::npos;
  inputs.reservedDuplicatePointers = piece(2);
  inputs.alternateCollatingSequences = piece(3);
  for (int row = 0; row < kKeyRows; ++row) {
    inputs.keyDistinct[row] = piece(4 + static_cast<std::size_t>(row));
  }
}

}  // namespace

FuzzSession DecodeSession(const uint8_t* data, std::size_t size) {
  const std::vector<std::string> all =
      SplitPieces(std::string_view(reinterpret_cast<const char*>(data), size));
  FuzzSession session;
  InputsRecord& inputs = session.inputs;
  const bool format = size > 0 && data[0] == kFormatSession;
  if (format) {
    DecodeFormatInputs(all, inputs);
  }
  const std::size_t skipped = format ? std::min(kFormatPieces, all.size()) : 0;
  // The pieces of the classic layout.
  const std::vector<std::string> pieces(all.begin() + static_cast<std::ptrdiff_t>(skipped),
                                        all.end());
  auto piece = [&pieces](std::size_t i) -> std::optional<std::string> {
    if (i < pieces.size()) {
      return pieces[i];
    }
    return std::nullopt;
  };
  inputs.recordCount = piece(0).value_or("");
  inputs.recordSize = piece(1).value_or("");
  inputs.recordType = RecordTypeOf(piece(2));
  for (int row = 0; row < kKeyRows; ++row) {
    inputs.keys[row].length = piece(3 + row).value_or("");
  }
  const std::string duplicates = piece(3 + kKeyRows).value_or("");
  for (int row = 0; row < kKeyRows; ++row) {
    inputs.keys[row].duplicate = static_cast<std::size_t>(row) < duplicates.size()
                                     ? DuplicateOf(duplicates[row])
                                     : DuplicateKind::None;
  }
  session.nexts = NextCount(piece(4 + kKeyRows).value_or(""));
  for (int next = 0; next < session.nexts; ++next) {
    const std::size_t first = 5 + kKeyRows + 3 * static_cast<std::size_t>(next);
    if (first < pieces.size()) {
      session.editsBeforeNext.push_back(TableEdit{piece(first).value_or(""),
                                                  piece(first + 1).value_or(""),
                                                  RecordTypeOf(piece(first + 2))});
    } else {
      session.editsBeforeNext.push_back(std::nullopt);
    }
  }
  return session;
}

}  // namespace vandrel::fuzz
