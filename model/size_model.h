#pragma once

// The size model of a Btrieve data file: reading the inputs, the page arithmetic of the classic
// estimate and of the record manager's file formats, the size table with its best cells, the
// report state and the report text. Pure C++, no window code.

#include "model/classic_cells.h"    // IWYU pragma: export
#include "model/estimate_rules.h"   // IWYU pragma: export
#include "model/file_format.h"      // IWYU pragma: export
#include "model/format_cells.h"     // IWYU pragma: export
#include "model/format_estimate.h"  // IWYU pragma: export
#include "model/format_facts.h"     // IWYU pragma: export
#include "model/format_inputs.h"    // IWYU pragma: export
#include "model/inputs_record.h"    // IWYU pragma: export
#include "model/integer_rules.h"    // IWYU pragma: export
#include "model/model_error.h"      // IWYU pragma: export
#include "model/number_reader.h"    // IWYU pragma: export
#include "model/page_arithmetic.h"  // IWYU pragma: export
#include "model/report_state.h"     // IWYU pragma: export
#include "model/report_writer.h"    // IWYU pragma: export
#include "model/size_table.h"       // IWYU pragma: export
