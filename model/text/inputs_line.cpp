#include "model/text/inputs_line.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "model/file_format.h"
#include "model/messages/quoting.h"

namespace vandrel {
namespace {

// The line in pieces: groups of inputs after "; ", the pieces of a group after ", ".
class InputsPieces {
 public:
  explicit InputsPieces(std::string head) { Add(std::move(head)); }

  void Group(std::string piece) {
    if (groups_++ > 0) {
      pieces_[count_ - 1] += ';';
    }
    Add(std::move(piece));
  }
  void Item(std::string piece) {
    pieces_[count_ - 1] += ',';
    Add(std::move(piece));
  }

  std::size_t count() const { return count_; }
  const std::string& operator[](std::size_t i) const { return pieces_[i]; }

 private:
  void Add(std::string piece) {
    if (count_ < pieces_.size()) {  // the bound of the line's characters holds whatever comes
      pieces_[count_++] = std::move(piece);
    }
  }

  std::array<std::string, kMostInputsPieces> pieces_;
  std::size_t count_ = 0;
  int groups_ = 0;
};

std::string Counted(int64_t count, std::string_view one, std::string_view many) {
  return Grouped(count) + ' ' + std::string(count == 1 ? one : many);
}

// A key: its length and, where it has duplicates, which and how many distinct values.
std::string KeyWords(const KeyInput& key) {
  std::string words = Grouped(key.KeyLength);
  switch (key.duplicates) {
    case DuplicateKind::None:
      break;
    case DuplicateKind::Linked:
      words += key.distinct ? " (linked, " + Grouped(*key.distinct) + " distinct)"
                            : std::string(" (linked, all distinct)");
      break;
    case DuplicateKind::Repeating:
      words += " (repeating)";
      break;
  }
  return words;
}

InputsPieces PiecesOf(const TableInputs& inputs, std::string head) {
  InputsPieces pieces(std::move(head));
  pieces.Group(Counted(inputs.RecordCount, "record", "records") + " of " +
               Counted(inputs.RecordSize, "byte", "bytes"));
  pieces.Item(inputs.recordType == RecordType::Variable ? "variable length" : "fixed length");
  if (inputs.KeyCount == 0) {
    pieces.Group("no keys");
  }
  for (int k = 0; k < inputs.KeyCount; ++k) {
    if (k == 0) {
      pieces.Group((inputs.KeyCount == 1 ? "key " : "keys ") + KeyWords(inputs.keys[k]));
    } else {
      pieces.Item(KeyWords(inputs.keys[k]));
    }
  }
  if (inputs.systemData) {
    pieces.Group("system data");
  }
  if (inputs.ReservedDuplicatePointers > 0) {
    pieces.Group(Counted(inputs.ReservedDuplicatePointers, "reserved duplicate pointer",
                         "reserved duplicate pointers"));
  }
  if (inputs.blankTruncation) {
    pieces.Group(inputs.variableTailAllocationTables ? "blank truncation with VATs"
                                                     : "blank truncation");
  } else if (inputs.variableTailAllocationTables) {
    pieces.Group("VATs");
  }
  if (inputs.alternateCollatingSequences > 0) {
    pieces.Group(Counted(inputs.alternateCollatingSequences, "ACS page", "ACS pages"));
  }
  if (inputs.referentialIntegrity) {
    pieces.Group("RI page");
  }
  return pieces;
}

}  // namespace

std::string InputsLine(const TableInputs& inputs, int width) {
  return InputsLine(inputs, width,
                    "File format " + std::string(FileFormatName(inputs.format)) + ":");
}

std::string InputsLine(const TableInputs& inputs, int width, std::string_view head) {
  const InputsPieces pieces = PiecesOf(inputs, std::string(head));
  std::string line;
  std::size_t column = 0;
  for (std::size_t i = 0; i < pieces.count(); ++i) {
    const std::string_view piece = std::string_view(pieces[i]).substr(0, kLongestInputsPiece);
    if (column > 0 && column + 1 + piece.size() > static_cast<std::size_t>(width)) {
      line += '\n';
      column = 0;
    } else if (column > 0) {
      line += ' ';
      ++column;
    }
    line += piece;
    column += piece.size();
  }
  return line;
}

}  // namespace vandrel
