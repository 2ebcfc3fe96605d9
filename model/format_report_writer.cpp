#include "model/format_report_writer.h"

#include <cstring>
#include <string_view>

#include "model/file_format.h"
#include "model/report_field.h"

namespace vandrel {
namespace {

constexpr std::string_view kFormatLine = "File format ";
constexpr std::size_t kFormatNameChars = 3;  // "6.x" to "9.5"

constexpr std::size_t kMostChars = 2 + (kFormatLine.size() + kFormatNameChars + 2) +
                                   (2 + kMostFormatRows) * (kFormatLineChars + 2) + 2;

}  // namespace

std::size_t FormatTableChars(int rowCount) {
  return 2 + (kFormatLine.size() + kFormatNameChars + 2) +
         (2 + static_cast<std::size_t>(rowCount)) * (kFormatLineChars + 2) + 2;
}

void WriteFormatTable(const FormatTable& table, LineEnd lineEnd, std::string& answer) {
  ReportText<kMostChars> text(lineEnd == LineEnd::CrLf);
  text.LineEnd();
  text.Put(kFormatLine);
  text.Put(FileFormatName(table.inputs.format));
  text.LineEnd();
  text.Put("Block ");
  for (int j = 0; j < kColumns; ++j) {
    text.Field(kFormatCellSizeField, table.RecordLength[j]);
    text.Put("      ");
  }
  text.LineEnd();
  for (int r = 0; r < table.rowCount; ++r) {
    const FormatRow& row = table.rows[r];
    text.Field(kFormatPageSizeField, row.PageSize);
    for (int j = 0; j < kColumns; ++j) {
      const FormatCell& cell = row.cells[j];
      const char marker = FormatCellMarker(table, j, cell);
      char* const field = text.Field(kFormatCellSizeField, cell.FileSize, marker);
      // A size too long for its field lies beyond every format's limit; it keeps that mark.
      if (marker == kBeyondLimitMarker &&
          std::memchr(field, kBeyondLimitMarker, kFormatCellSizeField) == nullptr) {
        field[0] = kBeyondLimitMarker;
      }
      text.Field(kFormatSpareField, cell.SpareBytes);
    }
    text.LineEnd();
  }
  text.LineEnd();
  text.Put("Answer");
  for (int j = 0; j < kColumns; ++j) {
    const int64_t proposed = ProposedLength(table, j);
    text.Field(kFormatCellSizeField, proposed);
    text.Field(kFormatSpareField, proposed - table.RecordSize);
  }
  text.LineEnd();
  answer.append(text.data(), text.size());
}

}  // namespace vandrel
