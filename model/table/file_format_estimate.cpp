/*
 * Computes the tables of one file format from inputs that are checked once, when the report opens.
 * The constructor works out the index and the growth of each page size, since neither depends on
 * the record length, and the const methods then share them from table to table. ComputeCells has
 * to succeed on a table before the other methods are asked about its cells, because they read the
 * page sizes, record lengths and records per page it left there. Position r means the same page
 * size in the format's facts, index_, growth_ and the table's rows.
 */
#include "model/table/file_format_estimate.h"

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/most_records.h"
#include "model/messages/limit_messages.h"

namespace vandrel {

FileFormatEstimate::FileFormatEstimate(const FormatTableInputs& inputs)
    : Estimate(RulesOf(inputs.inputs.format), inputs.shown),
      file_(inputs.inputs),
      RecordCountText_(inputs.RecordCountText),
      recordOverhead_(PhysicalRecordOverhead(inputs.inputs)) {
  const std::span<const int64_t> pageSizes = FactsOf(file_.format).pageSizes;
  // The constructor cannot return an error, so a page size whose index fails leaves both its slots
  // empty and ComputeCells reports it later. The slots number kMostPageSizes, so a format with
  // more page sizes needs that constant raised.
  for (std::size_t r = 0; r < pageSizes.size(); ++r) {
    const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(file_, pageSizes[r]);
    if (index.ok()) {
      index_[r] = index.value();
      growth_[r].emplace(file_, FormatPage{pageSizes[r], index.value()});
    }
  }
}

// The checks run before the object is made, so an estimate exists only for inputs that passed
// them.
Result<std::shared_ptr<const Estimate>> FileFormatEstimate::Open(const ReportInputs& inputs) {
  const Result<FormatTableInputs> checked = CheckFormatInputs(inputs);
  if (!checked.ok()) {
    return checked.error();
  }
  return std::shared_ptr<const Estimate>(
      std::make_shared<const FileFormatEstimate>(checked.value()));
}

// Reads the column's length from the table, so ComputeCells must have set RecordLength first.
OversizedFile FileFormatEstimate::OversizedAt(const SizeTable& table, int column,
                                              int64_t PageSize) const {
  // A file holds at most the format's most records, whose file stays far below 2^63 bytes; the
  // checked arithmetic still says which cell passes them, should one ever do.
  return {.count = FileCount::Bytes,
          .RecordCount = file_.RecordCount,
          .PageSize = PageSize,
          .RecordLength = table.RecordLength[column],
          .KeyCount = file_.KeyCount,
          .RecordCountText = RecordCountText_};
}

// An error in the lengths leaves the table as it was, but one found in the loop leaves it partly
// filled, so a caller must not use a table after a failure. With a record size of 100 and an
// offset of 5, the first column's length is 105.
Status FileFormatEstimate::ComputeCells(int64_t LengthOffset, SizeTable& table) const {
  const TableInputs& shown = inputs();
  const Result<RecordLengths> lengths = RecordLengthsAt(shown.RecordSize, LengthOffset);
  if (!lengths.ok()) {
    return lengths.error();
  }
  const FormatFacts& facts = FactsOf(file_.format);
  table.RecordCount = file_.RecordCount;
  table.RecordSize = shown.RecordSize;
  table.VariableExtra = file_.variable ? facts.variableExtra : 0;
  table.RecordLength = lengths.value();
  table.rowCount = static_cast<int>(facts.pageSizes.size());
  for (int r = 0; r < table.rowCount; ++r) {
    TableRow& row = table.rows[r];
    row.PageSize = facts.pageSizes[r];
    const std::optional<FormatIndex>& index = index_[r];
    // The index has no column of its own, so the message quotes the length of column 0.
    if (!index) {
      return FileTooLarge(OversizedAt(table, 0, row.PageSize));
    }
    row.IndexPages = index->IndexPages;
    // An index can exist and still carry a fault. That fault is passed on to the row and does not
    // stop the table.
    row.indexFault = index->fault;
    // The page, with its index of every key, is the same for the row's five cells.
    const FormatPage page{row.PageSize, *index};
    for (int j = 0; j < kColumns; ++j) {
      const FormatRecord record{.RecordLength = table.RecordLength[j],
                                .recordOverhead = recordOverhead_};
      // A returned fault ends the whole table, whichever kind it is. A cell that merely does not
      // fit is no fault and stays in the table with fits unset.
      if (FillFormatCell(file_, record, page, row.cells[j])) {
        return FileTooLarge(OversizedAt(table, j, row.PageSize));
      }
    }
  }
  return {};
}

std::optional<int64_t> FileFormatEstimate::MostRecordsAt(const SizeTable& table, int row,
                                                         int column) const {
  const TableRow& cells = table.rows[row];
  const TableCell& cell = cells.cells[column];
  // A table whose cells were computed has the index of every row.
  const std::optional<FileGrowth>& growth = growth_[row];
  if (cell.fits && growth) {
    return growth->MostRecords(cell.RecordsPerPage);
  }
  // A cell refused for its record count alone may still hold fewer records.
  const FormatRecord record{.RecordLength = table.RecordLength[column],
                            .recordOverhead = recordOverhead_};
  // After a successful ComputeCells the row has its index, so the empty FormatIndex only keeps the
  // expression defined.
  return MostRecords(file_, record, {cells.PageSize, index_[row].value_or(FormatIndex{})});
}

// The limit follows from the format, the page size and the records per page, not from the record
// count. A cell that does not fit is turned away before its records per page are used.
std::optional<int64_t> FileFormatEstimate::LargestFileOf(const SizeTable& table, int row,
                                                         int column) const {
  const TableRow& cells = table.rows[row];
  const TableCell& cell = cells.cells[column];
  if (!cell.fits) {
    return std::nullopt;
  }
  return LargestFileAt(FactsOf(file_.format), cells.PageSize, cell.RecordsPerPage);
}

// Takes the length and page size from the table but the count from the caller, so neither file_
// nor the table changes and only cell is written.
std::optional<ArithmeticFault> FileFormatEstimate::CellAt(const SizeTable& table, int row,
                                                          int column, int64_t RecordCount,
                                                          TableCell& cell) const {
  const FormatRecord record{.RecordLength = table.RecordLength[column],
                            .recordOverhead = recordOverhead_};
  return FillFormatCellAt(file_, record, table.rows[row].PageSize, RecordCount, cell);
}

int64_t FileFormatEstimate::LastOfSameFile(const SizeTable& table, int row, int column,
                                           int64_t RecordCount) const {
  const int64_t RecordsPerPage = table.rows[row].cells[column].RecordsPerPage;
  const std::optional<FileGrowth>& growth = growth_[row];
  if (!growth) {
    // The namespace is spelled out because the member of the same name hides the free function
    // inside the class.
    return vandrel::LastOfSameFile(file_, table.rows[row].PageSize, RecordsPerPage, RecordCount);
  }
  return growth->LastOfSameFile(RecordsPerPage, RecordCount);
}

// Has the signature of EstimateRules::open, so FormatRules can store its address.
Result<std::shared_ptr<const Estimate>> OpenFileFormatEstimate(const ReportInputs& inputs) {
  return FileFormatEstimate::Open(inputs);
}

}  // namespace vandrel
