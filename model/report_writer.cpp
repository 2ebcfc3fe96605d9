#include "model/report_writer.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vandrel {
namespace {

// Widths of the report's fields.
constexpr int kLengthField = 7;
constexpr int kPageSizeField = 5;
constexpr int kCellSizeField = 11;
constexpr int kSpareField = 4;
constexpr int kProposedField = 10;
constexpr int kDifferenceField = 4;

class TableText {
 public:
  void Put(const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(&text_[size_], text, n);
    size_ += n;
  }

  void LineEnd() { Put("\r\n"); }

  // A field of the given width: blanks, the marker when there is one, then the number text
  // (a blank or "-", then the digits); the field keeps the last width characters, so a long
  // number loses its leading characters and the field never widens. Written from the right.
  void Field(int width, int64_t value, char marker = 0) {
    char* const begin = &text_[size_];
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
    size_ += static_cast<std::size_t>(width);
  }

  std::size_t size() const { return size_; }
  const char* data() const { return text_.data(); }

 private:
  std::array<char, kTableChars> text_{};
  std::size_t size_ = 0;
};

}  // namespace

char CellMarker(const TableValues& table, int column, const SizeCell& cell) {
  if (cell.FileSize == table.MinimumSize && cell.SpareBytes == table.BestSpare[column]) {
    return '*';
  }
  if (cell.FileSize == table.BestSize[column] && cell.SpareBytes == table.BestSpare[column]) {
    return '#';
  }
  return ' ';
}

Status WriteTable(const CapturedKeys& keys, const TableValues& table, std::string& answer) {
  TableText text;
  text.LineEnd();
  text.Put("Block");
  for (int j = 0; j < kColumns; ++j) {
    text.Put("    ");
    text.Field(kLengthField, table.RecordLength[j]);
    text.Put("    ");
  }
  text.LineEnd();
  TableRow computed;
  for (int row = 0; row < kPageSizes; ++row) {
    const Status filled = FillRow(keys, table, row, computed);
    if (!filled.ok()) {
      return filled.error();
    }
    text.Field(kPageSizeField, computed.PageSize);
    for (int j = 0; j < kColumns; ++j) {
      const SizeCell& cell = computed.cells[j];
      text.Field(kCellSizeField, cell.FileSize, CellMarker(table, j, cell));
      text.Field(kSpareField, cell.SpareBytes);
    }
    text.LineEnd();
  }
  text.LineEnd();
  text.Put("Answer");
  for (int j = 0; j < kColumns; ++j) {
    const int64_t proposed = ProposedLength(table, j);
    text.Field(kProposedField, proposed);
    text.Field(kDifferenceField, proposed - table.RecordSize);
    text.Put(" ");
  }
  text.LineEnd();
  answer.append(text.data(), text.size());
  return {};
}

}  // namespace vandrel
