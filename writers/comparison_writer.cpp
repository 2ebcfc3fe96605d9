/*
 * Turns one Comparison into a fixed-width table or a JSON document. ComparisonText sends the
 * inputs line, the header, each row and the closing 13.0 line through AddLines, which puts the
 * line ends; ComparisonJson joins the rows from RowJson with plain line feeds. Both show figures
 * only for a row that is not refused and has a best page size. For other rows RowReason words the
 * cause in the text and FaultJson gives it in the JSON.
 */
#include "writers/comparison_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_format.h"
#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"
#include "model/text/inputs_line.h"
#include "writers/json_report.h"
#include "writers/json_values.h"
#include "writers/text_columns.h"

namespace vandrel::report {
namespace {

// The format that the comparison names but does not estimate, and why.
constexpr std::string_view kUnestimatedFormat = "13.0";
constexpr std::string_view kUnestimatedText =
    "not estimated by Vandrel: the 13.0 format raises the largest file to 64 TB and the record "
    "count beyond 4 billion";

constexpr std::string_view kHead = "Formats side by side:";
constexpr std::string_view kNoInputs = "no format takes these inputs";
constexpr std::string_view kBeyondLargestFile = "beyond the largest file";

// The columns of the text: the width of each, blanks before it included.
constexpr int kFormatWidth = 6;  // left-aligned
constexpr int kPageSizeWidth = 11;
constexpr int kFileSizeWidth = 18;
constexpr int kSpareWidth = 7;
constexpr int kTotalPagesWidth = 13;
constexpr int kMostRecordsWidth = 16;
constexpr int kLargestFileWidth = 17;
constexpr int kShareWidth = 8;
// 6 + 11 + 18 + 7 + 13 + 16 + 17 + 8 = 96. InputsLine gets this sum, so a wider column also moves
// where the inputs wrap.
constexpr int kTextWidth = kFormatWidth + kPageSizeWidth + kFileSizeWidth + kSpareWidth +
                           kTotalPagesWidth + kMostRecordsWidth + kLargestFileWidth + kShareWidth;

std::string RowText(const FormatComparison& row) {
  std::string line;
  Left(line, FileFormatName(row.format), kFormatWidth);
  // The reason replaces the remaining columns and is not padded, so such a line may run past
  // kTextWidth.
  if (row.refused || !row.bestRow) {
    Right(line, "-", kPageSizeWidth);
    line += "  ";
    line += RowReason(row);
    return line;
  }
  Right(line, Grouped(row.PageSize), kPageSizeWidth);
  // The mark joins the number before padding, so the digits still end at the column's edge.
  // Without the parentheses a marked row would show the mark and no number.
  Right(line, (row.smallest ? "* " : "") + Grouped(row.cell.FileSize), kFileSizeWidth);
  Right(line, Grouped(row.cell.SpareBytes), kSpareWidth);
  Right(line, Grouped(row.cell.TotalPages), kTotalPagesWidth);
  Right(line, row.mostRecords ? Grouped(*row.mostRecords) : std::string("-"), kMostRecordsWidth);
  Right(line, Grouped(row.largestFile), kLargestFileWidth);
  Right(line, ShareText(row.share), kShareWidth);
  return line;
}

std::string HeaderText() {
  std::string line;
  Left(line, "Format", kFormatWidth);
  Right(line, "Page size", kPageSizeWidth);
  Right(line, "File size", kFileSizeWidth);
  Right(line, "Spare", kSpareWidth);
  Right(line, "Total pages", kTotalPagesWidth);
  Right(line, "Most records", kMostRecordsWidth);
  Right(line, "Largest file", kLargestFileWidth);
  Right(line, "Share", kShareWidth);
  return line;
}

// The lines, parted by line feeds, with lineEnd after each.
void AddLines(std::string& text, std::string_view lines, std::string_view lineEnd) {
  for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
    text += lines.substr(0, end);
    text += lineEnd;
    lines.remove_prefix(end + 1);
  }
  // The rest after the last line feed, or the whole text when it has none; an empty text still
  // gives one empty line.
  text += lines;
  text += lineEnd;
}

std::string RowJson(const FormatComparison& row) {
  std::string json = "{\"format\":" + JsonText(FileFormatName(row.format));
  const bool best = !row.refused && row.bestRow.has_value();
  // Writes null rather than leaving the member out, so a row without a best page size keeps the
  // same names.
  const auto number = [&](std::string_view name, int64_t value) {
    json += ",\"";
    json += name;
    json += "\":";
    json += best ? std::to_string(value) : std::string("null");
  };
  number("PageSize", row.PageSize);
  number("FileSize", row.cell.FileSize);
  number("SpareBytes", row.cell.SpareBytes);
  number("TotalPages", row.cell.TotalPages);
  json += ",\"mostRecords\":" + JsonNumber(best ? row.mostRecords : std::nullopt);
  number("largestFile", row.largestFile);
  json += ",\"share\":" + JsonReal(best ? std::optional<double>(row.share) : std::nullopt);
  json += ",\"smallest\":";
  json += row.smallest ? "true" : "false";
  json += ",\"fault\":" + FaultJson(row) + '}';
  return json;
}

}  // namespace

