/*
 * Builds a plan's summary as text or JSON, one entry at a time. AddEntry formats the entry into
 * entries_ and then counts it in total_. Head and Tail wrap those entries, and both read total_ in
 * the text form, so they are to be called after the last AddEntry although Head's text comes
 * first. An entry passes through up to three stages: inputs refused, inputs taken but no page size
 * fits, and sized; each stage fills more columns or JSON members.
 */
#include "writers/plan_summary_writer.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_format.h"
#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"
#include "writers/comparison_writer.h"
#include "writers/json_report.h"
#include "writers/json_values.h"
#include "writers/text_columns.h"

namespace vandrel::report {
namespace {

// The columns of the text: the width of each, blanks before it included.
constexpr int kNameWidth = 31;  // left-aligned
// One less than kNameWidth, so that a blank parts the longest name from the format.
constexpr std::size_t kMostNameBytes = 30;
constexpr std::string_view kCut = "...";
constexpr int kFormatWidth = 8;  // left-aligned
constexpr int kRecordsWidth = 14;
constexpr int kSizeWidth = 8;
constexpr int kPageSizeWidth = 8;
constexpr int kFileSizeWidth = 32;
constexpr int kMostRecordsWidth = 16;
constexpr int kShareWidth = 8;
constexpr int kYearsWidth = 14;

// Years with one decimal, the whole years grouped: "18,711.0"; "-" for none, or beyond 10^17.
std::string YearsText(double years) {
  constexpr double kMostYears = 1e17;
  // Negating the range test also turns away NaN, which fails every comparison. The upper bound
  // keeps the tenths below 10^18, within 64 bits.
  if (!(years >= 0 && years < kMostYears)) {
    return "-";
  }
  // Rounding to tenths before splitting lets a carry reach the whole years: 9.96 becomes 100
  // tenths and reads "10.0".
  const int64_t tenths = std::llround(years * 10);
  return Grouped(tenths / 10) + "." + std::to_string(tenths % 10);
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

std::string FileSizeText(int64_t bytes) {
  return Grouped(bytes) + " (" + BinarySize(bytes) + ")";
}

// Appends the entry's line, without its end.
void AddEntryText(const plan::PlanEntry& entry, const plan::EntrySize& size, std::string& line) {
  Left(line, NameCell(entry.name), kNameWidth);
  Left(line, FileFormatName(entry.inputs.fileFormat), kFormatWidth);
  if (!size.inputs) {
    Right(line, "-", kRecordsWidth);
    line += "  ";
    line += RowReason(size.best);
    return;
  }
  Right(line, Grouped(size.inputs->RecordCount), kRecordsWidth);
  Right(line, Grouped(size.inputs->RecordSize), kSizeWidth);
  // The inputs were taken but no page size serves, so the record count and size stay and the
  // reason starts at the page size.
  if (!size.sized()) {
    Right(line, "-", kPageSizeWidth);
    line += "  ";
    line += RowReason(size.best);
    return;
  }
  const bool largestFile = RulesOf(size.best.format).hasLargestFile;
  Right(line, Grouped(size.best.PageSize), kPageSizeWidth);
  Right(line, FileSizeText(size.best.cell.FileSize), kFileSizeWidth);
  Right(line, largestFile && size.best.mostRecords ? Grouped(*size.best.mostRecords) : "-",
        kMostRecordsWidth);
  Right(line, largestFile ? ShareText(size.best.share) : "-", kShareWidth);
  Right(line, size.fullInYears ? YearsText(*size.fullInYears) : "-", kYearsWidth);
}

std::string HeaderText() {
  std::string line;
  Left(line, "Name", kNameWidth);
  Left(line, "Format", kFormatWidth);
  Right(line, "Records", kRecordsWidth);
  Right(line, "Size", kSizeWidth);
  Right(line, "Page", kPageSizeWidth);
  Right(line, "File size", kFileSizeWidth);
  Right(line, "Most records", kMostRecordsWidth);
  Right(line, "Share", kShareWidth);
  Right(line, "Full in years", kYearsWidth);
  return line;
}

std::string Files(int64_t count) {
  return Grouped(count) + (count == 1 ? " file" : " files");
}

std::string TotalText(const plan::PlanTotal& total) {
  std::string line = "Total: " + Files(total.files);
  if (total.sizedFiles != total.files) {
    line += ", " + Grouped(total.sizedFiles) + " sized";
  }
  // 31 + 8 + 14 + 8 + 8 = 69, where the file size column starts, so the total stands under the
  // entries' sizes.
  constexpr int kBeforeFileSize =
      kNameWidth + kFormatWidth + kRecordsWidth + kSizeWidth + kPageSizeWidth;
  // The subtraction is unsigned and would wrap for a longer line; such a line goes unpadded.
  if (line.size() < static_cast<std::size_t>(kBeforeFileSize)) {
    line.append(static_cast<std::size_t>(kBeforeFileSize) - line.size(), ' ');
  }
  Right(line, total.FileSize ? FileSizeText(*total.FileSize) : std::string("-"), kFileSizeWidth);
  return line;
}

std::string EntryJson(const plan::PlanEntry& entry, const plan::EntrySize& size) {
  const bool sized = size.sized();
  const bool largestFile = sized && RulesOf(size.best.format).hasLargestFile;
  // The value is read before the flag is tested, so this serves only plain fields of size.best.
  // The members of size.inputs need their own conditional below, since an empty optional must not
  // be dereferenced.
  const auto when = [](bool has, int64_t value) {
    return has ? std::optional<int64_t>(value) : std::nullopt;
  };
  std::string json = "{\"name\":" + JsonText(entry.name);
  json += ",\"fileFormat\":" + JsonText(FileFormatName(entry.inputs.fileFormat));
  json += ",\"RecordCount\":" +
          JsonNumber(size.inputs ? std::optional<int64_t>(size.inputs->RecordCount) : std::nullopt);
  json += ",\"RecordSize\":" +
          JsonNumber(size.inputs ? std::optional<int64_t>(size.inputs->RecordSize) : std::nullopt);
  json += ",\"PageSize\":" + JsonNumber(when(sized, size.best.PageSize));
  json += ",\"FileSize\":" + JsonNumber(when(sized, size.best.cell.FileSize));
  json += ",\"SpareBytes\":" + JsonNumber(when(sized, size.best.cell.SpareBytes));
  json += ",\"mostRecords\":" + JsonNumber(largestFile ? size.best.mostRecords : std::nullopt);
  json += ",\"largestFile\":" + JsonNumber(when(largestFile, size.best.largestFile));
  json +=
      ",\"share\":" + JsonReal(largestFile ? std::optional<double>(size.best.share) : std::nullopt);
  json += ",\"growthPerYear\":" + JsonNumber(size.growthPerYear);
  json += ",\"fullInYears\":" + JsonReal(size.fullInYears);
  json += ",\"fault\":" + FaultJson(size.best) + '}';
  return json;
}

}  // namespace

std::string BinarySize(int64_t bytes) {
  struct Unit {
    int64_t bytes;
    const char* name;
  };
  static constexpr std::array<Unit, 4> kUnits = {{{int64_t{1} << 10, "KiB"},
                                                  {int64_t{1} << 20, "MiB"},
                                                  {int64_t{1} << 30, "GiB"},
                                                  {int64_t{1} << 40, "TiB"}}};
  const int64_t whole = bytes < 0 ? 0 : bytes;
  int64_t tenths = 0;
  std::size_t unit = 0;
  // Stops at the first unit that gives less than 1,024.0, or at TiB. The test is on the rounded
  // tenths: 1,048,575 bytes round to 10,240 tenths of a KiB, so the loop goes on and gives "1.0
  // MiB", not "1,024.0 KiB".
  for (;; ++unit) {
    const int64_t size = kUnits[unit].bytes;
    // Tenths of the unit, rounded half up. The remainder is below 2^40, so ten times it stays far
    // within 64 bits, and the quotient times ten too: it is at most 2^63 / 2^10.
    tenths = whole / size * 10 + (whole % size * 10 + size / 2) / size;
    if (unit + 1 == kUnits.size() || tenths < 10240) {
      break;
    }
  }
  return Grouped(tenths / 10) + "." + std::to_string(tenths % 10) + " " + kUnits[unit].name;
}

std::string NameCell(std::string_view name) {
  std::string_view kept = name;
  bool cut = false;
  if (name.size() > kMostNameBytes) {
    // Room for 27 bytes and the dots. name[end] is the first byte dropped; if it continues a UTF-8
    // character, the cut moves back to that character's start. A two-byte character at bytes 26
    // and 27 is left out whole, and 26 bytes stay.
    std::size_t end = kMostNameBytes - kCut.size();
    while (end > 0 && IsContinuationByte(name[end])) {
      --end;
    }
    kept = name.substr(0, end);
    cut = true;
  }
  std::string cell;
  cell.reserve(kept.size() + kCut.size());
  for (const char c : kept) {
    const auto byte = static_cast<unsigned char>(c);
    // A control character, such as a line feed in a name, would break the table's line; one byte
    // replaces one, so the length holds.
    cell += byte < 0x20U || byte == 0x7FU ? '?' : c;
  }
  if (cut) {
    cell += kCut;
  }
  return cell;
}

std::string PlanName(const std::optional<std::string>& own, std::string_view path) {
  // An own name wins even when it is empty; otherwise "plans/big.json" gives "big".
  if (own) {
    return *own;
  }
  return std::filesystem::path(path).stem().string();
}

PlanSummaryWriter::PlanSummaryWriter(Form form, LineEnd lineEnd)
    : form_(form), lineEnd_(lineEnd == LineEnd::CrLf ? "\r\n" : "\n") {}

void PlanSummaryWriter::AddEntry(const plan::PlanEntry& entry, const plan::EntrySize& size) {
  if (form_ == Form::Json) {
    // Relies on total_ not yet counting this entry, so total_.Add has to stay last. The comma goes
    // before an entry because the last one is not known here.
    entries_ += total_.files == 0 ? "\n" : ",\n";
    entries_ += EntryJson(entry, size);
  } else {
    AddEntryText(entry, size, entries_);
    entries_ += lineEnd_;
  }
  total_.Add(size);
}

std::string PlanSummaryWriter::Head(std::string_view name) const {
  if (form_ == Form::Json) {
    return "{\"plan\":{\"name\":" + JsonText(name) + ",\"files\":[";
  }
  std::string text = "Plan " + NameCell(name) + ": " + Files(total_.files);
  text += lineEnd_;
  text += HeaderText();
  text += lineEnd_;
  return text;
}

std::string PlanSummaryWriter::Tail() const {
  if (form_ == Form::Json) {
    // The line feed ends the last entry's line, which has none of its own; with no entries the
    // array is still valid.
    return "\n],\"total\":{\"files\":" + std::to_string(total_.files) +
           ",\"FileSize\":" + JsonNumber(total_.FileSize) + "}}}\n";
  }
  std::string text = TotalText(total_);
  text += lineEnd_;
  return text;
}

}  // namespace vandrel::report
