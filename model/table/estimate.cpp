#include "model/table/estimate.h"

#include <array>

namespace vandrel {
namespace {

// Whether two cells of a row are the same file at every count: both fit, with as many records a
// page.
bool SameFileAtEveryCount(const TableCell& a, const TableCell& b) {
  return a.fits && b.fits && a.RecordsPerPage == b.RecordsPerPage;
}

}  // namespace

ReportInputs ReadInputs(const InputsRecord& fields) {
  return ReadFields(fields, RulesOf(fields.fileFormat).numbers);
}

Result<std::shared_ptr<const Estimate>> OpenEstimate(const ReportInputs& inputs) {
  return RulesOf(inputs.format).open(inputs);
}

void FindMostRecords(const Estimate& estimate, MostOf which, SizeTable& table) {
  // The column of each row whose cell was asked for last, -1 before the first: a cell of the
  // same file holds as many records, and the estimate is not asked again.
  std::array<int, kMostPageSizes> asked{};
  asked.fill(-1);
  for (int j = 0; j < kColumns; ++j) {
    std::optional<int64_t>& most = table.mostRecords[j];
    most.reset();
    table.mostBeyondRow[j].reset();
    // A column without a best cell answers with the most that any of its cells holds.
    const bool noBest = !table.BestSize[j];
    for (int r = 0; r < table.rowCount; ++r) {
      std::optional<int64_t>& cellMost = table.cellMost[r][j];
      cellMost.reset();
      const TableCell& cell = table.rows[r].cells[j];
      const char marker = CellMarker(table, j, cell);
      const bool best = marker == '#' || marker == '*';
      if (!cell.MayHoldRecords() || (which == MostOf::BestCells && !best && !noBest)) {
        continue;
      }
      const int before = asked[r];
      if (before >= 0 && SameFileAtEveryCount(table.rows[r].cells[before], cell)) {
        cellMost = table.cellMost[r][before];
      } else {
        cellMost = estimate.MostRecordsAt(table, r, j);
      }
      asked[r] = j;
      if ((best || noBest) && cellMost && (!most || *most < *cellMost)) {
        most = cellMost;
        if (noBest) {
          table.mostBeyondRow[j] = r;
        }
      }
    }
  }
}

}  // namespace vandrel
