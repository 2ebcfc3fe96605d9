#include "model/report_writer.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "model/report_text.h"

namespace vandrel {
namespace {

// Widths of the report's fields.
constexpr int kLengthField = 7;
constexpr int kPageSizeField = 5;
constexpr int kCellSizeField = 11;
constexpr int kSpareField = 4;
constexpr int kProposedField = 10;
constexpr int kDifferenceField = 4;

// The layout of one table, written through out from the cursor at onwards; returns the cursor
// after its last character. Every piece has a width fixed by the layout, whatever its value, so
// the count of characters below is that of every table.
template <typename Out>
constexpr typename Out::Cursor WriteLayout(const SizeTable& table, const Out& out,
                                           typename Out::Cursor at) {
  at = out.EndLine(at);
  at = out.Put(at, "Block");
  for (int j = 0; j < kColumns; ++j) {
    at = out.Put(at, "    ");
    at = out.template Field<kLengthField>(at, table.RecordLength[j]);
    at = out.Put(at, "    ");
  }
  at = out.EndLine(at);
  // Most cells of a long report are cells of 0 and 0, which do not fit: the marker of such a
  // cell is the same in every row of its column.
  std::array<char, kColumns> zeroCellMarkers{};
  for (int j = 0; j < kColumns; ++j) {
    zeroCellMarkers[j] =
        BestCellMarker(0, 0, table.MinimumSize, table.BestSize[j], table.BestSpare[j]);
  }
  for (int row = 0; row < kPageSizes; ++row) {
    at = out.PageSizeField(at, row);
    for (int j = 0; j < kColumns; ++j) {
      const SizeCell& cell = table.rows[row].cells[j];
      at = cell.FileSize == 0 && cell.SpareBytes == 0
               ? out.ZeroCellFields(at, zeroCellMarkers[j])
               : out.CellFields(at, cell.FileSize, cell.SpareBytes, CellMarker(table, j, cell));
    }
    at = out.EndLine(at);
  }
  at = out.EndLine(at);
  at = out.Put(at, "Answer");
  for (int j = 0; j < kColumns; ++j) {
    const int64_t proposed = ProposedLength(table, j);
    at = out.template Field<kProposedField>(at, proposed);
    at = out.template Field<kDifferenceField>(at, proposed - table.RecordSize);
    at = out.Put(at, " ");
  }
  return out.EndLine(at);
}

// Counts the characters of the layout instead of writing them.
struct CharacterCount {
  using Cursor = std::size_t;
  std::size_t lineEndChars;

  template <std::size_t N>
  constexpr Cursor Put(Cursor at, const char (&)[N]) const {
    return at + (N - 1);
  }
  constexpr Cursor EndLine(Cursor at) const { return at + lineEndChars; }
  constexpr Cursor PageSizeField(Cursor at, int) const { return at + kPageSizeField; }
  constexpr Cursor CellFields(Cursor at, int64_t, int64_t, char) const {
    return at + (kCellSizeField + kSpareField);
  }
  constexpr Cursor ZeroCellFields(Cursor at, char) const {
    return at + (kCellSizeField + kSpareField);
  }
  template <int Width>
  constexpr Cursor Field(Cursor at, int64_t, char = ' ') const {
    return at + Width;
  }
};

constexpr std::size_t LayoutChars(std::size_t lineEndChars) {
  return WriteLayout(SizeTable{}, CharacterCount{lineEndChars}, 0);
}

// The text buffer of WriteTableText holds kTableChars: a layout that writes more fails here.
static_assert(LayoutChars(2) == kTableChars);
static_assert(LayoutChars(1) == kTableChars - kTableLines);

// The page size fields, "  512" to " 4096": the rows of every table are the same page sizes.
constexpr std::array<std::array<char, kPageSizeField>, kPageSizes> PageSizeTexts() {
  std::array<std::array<char, kPageSizeField>, kPageSizes> texts{};
  for (int row = 0; row < kPageSizes; ++row) {
    int value = PageSizeOfRow(row);
    for (int k = kPageSizeField - 1; k >= 0; --k) {
      texts[row][k] = value == 0 ? ' ' : static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }
  return texts;
}

// The classic table's writer: the page sizes as they stand, and a cell's two fields at once.
class TableTextOut : public TextOut {
 public:
  using TextOut::TextOut;

  Cursor PageSizeField(Cursor at, int row) const {
    static constexpr std::array<std::array<char, kPageSizeField>, kPageSizes> kTexts =
        PageSizeTexts();
    std::memcpy(at, kTexts[row].data(), kPageSizeField);
    return at + kPageSizeField;
  }

  // The cell size and cell spare fields of one cell.
  Cursor CellFields(Cursor at, int64_t FileSize, int64_t SpareBytes, char marker) const {
    at = Field<kCellSizeField>(at, FileSize, marker);
    return Field<kSpareField>(at, SpareBytes);
  }

  // The same for a cell of 0 and 0: blanks but for the marker and the two "0", in two words.
  Cursor ZeroCellFields(Cursor at, char marker) const {
    static_assert(kCellSizeField == 8 + 3 && kSpareField == 4);
    StoreBytes<8>(at, kBlankWord);
    // From the eighth character: a blank, the marker, " 0", then "   0".
    StoreBytes<8>(at + 7, 0x3020202030200020 | (uint64_t{static_cast<unsigned char>(marker)} << 8));
    return at + (kCellSizeField + kSpareField);
  }
};

}  // namespace

std::size_t WriteTableText(const SizeTable& table, LineEnd lineEnd,
                           std::span<char, kTableChars> text) {
  char* const end = WriteLayout(table, TableTextOut(lineEnd), text.data());
  return static_cast<std::size_t>(end - text.data());
}

}  // namespace vandrel
