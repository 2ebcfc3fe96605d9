#include "fuzz/format_checks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/table_text.h"
#include "model/file_format.h"
#include "model/text/report_writer.h"

namespace vandrel::fuzz {
namespace {

// The widths of a format's table: every line but the first two and the blank one is 111
// characters.
constexpr std::size_t kPageSizeWidth = 6;
constexpr std::size_t kSizeWidth = 15;
constexpr std::size_t kSpareWidth = 6;
constexpr std::size_t kColumnWidth = kSizeWidth + kSpareWidth;
constexpr std::size_t kLineChars = kPageSizeWidth + kColumns * kColumnWidth;

// The best cell of each column among the cells within the largest file: the smallest file,
// then the most spare bytes; and the smallest of them.
struct WithinLimitBest {
  std::array<std::optional<int64_t>, kColumns> size{};
  std::array<int64_t, kColumns> spare{};
  std::optional<int64_t> minimum;
};

WithinLimitBest FindWithinLimitBest(const SizeTable& table) {
  WithinLimitBest best;
  for (int j = 0; j < kColumns; ++j) {
    for (int r = 0; r < table.rowCount; ++r) {
      const TableCell& cell = table.rows[r].cells[j];
      if (!cell.withinLimit) {
        continue;
      }
      if (!best.size[j] || cell.FileSize < *best.size[j] ||
          (cell.FileSize == *best.size[j] && cell.SpareBytes > best.spare[j])) {
        best.size[j] = cell.FileSize;
        best.spare[j] = cell.SpareBytes;
      }
    }
    if (best.size[j] && (!best.minimum || *best.size[j] < *best.minimum)) {
      best.minimum = best.size[j];
    }
  }
  return best;
}

// The mark a cell must show by its values and the best cells.
char ExpectedMarker(const WithinLimitBest& best, int column, const TableCell& cell) {
  if (!cell.fits) {
    return ' ';
  }
  if (!cell.withinLimit) {
    return '!';
  }
  if (cell.FileSize != best.size[column] || cell.SpareBytes != best.spare[column]) {
    return ' ';
  }
  return cell.FileSize == best.minimum ? '*' : '#';
}

// A size field as the README describes it: the marker, a blank and the digits, right-aligned;
// a size too long for the field keeps its last digits, and a "!" stays in the field's first
// place when the digits take its own.
std::string SizeFieldText(char marker, int64_t size) {
  std::string field = FieldOf(kSizeWidth, marker + NumberText(size));
  if (marker == '!' && field.find('!') == std::string::npos) {
    field[0] = '!';
  }
  return field;
}

// What the "Answer" line proposes for a column: its length with the best cell's spare bytes.
int64_t ExpectedProposed(const SizeTable& table, const WithinLimitBest& best, int column) {
  return table.RecordLength[column] + best.spare[column];
}

std::optional<std::string> CheckCells(const SizeTable& table, const WithinLimitBest& best) {
  for (int j = 0; j < kColumns; ++j) {
    if (j > 0 && table.RecordLength[j] != table.RecordLength[j - 1] + 1) {
      return "column " + std::to_string(j + 1) + " is not the length after its neighbour";
    }
    if (best.size[j] != table.BestSize[j] || best.spare[j] != table.BestSpare[j]) {
      return "column " + std::to_string(j + 1) + ": the best cell within the limit is " +
             std::to_string(best.size[j].value_or(-1)) + "/" + std::to_string(best.spare[j]) +
             ", the table holds " + std::to_string(table.BestSize[j].value_or(-1)) + "/" +
             std::to_string(table.BestSpare[j]);
    }
    for (int r = 0; r < table.rowCount; ++r) {
      const TableCell& cell = table.rows[r].cells[j];
      const std::string where = " (page size " + std::to_string(table.rows[r].PageSize) +
                                ", column " + std::to_string(j + 1) + ")";
      if (!cell.fits && (cell.FileSize != 0 || cell.SpareBytes != 0 || cell.withinLimit)) {
        return "a cell that does not fit has a size, spare bytes or lies within the limit" + where;
      }
      if (cell.fits && (cell.FileSize != cell.TotalPages * table.rows[r].PageSize ||
                        cell.TotalPages < 5 || cell.SpareBytes < 0)) {
        return "a fitting cell of " + std::to_string(cell.TotalPages) + " pages has " +
               std::to_string(cell.FileSize) + " bytes and " + std::to_string(cell.SpareBytes) +
               " spare" + where;
      }
    }
  }
  if (best.minimum != table.MinimumSize) {
    return "the smallest file within the limit is " + std::to_string(best.minimum.value_or(-1)) +
           ", the table holds " + std::to_string(table.MinimumSize.value_or(-1));
  }
  return std::nullopt;
}

std::optional<std::string> CheckRows(const std::vector<std::string_view>& lines,
                                     std::size_t firstRow, const SizeTable& table,
                                     const WithinLimitBest& best) {
  for (int r = 0; r < table.rowCount; ++r) {
    const TableRow& row = table.rows[r];
    const std::size_t lineNumber = firstRow + static_cast<std::size_t>(r);
    const std::string_view line = lines[lineNumber];
    if (auto wrong = Expect(line, lineNumber, 0, FieldOf(kPageSizeWidth, NumberText(row.PageSize)),
                            "page size")) {
      return wrong;
    }
    for (int j = 0; j < kColumns; ++j) {
      const TableCell& cell = row.cells[j];
      const std::size_t at = kPageSizeWidth + static_cast<std::size_t>(j) * kColumnWidth;
      if (auto wrong = Expect(line, lineNumber, at,
                              SizeFieldText(ExpectedMarker(best, j, cell), cell.FileSize),
                              "cell size and mark")) {
        return wrong;
      }
      if (auto wrong = Expect(line, lineNumber, at + kSizeWidth,
                              FieldOf(kSpareWidth, NumberText(cell.SpareBytes)), "cell spare")) {
        return wrong;
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckAnswer(std::string_view line, std::size_t lineNumber,
                                       const SizeTable& table, const WithinLimitBest& best) {
  if (auto wrong = Expect(line, lineNumber, 0, "Answer", "the title")) {
    return wrong;
  }
  for (int j = 0; j < kColumns; ++j) {
    const std::size_t at = kPageSizeWidth + static_cast<std::size_t>(j) * kColumnWidth;
    // A column without a best cell proposes nothing.
    const int64_t proposed = ExpectedProposed(table, best, j);
    const std::string length = best.size[j] ? NumberText(proposed) : "-";
    const std::string difference = best.size[j] ? NumberText(proposed - table.RecordSize) : "-";
    if (auto wrong = Expect(line, lineNumber, at, FieldOf(kSizeWidth, length), "proposed length")) {
      return wrong;
    }
    if (auto wrong = Expect(line, lineNumber, at + kSizeWidth, FieldOf(kSpareWidth, difference),
                            "difference")) {
      return wrong;
    }
  }
  return std::nullopt;
}

// 1234567 as "1,234,567".
std::string GroupedText(int64_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[i];
  }
  return grouped;
}

// The most records a file of any format holds.
constexpr int64_t kMostFileRecords = 4294967295;

// Whether some column has no best cell but a most of its cells: the line of their page sizes.
bool HasPageSizeLine(const SizeTable& table) {
  for (int j = 0; j < kColumns; ++j) {
    if (table.mostBeyondRow[j]) {
      return true;
    }
  }
  return false;
}

// The "Most" line: the most records of each column that has a best cell, grouped; of a column
// without one the most of its cells, which the count passes, with "!"; else "-". Never more than
// a file holds.
std::optional<std::string> CheckMost(std::string_view line, std::size_t lineNumber,
                                     const SizeTable& table, const WithinLimitBest& best) {
  if (auto wrong = Expect(line, lineNumber, 0, "Most  ", "the title")) {
    return wrong;
  }
  for (int j = 0; j < kColumns; ++j) {
    const std::optional<int64_t>& most = table.mostRecords[j];
    const bool beyond = table.mostBeyondRow[j].has_value();
    const bool wrongMost =
        best.size[j] ? (!most || beyond || *most < table.RecordCount)
                     : (most.has_value() != beyond || (most && *most >= table.RecordCount));
    if (wrongMost || (most && *most > kMostFileRecords)) {
      return "column " + std::to_string(j + 1) + " holds at most " +
             std::to_string(most.value_or(-1)) + " records, its best file " +
             std::to_string(best.size[j].value_or(-1)) + " bytes, for " +
             std::to_string(table.RecordCount) + " records";
    }
    const std::size_t at = kPageSizeWidth + static_cast<std::size_t>(j) * kColumnWidth;
    const std::string field = !most    ? FieldOf(kSizeWidth, "-")
                              : beyond ? FieldOf(kSizeWidth - 1, GroupedText(*most)) + "!"
                                       : FieldOf(kSizeWidth, GroupedText(*most));
    if (auto wrong =
            Expect(line, lineNumber, at, field + std::string(kSpareWidth, ' '), "most records")) {
      return wrong;
    }
  }
  return std::nullopt;
}

// The line under the Most line: the page size of the most of each column without a best cell.
std::optional<std::string> CheckMostPageSizes(std::string_view line, std::size_t lineNumber,
                                              const SizeTable& table) {
  for (int j = 0; j < kColumns; ++j) {
    const std::optional<int>& row = table.mostBeyondRow[j];
    const std::string field =
        row ? FieldOf(kSizeWidth - 1, "at " + std::to_string(table.rows[*row].PageSize)) + " "
            : std::string(kSizeWidth, ' ');
    const std::size_t at = kPageSizeWidth + static_cast<std::size_t>(j) * kColumnWidth;
    if (auto wrong = Expect(line, lineNumber, at, field + std::string(kSpareWidth, ' '),
                            "the page size of the most records")) {
      return wrong;
    }
  }
  return std::nullopt;
}

// Whether no page size holds the count: no cell within the limit, some beyond it or refused
// for its count.
bool BeyondTheFormat(const SizeTable& table, const WithinLimitBest& best) {
  bool beyond = false;
  for (int j = 0; j < kColumns; ++j) {
    if (best.size[j]) {
      return false;
    }
  }
  for (int r = 0; r < table.rowCount; ++r) {
    for (const TableCell& cell : table.rows[r].cells) {
      beyond = beyond || (cell.fits && !cell.withinLimit) || cell.fault == FitFault::RecordCount;
    }
  }
  return beyond;
}

constexpr std::string_view kBeyondFormatLine =
    "13.0 raises the largest file to 64 TB and the record count beyond 4 billion; Vandrel does "
    "not estimate it.";

}  // namespace

std::optional<std::string> CheckFormatTableText(std::string_view text, const SizeTable& table) {
  const EstimateRules& rules = *table.rules;
  if (table.rowCount != static_cast<int>(rules.pageSizes.size())) {
    return "a table of " + std::to_string(table.rowCount) + " rows for " +
           std::to_string(rules.pageSizes.size()) + " page sizes";
  }
  for (int r = 0; r < table.rowCount; ++r) {
    if (table.rows[r].PageSize != rules.pageSizes[static_cast<std::size_t>(r)]) {
      return "row " + std::to_string(r + 1) + " has page size " +
             std::to_string(table.rows[r].PageSize);
    }
  }
  if (text.size() > TableTextChars(rules)) {
    return "the table has " + std::to_string(text.size()) + " characters, more than " +
           std::to_string(TableTextChars(rules));
  }
  // A blank line, the format and its inputs on one line or more, the lengths, a row for each
  // page size, a blank line, the answer and the most records.
  const std::string formatLine = "File format " + std::string(FileFormatName(rules.format)) + ":";
  const std::size_t header = text.find("\r\nBlock ");
  if (text.substr(0, 2) != "\r\n" || header == std::string_view::npos || header < 2) {
    return "the table has no inputs line before its lengths";
  }
  std::vector<std::size_t> inputsLengths;
  for (std::size_t start = 2; start <= header; start = text.find("\r\n", start) + 2) {
    inputsLengths.push_back(text.find("\r\n", start) - start);
  }
  for (const std::size_t length : inputsLengths) {
    if (length == 0 || length > kLineChars) {
      return "a line of the inputs has " + std::to_string(length) + " characters";
    }
  }
  const std::size_t lengthsLine = 1 + inputsLengths.size();
  std::vector<std::size_t> lengths = {0};
  lengths.insert(lengths.end(), inputsLengths.begin(), inputsLengths.end());
  lengths.push_back(kLineChars);
  lengths.insert(lengths.end(), static_cast<std::size_t>(table.rowCount), kLineChars);
  lengths.insert(lengths.end(), {0, kLineChars, kLineChars});
  const bool pageSizeLine = HasPageSizeLine(table);
  if (pageSizeLine) {
    lengths.push_back(kLineChars);
  }
  const WithinLimitBest best = FindWithinLimitBest(table);
  const bool beyondFormat = BeyondTheFormat(table, best);
  if (beyondFormat != table.beyondFormat) {
    return std::string("the table says ") + (table.beyondFormat ? "" : "not ") +
           "that no page size holds its count";
  }
  if (beyondFormat) {
    lengths.push_back(kBeyondFormatLine.size());
  }
  std::vector<std::string_view> lines;
  if (auto wrong = SplitLines(text, lengths, lines)) {
    return wrong;
  }
  if (auto wrong = Expect(lines[1], 1, 0, formatLine, "the format")) {
    return wrong;
  }
  if (auto wrong = Expect(lines[lengthsLine], lengthsLine, 0, "Block ", "the title")) {
    return wrong;
  }
  for (int j = 0; j < kColumns; ++j) {
    const std::size_t at = kPageSizeWidth + static_cast<std::size_t>(j) * kColumnWidth;
    if (auto wrong = Expect(
            lines[lengthsLine], lengthsLine, at,
            FieldOf(kSizeWidth, NumberText(table.RecordLength[j])) + std::string(kSpareWidth, ' '),
            "record length")) {
      return wrong;
    }
  }
  if (auto wrong = CheckCells(table, best)) {
    return wrong;
  }
  if (auto wrong = CheckRows(lines, lengthsLine + 1, table, best)) {
    return wrong;
  }
  const std::size_t answer = lengthsLine + static_cast<std::size_t>(table.rowCount) + 2;
  if (auto wrong = CheckAnswer(lines[answer], answer, table, best)) {
    return wrong;
  }
  if (auto wrong = CheckMost(lines[answer + 1], answer + 1, table, best)) {
    return wrong;
  }
  if (pageSizeLine) {
    if (auto wrong = CheckMostPageSizes(lines[answer + 2], answer + 2, table)) {
      return wrong;
    }
  }
  if (beyondFormat && lines.back() != kBeyondFormatLine) {
    return "the last line is not that no page size holds the count";
  }
  return std::nullopt;
}

}  // namespace vandrel::fuzz