// Expects a row without a best page size, which is not checked here: one with a best page size and
// no fault would fall through to the last two reasons. The view may point into the row's message,
// so it should not outlive the row.
std::string_view RowReason(const FormatComparison& row) {
  if (row.refused) {
    return row.refused->message;
  }
  if (row.fault != FitFault::None) {
    return FaultName(row.fault);
  }
  // A cell that fits and still is not best: a format's lies beyond its largest file; the classic
  // estimate has none, and marks no cell whose file reaches its start value of the smallest file.
  if (RulesOf(row.format).hasLargestFile) {
    return kBeyondLargestFile;
  }
  // Static because the returned view needs text that outlives the call; it is built once, on first
  // use.
  static const std::string beyondClassicStart =
      "no page size holds it in a file below " + Grouped(kNoBestSize) + " bytes";
  return beyondClassicStart;
}

// For a refused row the result is a value and a second member, so it fits only inside an object,
// right after the name "fault" and its colon.
std::string FaultJson(const FormatComparison& row) {
  if (row.refused) {
    return "\"input\",\"message\":" + JsonText(row.refused->message);
  }
  // FaultName gives an empty text for None, so None must end here to come out as null.
  if (row.bestRow || row.fault == FitFault::None) {
    return "null";
  }
  return JsonText(FaultName(row.fault));
}

std::string_view UnestimatedReason() {
  return kUnestimatedText;
}

std::string ComparisonText(const Comparison& comparison, LineEnd lineEnd) {
  const std::string_view end = lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  std::string text;
  if (comparison.inputs) {
    AddLines(text, InputsLine(*comparison.inputs, kTextWidth, kHead), end);
  } else {
    AddLines(text, std::string(kHead) + " " + std::string(kNoInputs), end);
  }
  AddLines(text, HeaderText(), end);
  for (const FormatComparison& row : comparison.formats) {
    AddLines(text, RowText(row), end);
  }
  std::string last;
  Left(last, kUnestimatedFormat, kFormatWidth);
  Right(last, "-", kPageSizeWidth);
  last += "  ";
  last += kUnestimatedText;
  AddLines(text, last, end);
  return text;
}

std::string ComparisonJson(const Comparison& comparison) {
  std::string json = "{\"compare\":{\"inputs\":";
  json += comparison.inputs
              ? InputsJson(*comparison.inputs, RulesOf(comparison.inputs->format), false)
              : std::string("null");
  json += ",\"formats\":[";
  // Each row can end in a comma because the 13.0 object always follows as the last element.
  for (const FormatComparison& row : comparison.formats) {
    json += '\n';
    json += RowJson(row);
    json += ',';
  }
  json += "\n{\"format\":" + JsonText(kUnestimatedFormat) + ",\"estimated\":false}\n]}}\n";
  return json;
}

}  // namespace vandrel::report
