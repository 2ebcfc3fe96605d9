#include "model/report/format_comparison.h"

#include <utility>

#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"

namespace vandrel {
namespace {

FormatComparison RowOf(const Estimate& estimate, const SizeTable& table) {
  FormatComparison row;
  row.format = table.rules->format;
  constexpr int kDefaultSize = 0;  // the column of the Default Record Size
  for (int r = 0; r < table.rowCount; ++r) {
    const TableCell& cell = table.rows[r].cells[kDefaultSize];
    const char marker = CellMarker(table, kDefaultSize, cell);
    if (marker == '#' || marker == '*') {
      row.bestRow = r;
      row.PageSize = table.rows[r].PageSize;
      row.cell = cell;
      row.mostRecords = table.cellMost[r][kDefaultSize];
      row.largestFile = estimate.LargestFileOf(table, r, kDefaultSize).value_or(0);
      row.share = row.largestFile > 0 ? 100.0 * static_cast<double>(cell.FileSize) /
                                            static_cast<double>(row.largestFile)
                                      : 0;
      return row;
    }
  }
  row.fault = table.rows[0].cells[kDefaultSize].fault;
  return row;
}

// Takes the row of the first table of a report, with the inputs it was built from, as the
// table is handed on: the table itself is not kept.
class FirstRow : public TableSink {
 public:
  explicit FirstRow(const Report& report) : report_(report) {}

  bool Take(const TableView& view) override {
    column.row = RowOf(*report_.estimate(), view.table);
    column.inputs = view.inputs;
    return true;
  }
  bool showsInputsLine() const override { return false; }

  FirstColumn column;

 private:
  const Report& report_;
};

}  // namespace

FirstColumn BestOfFirstColumn(const InputsRecord& fields) {
  Report report(fields);
  FirstRow first(report);
  const Status built = report.AddTable(first);
  if (!built.ok()) {
    FirstColumn refused;
    refused.row.format = fields.fileFormat;
    refused.row.refused = built.error();
    return refused;
  }
  return first.column;
}

Comparison CompareFormats(InputsRecord fields) {
  Comparison comparison;
  for (std::size_t i = 0; i < kComparedFormats.size(); ++i) {
    fields.fileFormat = kComparedFormats[i];
    FirstColumn column = BestOfFirstColumn(fields);
    comparison.formats[i] = column.row;
    if (!comparison.inputs) {
      comparison.inputs = column.inputs;
    }
  }
  // The smallest file of the rows that have one, each of them where they tie.
  std::optional<int64_t> smallest;
  for (const FormatComparison& row : comparison.formats) {
    if (row.bestRow && (!smallest || row.cell.FileSize < *smallest)) {
      smallest = row.cell.FileSize;
    }
  }
  for (FormatComparison& row : comparison.formats) {
    row.smallest = row.bestRow && row.cell.FileSize == smallest;
  }
  return comparison;
}

}  // namespace vandrel
