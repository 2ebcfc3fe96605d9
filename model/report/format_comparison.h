#pragma once

// The formats side by side: for one set of inputs, the first table of each file format, and of
// it the best cell of the Default Record Size (the first column), with the most records and the
// largest file at its page size. Each row is read off the report that `vandrel-report
// --file-format F` builds for the same inputs, by the same Report.

#include <array>
#include <cstdint>
#include <optional>

#include "model/arithmetic/page_arithmetic.h"
#include "model/file_format.h"
#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/model_error.h"

namespace vandrel {

// The formats a comparison has a row for, in its order.
inline constexpr std::array<FileFormat, 5> kComparedFormats = {
    FileFormat::Format6x, FileFormat::Format7x, FileFormat::Format8x, FileFormat::Format90,
    FileFormat::Format95};

struct FormatComparison {
  FileFormat format = FileFormat::Format95;
  // Why the inputs make no table in this format (an input beyond its range); nothing else of
  // the row then counts.
  std::optional<ModelError> refused;
  // The best cell of the first column, of best cells that tie the one of the smallest page size;
  // nothing where no page size fits within the largest file.
  std::optional<int> bestRow;
  int64_t PageSize = 0;                // of the best cell
  TableCell cell;                      // the best cell
  std::optional<int64_t> mostRecords;  // at the best cell's page size and record length
  int64_t largestFile = 0;             // at the best cell's page size
  double share = 0;                    // of the largest file that the file takes, in percent
  // Without a best cell: why the cell of the smallest page size does not count, its fault, or
  // that it fits but lies beyond the largest file (fault None).
  FitFault fault = FitFault::None;
  bool smallest = false;  // the smallest file of the rows
};

struct Comparison {
  // The inputs the rows were built from, as the first format that took them checked them; none
  // when no format did.
  std::optional<TableInputs> inputs;
  std::array<FormatComparison, kComparedFormats.size()> formats{};
};

// The row of the fields' own estimate: the best cell of the Default Record Size in the first table
// of the report the fields make, with the inputs that table was built from (none when the
// estimate refuses the fields). A plan sizes each of its files by it.
struct FirstColumn {
  FormatComparison row;
  std::optional<TableInputs> inputs;
};
FirstColumn BestOfFirstColumn(const InputsRecord& fields);

// The rows of every format for the fields, whatever format they name.
Comparison CompareFormats(InputsRecord fields);

}  // namespace vandrel
