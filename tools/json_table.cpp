#include "tools/json_table.h"

#include <nlohmann/json.hpp>

#include "model/report_writer.h"
#include "model/size_table.h"

namespace vandrel::report {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Array(const T& values) {
  Json array = Json::array();
  for (const auto& value : values) {
    array.push_back(value);
  }
  return array;
}

Json CellJson(const SizeTable& table, int column, const SizeCell& cell) {
  return Json{{"fits", cell.fits},
              {"SlotSize", cell.SlotSize},
              {"RecordsPerPage", cell.RecordsPerPage},
              {"DataPages", cell.DataPages},
              {"AllocationPages", cell.AllocationPages},
              {"TotalPages", cell.TotalPages},
              {"FileSize", cell.FileSize},
              {"SpareBytes", cell.SpareBytes},
              {"marker", std::string(1, CellMarker(table, column, cell))}};
}

const char* InputName(Input input) {
  switch (input) {
    case Input::RecordCount:
      return "RecordCount";
    case Input::RecordSize:
      return "RecordSize";
    case Input::KeyLength:
      return "KeyLength";
  }
  return "";
}

}  // namespace

std::string TableJson(const SizeTable& table, int64_t number) {
  Json rows = Json::array();
  for (const TableRow& row : table.rows) {
    Json cells = Json::array();
    for (int j = 0; j < kColumns; ++j) {
      cells.push_back(CellJson(table, j, row.cells[j]));
    }
    rows.push_back(Json{
        {"PageSize", row.PageSize}, {"IndexPages", row.IndexPages}, {"cells", std::move(cells)}});
  }
  Json proposed = Json::array();
  Json difference = Json::array();
  for (int j = 0; j < kColumns; ++j) {
    proposed.push_back(ProposedLength(table, j));
    difference.push_back(ProposedLength(table, j) - table.RecordSize);
  }
  const Json document{{"table", number},
                      {"RecordCount", table.RecordCount},
                      {"RecordSize", table.RecordSize},
                      {"VariableExtra", table.VariableExtra},
                      {"RecordLength", Array(table.RecordLength)},
                      {"rows", std::move(rows)},
                      {"BestSize", Array(table.BestSize)},
                      {"BestSpare", Array(table.BestSpare)},
                      {"MinimumSize", table.MinimumSize},
                      {"ProposedLength", std::move(proposed)},
                      {"ProposedDifference", std::move(difference)}};
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ErrorJson(const ModelError& error, int64_t table) {
  const Json keyRow = error.input == Input::KeyLength ? Json(error.keyRow) : Json(nullptr);
  return Json{{"table", table},
              {"input", InputName(error.input)},
              {"keyRow", keyRow},
              {"message", error.message}}
      .dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vandrel::report
