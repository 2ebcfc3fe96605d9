#include "writers/json_report.h"

#include <array>
#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "model/file_format.h"
#include "model/input_names.h"
#include "model/inputs/table_inputs.h"
#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"

namespace vandrel::report {
namespace {

using Json = nlohmann::ordered_json;

// A table's JSON is numbers, flags and one-character markers under fixed names, so it is written
// straight into its text, in the compact form the JSON library writes: no blanks, names in the
// order given.
class TableText {
 public:
  // A name and its value, after a comma unless the object or array has just begun.
  void Name(std::string_view name) {
    Separate();
    text_ += '"';
    text_ += name;
    text_ += "\":";
    first_ = true;
  }
  void Field(std::string_view name, int64_t value) {
    Name(name);
    Number(value);
  }
  void Number(int64_t value) {
    Separate();
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    text_.append(digits, written.ptr);
    first_ = false;
  }
  void Null() {
    Separate();
    text_ += "null";
    first_ = false;
  }
  void Text(std::string_view text) {  // a text with nothing to escape, such as a format's name
    Separate();
    text_ += '"';
    text_ += text;
    text_ += '"';
    first_ = false;
  }
  void Flag(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    first_ = false;
  }
  void Marker(char marker) {
    Separate();
    text_ += '"';
    text_ += marker;  // "*", "#", "!" or a blank: nothing to escape
    text_ += '"';
    first_ = false;
  }
  void Number(const std::optional<int64_t>& value) {
    if (value) {
      Number(*value);
    } else {
      Null();
    }
  }
  template <typename T, std::size_t N>
  void Numbers(const std::array<T, N>& values) {
    Open('[');
    for (const T& value : values) {
      Number(value);
    }
    Close(']');
  }
  void Open(char bracket) {
    Separate();
    text_ += bracket;
    first_ = true;
  }
  void Close(char bracket) {
    text_ += bracket;
    first_ = false;
  }

  std::string Take() { return std::move(text_); }

 private:
  void Separate() {
    if (!first_) {
      text_ += ',';
    }
  }

