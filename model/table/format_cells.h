#pragma once

// The cells of a file format's table: a row for each page size of the format, the index of each
// page size, and every cell computed with the format's 64-bit arithmetic (format_estimate.h).

#include <cstdint>
#include <optional>

#include "model/inputs/format_inputs.h"
#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/table/size_table.h"

namespace vandrel {

// Reads and checks the inputs of one table of the format, and computes the cells of the table
// whose first record length is the record size + LengthOffset; or says which input lies beyond
// the limits. Fills everything of table but its best cells.
Status ComputeFormatCells(const FormatKeyRows& keys, const InputsRecord& inputs,
                          int64_t LengthOffset, SizeTable& table);

// The most records that the cell of a row and column of a format's table holds within the
// format's largest file (see MostRecords); nothing for a cell that does not fit.
std::optional<int64_t> CellMostRecords(const SizeTable& table, int row, int column);

// The most records that the best cells of each column hold, after FindBestCells: mostRecords.
void FindMostRecords(SizeTable& table);

}  // namespace vandrel
