#include "model/report/classic_warnings.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "model/arithmetic/integer_rules.h"
#include "model/input_names.h"
#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"

namespace vandrel {
namespace {

// The largest file size that the classic report's 11-character size field shows apart from the
// number before it: one of 11 digits fills the field, one of 12 or more loses its first digits.
constexpr int64_t kWidestClassicSize = 9999999999;

std::string FieldName(Input input, int keyRow) {
  const InputNames& names = NamesOf(input);
  std::string name(names.field);
  if (names.withArticle) {
    name = "The " + std::string(1, static_cast<char>(name[0] - 'A' + 'a')) + name.substr(1);
  }
  if (names.ofAKeyRow) {
    name += " of Index " + std::to_string(keyRow + 1);
  }
  return name;
}

// A number read from a field: whole ones grouped, others in the fewest digits that read back.
std::string NumberText(double value) {
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15) {
    return Grouped(static_cast<int64_t>(value));
  }
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  return written.ec == std::errc() ? std::string(digits, written.ptr) : std::string("?");
}

// The lines of one numeric field; `rounded` is the whole number the estimate computed with.
void FieldWarnings(const FieldReading& field, Input input, int keyRow,
                   std::optional<int64_t> rounded, std::string_view where,
                   std::vector<std::string>& lines) {
  if (!field.given || !field.value) {
    return;
  }
  const std::string name = FieldName(input, keyRow) + " " + QuotedText(field.text);
  const double value = *field.value;
  // The leading rule read all of the text when the whole text is one number without the commas
  // that only a file format reads.
  const FieldReading entire = ReadField(field.text, NumberRule::Entire);
  const bool readWhole =
      entire.isNumber && field.text.find(',') == std::string::npos && entire.value == value;
  if (!readWhole) {
    std::string line = name + " was read as " + NumberText(value) +
                       ": the classic estimate stops at the first character that is not a "
                       "digit; ";
    if (entire.isNumber && entire.value) {
      line +=
          "in a file format the whole text is one number, it reads " + NumberText(*entire.value);
    } else {
      line += "a file format reads the whole text as one number and refuses this one";
    }
    lines.push_back(line + " (" + std::string(where) + ")");
  }
  if (rounded && static_cast<double>(*rounded) != value) {
    lines.push_back(name + " was rounded to " + Grouped(*rounded) +
                    ": the classic estimate rounds a fraction to the nearest whole number; a "
                    "file format takes whole numbers only (" +
                    std::string(where) + ")");
  }
  if (rounded && *rounded < 0) {
    lines.push_back(name + " is negative: the classic estimate computes with " + Grouped(*rounded) +
                    " as typed and its figures mean nothing; a file format refuses it (" +
                    std::string(where) + ")");
  }
}

std::optional<int64_t> Rounded16(const std::optional<double>& value) {
  const std::optional<int16_t> rounded = value ? ToInt16(*value) : std::nullopt;
  return rounded ? std::optional<int64_t>(*rounded) : std::nullopt;
}

}  // namespace

std::vector<std::string> ClassicWarnings(const ReportInputs& inputs, const SizeTable& table) {
  std::vector<std::string> lines;
  if (inputs.format != FileFormat::Classic || table.rules->format != FileFormat::Classic) {
    return lines;
  }
  const std::string_view where =
      inputs.naming == InputNaming::CommandLine
          ? "to see the real figures, give a file format with --file-format"
          : "to see the real figures, choose a file format from the Format menu";
  const std::optional<int32_t> count =
      inputs.RecordCount.value ? ToInt32(*inputs.RecordCount.value) : std::nullopt;
  FieldWarnings(inputs.RecordCount, Input::RecordCount, -1,
                count ? std::optional<int64_t>(*count) : std::nullopt, where, lines);
  FieldWarnings(inputs.RecordSize, Input::RecordSize, -1, Rounded16(inputs.RecordSize.value), where,
                lines);
  for (int k = 0; k < kKeyRows; ++k) {
    const FieldReading& length = inputs.keys[k].length;
    FieldWarnings(length, Input::KeyLength, k, Rounded16(length.value), where, lines);
  }

  for (int j = 0; j < kColumns; ++j) {
    if (table.BestSize[j]) {
      continue;
    }
    bool fits = false;
    for (int r = 0; r < table.rowCount; ++r) {
      fits = fits || table.rows[r].cells[j].fits;
    }
    if (fits) {
      const std::string length = std::to_string(table.RecordLength[j]);
      std::string line = "Record length " + length;
      line += ": its files are all " + Grouped(kNoBestSize);
      line += " bytes or more, so the classic estimate marks none of them and its Answer proposes ";
      line += length;
      line += " itself; a file format marks the best of them (";
      line += where;
      line += ")";
      lines.push_back(std::move(line));
    }
  }

  int wide = 0;
  std::string first;
  for (int r = 0; r < table.rowCount; ++r) {
    for (int j = 0; j < kColumns; ++j) {
      const TableCell& cell = table.rows[r].cells[j];
      if (cell.fits && cell.FileSize > kWidestClassicSize) {
        if (wide == 0) {
          first = Grouped(cell.FileSize) + " bytes at page size " +
                  std::to_string(table.rows[r].PageSize) + " and record length " +
                  std::to_string(table.RecordLength[j]);
        }
        ++wide;
      }
    }
  }
  if (wide != 0) {
    lines.push_back(std::to_string(wide) + (wide == 1 ? " file size has" : " file sizes have") +
                    " 11 digits or more, the first " + first +
                    ": the classic report's 11-character field cuts such a number on the left "
                    "or runs it into the number before it; a file format shows it whole (" +
                    std::string(where) + ")");
  }
  return lines;
}

}  // namespace vandrel