  std::string text_;
  bool first_ = true;
};

// The numbers of a cell, in the order they are written.
constexpr std::pair<std::string_view, int64_t SizeCell::*> kCellNumbers[] = {
    {"SlotSize", &SizeCell::SlotSize},     {"RecordsPerPage", &SizeCell::RecordsPerPage},
    {"DataPages", &SizeCell::DataPages},   {"AllocationPages", &SizeCell::AllocationPages},
    {"TotalPages", &SizeCell::TotalPages}, {"FileSize", &SizeCell::FileSize},
    {"SpareBytes", &SizeCell::SpareBytes}};

}  // namespace

std::string_view FaultName(FitFault fault) {
  switch (fault) {
    case FitFault::None:
      break;
    case FitFault::RecordCount:
      return "recordCount";
    case FitFault::Record:
      return "record";
    case FitFault::KeyEntries:
      return "keyEntries";
    case FitFault::KeySegments:
      return "keySegments";
  }
  return "";
}

namespace {

void CellJson(const SizeTable& table, int row, int column, TableText& json) {
  const TableCell& cell = table.rows[row].cells[column];
  json.Open('{');
  json.Name("fits");
  json.Flag(cell.fits);
  for (const auto& [name, number] : kCellNumbers) {
    json.Field(name, cell.*number);
  }
  json.Name("marker");
  json.Marker(CellMarker(table, column, cell));
  const std::optional<int64_t>& most = table.cellMost[row][column];
  if (table.rules->hasLargestFile && cell.fits) {
    json.Name("withinLimit");
    json.Flag(cell.withinLimit);
    json.Name("mostRecords");
    json.Number(most);
  } else if (table.rules->hasLargestFile && most) {
    // Refused for its record count alone: its record and keys fit, and this many records do.
    json.Name("mostRecords");
    json.Number(most);
  }
  if (cell.fault != FitFault::None) {  // only a format's cells say why
    json.Name("fault");
    json.Text(FaultName(cell.fault));
  }
  json.Close('}');
}

// The inputs a table was built from, the numbers under the names their messages' errors give
// them; a format's own inputs only in a format.
void InputsJson(const TableInputs& inputs, const EstimateRules& rules, bool withFormat,
                TableText& json) {
  json.Open('{');
  if (withFormat) {
    json.Name("fileFormat");
    json.Text(FileFormatName(inputs.format));
  }
  json.Field(NamesOf(Input::RecordCount).json, inputs.RecordCount);
  json.Field(NamesOf(Input::RecordSize).json, inputs.RecordSize);
  json.Name("RecordType");
  json.Text(inputs.recordType == RecordType::Variable ? "variable" : "fixed");
  json.Name("keys");
  json.Open('[');
  for (int k = 0; k < inputs.KeyCount; ++k) {
    const KeyInput& key = inputs.keys[k];
    json.Open('{');
    json.Field(NamesOf(Input::KeyLength).json, key.KeyLength);
    json.Name("duplicates");
    json.Text(DuplicatesName(key.duplicates));
    json.Name(NamesOf(Input::KeyDistinct).json);
    json.Number(key.distinct);
    json.Close('}');
  }
  json.Close(']');
  if (rules.ownInputs) {
    json.Name("SystemData");
    json.Flag(inputs.systemData);
    json.Field(NamesOf(Input::ReservedDuplicatePointers).json, inputs.ReservedDuplicatePointers);
    json.Name("BlankTruncation");
    json.Flag(inputs.blankTruncation);
    json.Name("VariableTailAllocationTables");
    json.Flag(inputs.variableTailAllocationTables);
    json.Field(NamesOf(Input::AlternateCollatingSequences).json,
               inputs.alternateCollatingSequences);
    json.Name("ReferentialIntegrity");
    json.Flag(inputs.referentialIntegrity);
  }
  json.Close('}');
}

std::string_view InputName(Input input) {
  return NamesOf(input).json;
}

}  // namespace

std::string InputsJson(const TableInputs& inputs, const EstimateRules& rules, bool withFormat) {
  TableText json;
  InputsJson(inputs, rules, withFormat, json);
  return json.Take();
}

std::string TableJson(const TableView& view) {
  const SizeTable& table = view.table;
  const EstimateRules& rules = *table.rules;
  TableText json;
  json.Open('{');
  json.Field("table", view.number);
  if (rules.namesFormat) {
    json.Name("FileFormat");
    json.Text(FileFormatName(rules.format));
  }
  json.Name("inputs");
  InputsJson(view.inputs, rules, /*withFormat=*/true, json);
  json.Field("RecordCount", table.RecordCount);
  json.Field("RecordSize", table.RecordSize);
  json.Field("VariableExtra", table.VariableExtra);
  json.Name("RecordLength");
  json.Numbers(table.RecordLength);
  json.Name("rows");
  json.Open('[');
  for (int r = 0; r < table.rowCount; ++r) {
    const TableRow& row = table.rows[r];
    json.Open('{');
    json.Field("PageSize", row.PageSize);
    json.Name("IndexPages");  // nothing where some key has no index at the page size
    json.Number(row.indexFault == FitFault::None ? std::optional<int64_t>(row.IndexPages)
                                                 : std::nullopt);
    json.Name("cells");
    json.Open('[');
    for (int j = 0; j < kColumns; ++j) {
      CellJson(table, r, j, json);
    }
    json.Close(']');
    json.Close('}');
  }
  json.Close(']');
  json.Name("BestSize");
  json.Open('[');
  for (const std::optional<int64_t>& size : table.BestSize) {
    json.Number(size);
  }
  json.Close(']');
  json.Name("BestSpare");
  json.Numbers(table.BestSpare);
  json.Name("MinimumSize");
  json.Number(table.MinimumSize);
  // Nothing where a column has no best cell and the estimate then proposes nothing.
  std::array<std::optional<int64_t>, kColumns> proposed{};
  std::array<std::optional<int64_t>, kColumns> difference{};
  for (int j = 0; j < kColumns; ++j) {
    if (table.BestSize[j] || rules.answerWithoutBest) {
      proposed[j] = ProposedLength(table, j);
      difference[j] = *proposed[j] - table.RecordSize;
    }
  }
  json.Name("ProposedLength");
  json.Numbers(proposed);
  json.Name("ProposedDifference");
  json.Numbers(difference);
  if (table.beyondFormat) {  // no page size of the format holds the count
    json.Name("beyondFormat");
    json.Flag(true);
  }
  json.Close('}');
  return json.Take();
}

std::string ErrorJson(const ModelError& error, int64_t table) {
  const bool ofAKeyRow = error.input == Input::KeyLength || error.input == Input::KeyDistinct;
  const Json keyRow = ofAKeyRow ? Json(error.keyRow) : Json(nullptr);
  return Json{{"table", table},
              {"input", InputName(error.input)},
              {"keyRow", keyRow},
              {"message", error.message}}
      .dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonWriter::Take(const TableView& view) {
  return out_.Append(view.number == 1 ? "\n" : ",\n") && out_.Append(TableJson(view));
}

bool JsonWriter::End(const Status& failure, int64_t tables) {
  std::string end = "\n]";
  if (!failure.ok()) {
    end += ",\"error\":" + ErrorJson(failure.error(), tables + 1);
  }
  end += "}\n";
  return out_.Append(end);
}

}  // namespace vandrel::report
