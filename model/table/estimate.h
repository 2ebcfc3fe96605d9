#pragma once

// The one interface of every estimate, the classic one and that of the file formats: it reads
// the fields by its own number rule, checks them and captures the keys once when a report
// opens, and then computes the cells of each table, the most records a cell holds, and a cell
// at any record count. The report, the writers and the chart see only this interface.

#include <cstdint>
#include <memory>
#include <optional>

#include "model/arithmetic/page_arithmetic.h"
#include "model/inputs/report_inputs.h"
#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/table/estimate_rules.h"
#include "model/table/size_table.h"

namespace vandrel {

class Estimate {
 public:
  Estimate(const EstimateRules& rules, const TableInputs& inputs)
      : rules_(rules), inputs_(inputs) {}
  virtual ~Estimate() = default;
  Estimate(const Estimate&) = delete;
  Estimate& operator=(const Estimate&) = delete;

  const EstimateRules& rules() const { return rules_; }
  // The inputs as the estimate checked them.
  const TableInputs& inputs() const { return inputs_; }

  // Computes the cells of the table whose first record length is the record size +
  // LengthOffset: everything of table but its best cells and most records; or says which input
  // lies beyond the limits.
  virtual Status ComputeCells(int64_t LengthOffset, SizeTable& table) const = 0;

  // The most records that a cell of a table holds within the estimate's largest file; nothing
  // for a cell that does not fit, and for an estimate that knows no largest file. Two cells of
  // a row that fit with as many records a page have the same file at every count, and hold as
  // many records.
  virtual std::optional<int64_t> MostRecordsAt(const SizeTable& table, int row,
                                               int column) const = 0;

  // The largest file that the cell at row and column of table may have; nothing for a cell that
  // does not fit, and for an estimate that knows no largest file.
  virtual std::optional<int64_t> LargestFileOf(const SizeTable& table, int row,
                                               int column) const = 0;

  // The cell at row and column of table, a cell that fits, with RecordCount records instead,
  // written into cell; or the fault of its arithmetic.
  virtual std::optional<ArithmeticFault> CellAt(const SizeTable& table, int row, int column,
                                                int64_t RecordCount, TableCell& cell) const = 0;

  // The largest count, from RecordCount (0 or more) on, whose file at row and column is that of
  // RecordCount records: one below where the data pages or a key's pages grow next.
  virtual int64_t LastOfSameFile(const SizeTable& table, int row, int column,
                                 int64_t RecordCount) const = 0;

 private:
  const EstimateRules& rules_;
  TableInputs inputs_;
};

// The fields read once, by the number rule of their estimate.
ReportInputs ReadInputs(const InputsRecord& fields);

// The estimate of the inputs' format, its inputs checked and its keys captured; or why no table
// of these inputs can be built.
Result<std::shared_ptr<const Estimate>> OpenEstimate(const ReportInputs& inputs);

// The most records of the cells of a table, after FindBestCells: of every cell that fits, or
// only of the best cells; and of each column, the most its best cells hold.
void FindMostRecords(const Estimate& estimate, MostOf which, SizeTable& table);

}  // namespace vandrel
