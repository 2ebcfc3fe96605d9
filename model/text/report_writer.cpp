#include "model/text/report_writer.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/file_format.h"
#include "model/text/report_field.h"

namespace vandrel {
namespace {

constexpr std::string_view kFormatLine = "File format ";
constexpr std::string_view kAnswerLabel = "Answer";

// Writes a table's characters one after another from the start of a buffer that WriteTableText
// has checked to be large enough and filled with blanks, so that only what is not a blank is
// written.
class TextOut {
 public:
  TextOut(char* at, LineEnd lineEnd) : at_(at), crlf_(lineEnd == LineEnd::CrLf) {}

  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // The text holds blanks already: they are passed over.
  void Blanks(int count) { at_ += count; }
  void EndLine() {
    if (crlf_) {
      *at_++ = '\r';
    }
    *at_++ = '\n';
  }

  void Field(int width, int64_t value, char marker = ' ') {
    at_ = WriteField(at_, width, value, marker);
  }
  // A field with nothing to show: "-", right-aligned.
  void None(int width) {
    at_ += width;
    at_[-1] = '-';
  }

  char* at() const { return at_; }

 private:
  char* at_;
  bool crlf_;
};

// A cell's size field; a cell beyond the largest file keeps its mark even when its size is too
// long for the field to show it.
void SizeField(TextOut& out, int width, const TableCell& cell, char marker) {
  char* const field = out.at();
  out.Field(width, cell.FileSize, marker);
  if (marker == kBeyondLimitMarker &&
      std::memchr(field, kBeyondLimitMarker, static_cast<std::size_t>(width)) == nullptr) {
    field[0] = kBeyondLimitMarker;
  }
}

constexpr std::size_t kFormatNameChars = 3;  // "6.x" to "9.5"
static_assert(FileFormatName(FileFormat::Format6x).size() == kFormatNameChars &&
              FileFormatName(FileFormat::Format7x).size() == kFormatNameChars &&
              FileFormatName(FileFormat::Format8x).size() == kFormatNameChars &&
              FileFormatName(FileFormat::Format90).size() == kFormatNameChars &&
              FileFormatName(FileFormat::Format95).size() == kFormatNameChars);

}  // namespace

std::size_t TableTextChars(const EstimateRules& rules) {
  const TableLayout& layout = rules.layout;
  constexpr std::size_t lineEnd = 2;
  const std::size_t formatLine =
      rules.namesFormat ? kFormatLine.size() + kFormatNameChars + lineEnd : 0;
  const std::size_t header =
      layout.blockLabel.size() +
      kColumns *
          static_cast<std::size_t>(layout.lengthLead + layout.lengthField + layout.lengthTrail) +
      lineEnd;
  const std::size_t row =
      static_cast<std::size_t>(layout.pageSizeField +
                               kColumns * (layout.sizeField + layout.spareField)) +
      lineEnd;
  const std::size_t answer =
      kAnswerLabel.size() +
      kColumns * static_cast<std::size_t>(layout.proposedField + layout.differenceField +
                                          layout.answerTrail) +
      lineEnd;
  return lineEnd + formatLine + header + rules.pageSizes.size() * row + lineEnd + answer;
}

std::size_t WriteTableText(const SizeTable& table, LineEnd lineEnd, std::span<char> text) {
  const EstimateRules& rules = *table.rules;
  if (text.size() < TableTextChars(rules)) {
    return 0;
  }
  // A copy, which no character written can change: the widths stay in registers.
  const TableLayout layout = rules.layout;
  std::memset(text.data(), ' ', TableTextChars(rules));
  TextOut out(text.data(), lineEnd);
  out.EndLine();
  if (rules.namesFormat) {
    out.Put(kFormatLine);
    out.Put(FileFormatName(rules.format));
    out.EndLine();
  }
  out.Put(layout.blockLabel);
  for (int j = 0; j < kColumns; ++j) {
    out.Blanks(layout.lengthLead);
    out.Field(layout.lengthField, table.RecordLength[j]);
    out.Blanks(layout.lengthTrail);
  }
  out.EndLine();
  for (int r = 0; r < table.rowCount; ++r) {
    const TableRow& row = table.rows[r];
    out.Field(layout.pageSizeField, row.PageSize);
    for (int j = 0; j < kColumns; ++j) {
      const TableCell& cell = row.cells[j];
      SizeField(out, layout.sizeField, cell, CellMarker(table, j, cell));
      out.Field(layout.spareField, cell.SpareBytes);
    }
    out.EndLine();
  }
  out.EndLine();
  out.Put(kAnswerLabel);
  for (int j = 0; j < kColumns; ++j) {
    if (!table.BestSize[j] && !rules.answerWithoutBest) {
      out.None(layout.proposedField);
      out.None(layout.differenceField);
    } else {
      const int64_t proposed = ProposedLength(table, j);
      out.Field(layout.proposedField, proposed);
      out.Field(layout.differenceField, proposed - table.RecordSize);
    }
    out.Blanks(layout.answerTrail);
  }
  out.EndLine();
  return static_cast<std::size_t>(out.at() - text.data());
}

void TextSink::Take(const SizeTable& table) {
  // Written in place at the end of the text.
  const std::size_t start = text_.size();
  text_.resize(start + TableTextChars(*table.rules));
  const std::size_t written =
      WriteTableText(table, lineEnd_, std::span<char>(text_.data() + start, text_.size() - start));
  text_.resize(start + written);
}

}  // namespace vandrel
