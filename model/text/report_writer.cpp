#include "model/text/report_writer.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "model/file_format.h"
#include "model/text/inputs_line.h"
#include "model/text/report_field.h"
#include "model/text/text_out.h"

namespace vandrel {
namespace {

constexpr std::string_view kAnswerLabel = "Answer";
constexpr std::string_view kMostLabel = "Most";  // as wide as "Answer" with its blanks
// The last line of a format's table that no page size holds the count in.
constexpr std::string_view kBeyondFormat =
    "13.0 raises the largest file to 64 TB and the record count beyond 4 billion; Vandrel does "
    "not estimate it.";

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

}  // namespace

int TableWidth(const TableLayout& layout) {
  return static_cast<int>(layout.blockLabel.size()) +
         kColumns * (layout.lengthLead + layout.lengthField + layout.lengthTrail);
}

std::size_t TableTextChars(const EstimateRules& rules) {
  const TableLayout& layout = rules.layout;
  constexpr std::size_t lineEnd = 2;
  const std::size_t inputsLine = rules.namesFormat ? kMostInputsLineChars : 0;
  const std::size_t header = static_cast<std::size_t>(TableWidth(layout)) + lineEnd;
  const std::size_t row =
      static_cast<std::size_t>(layout.pageSizeField +
                               kColumns * (layout.sizeField + layout.spareField)) +
      lineEnd;
  const std::size_t answer =
      kAnswerLabel.size() +
      kColumns * static_cast<std::size_t>(layout.proposedField + layout.differenceField +
                                          layout.answerTrail) +
      lineEnd;
  // The "Most" line and the page sizes under it are as long as the "Answer" line.
  const std::size_t most = rules.hasLargestFile ? 2 * answer + kBeyondFormat.size() + lineEnd : 0;
  return lineEnd + inputsLine + header + rules.pageSizes.size() * row + lineEnd + answer + most;
}

std::size_t WriteTableText(const TableView& view, LineEnd lineEnd, std::span<char> text) {
  const SizeTable& table = view.table;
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
    // Made once for the report by InputsLine, whose bound holds it; written here with the
    // line ends.
    std::string_view line = view.inputsLine;
    for (std::size_t end = line.find('\n'); end != std::string_view::npos; end = line.find('\n')) {
      out.Put(line.substr(0, end));
      out.EndLine();
      line.remove_prefix(end + 1);
    }
    out.Put(line);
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
  if (rules.hasLargestFile) {
    out.Put(kMostLabel);
    out.Blanks(static_cast<int>(kAnswerLabel.size() - kMostLabel.size()));
    // A file of at most 256 GiB holds at most 45,812,984,490 records of 6 bytes: the proposed
    // length's field holds that, grouped, with a blank before it.
    // A column without a best cell shows the most its cells hold, which the given count passes,
    // marked "!", and the page size of it on the line below.
    bool beyond = false;
    for (int j = 0; j < kColumns; ++j) {
      const std::optional<int64_t>& most = table.mostRecords[j];
      if (most && table.mostBeyondRow[j]) {
        out.GroupedField(layout.proposedField - 1, *most);
        out.Put(std::string_view(&kBeyondLimitMarker, 1));
        beyond = true;
      } else if (most) {
        out.GroupedField(layout.proposedField, *most);
      } else {
        out.None(layout.proposedField);
      }
      out.Blanks(layout.differenceField + layout.answerTrail);
    }
    out.EndLine();
    if (beyond) {
      out.Blanks(static_cast<int>(kAnswerLabel.size()));
      for (const std::optional<int>& row : table.mostBeyondRow) {
        if (row) {
          char words[24] = "at ";
          const std::to_chars_result end = std::to_chars(
              words + 3, std::end(words), table.rows[static_cast<std::size_t>(*row)].PageSize);
          out.Text(layout.proposedField - 1, std::string_view(words, end.ptr));
          out.Blanks(1);
        } else {
          out.Blanks(layout.proposedField);
        }
        out.Blanks(layout.differenceField + layout.answerTrail);
      }
      out.EndLine();
    }
    if (table.beyondFormat) {
      out.Put(kBeyondFormat);
      out.EndLine();
    }
  }
  return static_cast<std::size_t>(out.at() - text.data());
}

bool TextWriter::Take(const TableView& view) {
  // Written in place at the end of the output.
  const std::span<char> room = out_.Room(TableTextChars(*view.table.rules));
  if (room.empty()) {
    return false;
  }
  out_.Commit(WriteTableText(view, lineEnd_, room));
  return true;
}

}  // namespace vandrel
