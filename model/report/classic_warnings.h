#pragma once

// What a classic table's figures hide: the classic estimate keeps its report as it always was,
// also where its reading of the fields and its fixed fields give plausible but wrong figures.
// These lines say where a table meets such a limit, which input it concerns and how to see the
// real figures: in a file format, which reads each field as one number, takes whole numbers
// only, refuses negative ones, marks the best cell of any size and writes wider fields.

#include <string>
#include <vector>

#include "model/inputs/report_inputs.h"
#include "model/table/size_table.h"

namespace vandrel {

// The limits the classic table `table` of a report of `inputs` meets, one line each (without a
// line end), in the order of the inputs and then of the table's columns; none for a format's
// table. The lines name the Format menu, or --file-format when the inputs name their fields as
// vandrel-report does.
std::vector<std::string> ClassicWarnings(const ReportInputs& inputs, const SizeTable& table);

}  // namespace vandrel
