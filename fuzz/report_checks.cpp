#include "fuzz/report_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/table_text.h"
#include "model/table/classic_estimate.h"
#include "model/text/report_writer.h"

namespace vandrel::fuzz {
namespace {

constexpr std::size_t kAnswerLineChars = 81;

// The best cells worked out afresh from all 40 cells: the smallest size of the fitting cells
// of each column below 999999999, the largest spare among the cells of exactly that size, and
// the smallest size of the table.
struct BestCells {
  std::array<int64_t, kColumns> size{};
  std::array<int64_t, kColumns> spare{};
  std::array<bool, kColumns> anyFits{};
  int64_t minimum = kNoBestSize;
};

BestCells FindBestCells(const std::array<TableRow, kPageSizes>& rows) {
  BestCells best;
  best.size.fill(kNoBestSize);
  for (int j = 0; j < kColumns; ++j) {
    for (const TableRow& row : rows) {
      const SizeCell& cell = row.cells[j];
      if (cell.fits) {
        best.anyFits[j] = true;
        best.size[j] = std::min(best.size[j], cell.FileSize);
      }
    }
    bool found = false;
    for (const TableRow& row : rows) {
      const SizeCell& cell = row.cells[j];
      if (cell.fits && cell.FileSize == best.size[j]) {
        best.spare[j] = found ? std::max(best.spare[j], cell.SpareBytes) : cell.SpareBytes;
        found = true;
      }
    }
    best.minimum = std::min(best.minimum, best.size[j]);
  }
  return best;
}

char MarkerOf(const BestCells& best, int column, const SizeCell& cell) {
  if (cell.FileSize == best.minimum && cell.SpareBytes == best.spare[column]) {
    return '*';
  }
  if (cell.FileSize == best.size[column] && cell.SpareBytes == best.spare[column]) {
    return '#';
  }
  return ' ';
}

std::optional<std::string> CheckLines(std::string_view text, std::vector<std::string_view>& lines) {
  if (text.size() != kTableChars) {
    return "the table has " + std::to_string(text.size()) + " characters";
  }
  return SplitLines(text, {0, 80, 80, 80, 80, 80, 80, 80, 80, 80, 0, kAnswerLineChars}, lines);
}

std::optional<std::string> CheckHeader(std::string_view line, const SizeTable& table) {
  if (auto wrong = Expect(line, 1, 0, "Block", "the title")) {
    return wrong;
  }
  for (std::size_t j = 1; j <= kColumns; ++j) {
    // Positions counted from 1: blanks at 15j - 9 to 15j - 6, the length to 15j + 1, blanks
    // at 15j + 2 to 15j + 5.
    if (auto wrong = Expect(line, 1, 15 * j - 10, "    ", "blanks")) {
      return wrong;
    }
    if (auto wrong = Expect(line, 1, 15 * j - 6, FieldOf(7, NumberText(table.RecordLength[j - 1])),
                            "record length")) {
      return wrong;
    }
    if (auto wrong = Expect(line, 1, 15 * j + 1, "    ", "blanks")) {
      return wrong;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckSizeRow(std::string_view line, std::size_t lineNumber,
                                        const TableRow& row, const BestCells& best,
                                        bool noNegativeInput) {
  static constexpr std::array<const char*, kPageSizes> kPageSizeFields = {
      "  512", " 1024", " 1536", " 2048", " 2560", " 3072", " 3584", " 4096"};
  if (auto wrong = Expect(line, lineNumber, 0, kPageSizeFields[lineNumber - 2], "page size")) {
    return wrong;
  }
  for (int j = 0; j < kColumns; ++j) {
    const SizeCell& cell = row.cells[j];
    const std::size_t column = static_cast<std::size_t>(j) + 1;
    if (!cell.fits && (cell.FileSize != 0 || cell.SpareBytes != 0)) {
      return "a cell that does not fit has a size or spare bytes, line " +
             std::to_string(lineNumber);
    }
    const std::string sizeField = FieldOf(11, MarkerOf(best, j, cell) + NumberText(cell.FileSize));
    if (!cell.fits && noNegativeInput && sizeField != "          0") {
      return "a cell that does not fit is shown as " + Quoted(sizeField) + ", line " +
             std::to_string(lineNumber);
    }
    if (cell.fits && noNegativeInput && cell.FileSize < 5 * int64_t{row.PageSize}) {
      return "a fitting cell of " + std::to_string(cell.FileSize) + " bytes, below 5 pages";
    }
    if (auto wrong = Expect(line, lineNumber, 15 * column - 10, sizeField, "cell size")) {
      return wrong;
    }
    if (auto wrong = Expect(line, lineNumber, 15 * column + 1,
                            FieldOf(4, NumberText(cell.SpareBytes)), "cell spare")) {
      return wrong;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckAnswerLine(std::string_view line, const SizeTable& table,
                                           const BestCells& best, bool noNegativeInput) {
  if (auto wrong = Expect(line, 11, 0, "Answer", "the title")) {
    return wrong;
  }
  for (int j = 0; j < kColumns; ++j) {
    const std::size_t column = static_cast<std::size_t>(j) + 1;
    const int64_t proposed = table.RecordLength[j] + table.BestSpare[j];
    if (noNegativeInput && proposed < table.RecordLength[j]) {
      return "column " + std::to_string(column) + " proposes " + std::to_string(proposed) +
             ", below its record length " + std::to_string(table.RecordLength[j]);
    }
    if (!best.anyFits[j] && proposed != table.RecordLength[j]) {
      return "column " + std::to_string(column) + " has no fitting cell but proposes " +
             std::to_string(proposed);
    }
    // Positions counted from 1: the proposed length at 15j - 8 to 15j + 1, the difference to
    // 15j + 5, a blank at 15j + 6.
    if (auto wrong = Expect(line, 11, 15 * column - 9, FieldOf(10, NumberText(proposed)),
                            "proposed length")) {
      return wrong;
    }
    if (auto wrong = Expect(line, 11, 15 * column + 1,
                            FieldOf(4, NumberText(proposed - table.RecordSize)), "difference")) {
      return wrong;
    }
    if (auto wrong = Expect(line, 11, 15 * column + 5, " ", "blank")) {
      return wrong;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckTableText(std::string_view text, const SizeTable& table,
                                          bool noNegativeInput) {
  std::vector<std::string_view> lines;
  if (auto wrong = CheckLines(text, lines)) {
    return wrong;
  }
  const std::array<TableRow, kPageSizes>& rows = table.rows;
  const BestCells best = FindBestCells(rows);
  for (int j = 0; j < kColumns; ++j) {
    // The table holds no best size where none is below 999,999,999.
    const int64_t BestSize = table.BestSize[j].value_or(kNoBestSize);
    if (best.size[j] != BestSize || best.spare[j] != table.BestSpare[j]) {
      return "column " + std::to_string(j + 1) + ": the best cell is " +
             std::to_string(best.size[j]) + "/" + std::to_string(best.spare[j]) +
             ", the table holds " + std::to_string(BestSize) + "/" +
             std::to_string(table.BestSpare[j]);
    }
  }
  const int64_t MinimumSize = table.MinimumSize.value_or(kNoBestSize);
  if (best.minimum != MinimumSize) {
    return "the smallest file is " + std::to_string(best.minimum) + ", the table holds " +
           std::to_string(MinimumSize);
  }
  if (auto wrong = CheckHeader(lines[1], table)) {
    return wrong;
  }
  for (int i = 0; i < kPageSizes; ++i) {
    if (auto wrong = CheckSizeRow(lines[2 + i], 2 + static_cast<std::size_t>(i), rows[i], best,
                                  noNegativeInput)) {
      return wrong;
    }
  }
  return CheckAnswerLine(lines[11], table, best, noNegativeInput);
}

}  // namespace vandrel::fuzz
