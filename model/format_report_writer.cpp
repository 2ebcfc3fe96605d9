#include "model/format_report_writer.h"

#include <cstring>
#include <string_view>

#include "model/file_format.h"
#include "model/report_text.h"

namespace vandrel {
namespace {

constexpr std::string_view kFormatLine = "File format ";
constexpr std::size_t kFormatNameChars = 3;  // "6.x" to "9.5"

}  // namespace

std::size_t FormatTableChars(int rowCount) {
  return 2 + (kFormatLine.size() + kFormatNameChars + 2) +
         (2 + static_cast<std::size_t>(rowCount)) * (kFormatLineChars + 2) + 2;
}

void WriteFormatTable(const FormatTable& table, LineEnd lineEnd, std::string& answer) {
  static_assert(kFormatCellSizeField <= 16 && kFormatSpareField <= 16);
  // Written in place at the end of answer, in room for CR LF line ends; what LF leaves over goes.
  const std::size_t start = answer.size();
  answer.resize(start + FormatTableChars(table.rowCount));
  char* const text = answer.data() + start;
  const TextOut out(lineEnd);
  char* at = out.EndLine(text);
  at = out.Put(at, kFormatLine);
  at = out.Put(at, FileFormatName(table.inputs.format));
  at = out.EndLine(at);
  at = out.Put(at, "Block ");
  for (int j = 0; j < kColumns; ++j) {
    at = out.Field<kFormatCellSizeField>(at, table.RecordLength[j]);
    at = out.Put(at, "      ");
  }
  at = out.EndLine(at);
  for (int r = 0; r < table.rowCount; ++r) {
    const FormatRow& row = table.rows[r];
    at = out.Field<kFormatPageSizeField>(at, row.PageSize);
    for (int j = 0; j < kColumns; ++j) {
      const FormatCell& cell = row.cells[j];
      const char marker = FormatCellMarker(table, j, cell);
      char* const field = at;
      at = out.Field<kFormatCellSizeField>(at, cell.FileSize, marker);
      // A size too long for its field lies beyond every format's limit; it keeps that mark.
      if (marker == kBeyondLimitMarker &&
          std::memchr(field, kBeyondLimitMarker, kFormatCellSizeField) == nullptr) {
        field[0] = kBeyondLimitMarker;
      }
      at = out.Field<kFormatSpareField>(at, cell.SpareBytes);
    }
    at = out.EndLine(at);
  }
  at = out.EndLine(at);
  at = out.Put(at, "Answer");
  for (int j = 0; j < kColumns; ++j) {
    const int64_t proposed = ProposedLength(table, j);
    at = out.Field<kFormatCellSizeField>(at, proposed);
    at = out.Field<kFormatSpareField>(at, proposed - table.RecordSize);
  }
  at = out.EndLine(at);
  answer.resize(start + static_cast<std::size_t>(at - text));
}

}  // namespace vandrel
