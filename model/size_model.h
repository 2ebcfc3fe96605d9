#pragma once

// The size model of a Btrieve data file: reading the inputs, the page arithmetic of the classic
// estimate and of the record manager's file formats, the two estimates behind one interface,
// the size table with its best cells, the report text and the report that builds its tables.
// Pure C++, no window code.

#include "model/arithmetic/format_estimate.h"  // IWYU pragma: export
#include "model/arithmetic/format_facts.h"     // IWYU pragma: export
#include "model/arithmetic/integer_rules.h"    // IWYU pragma: export
#include "model/arithmetic/number_reader.h"    // IWYU pragma: export
#include "model/arithmetic/page_arithmetic.h"  // IWYU pragma: export
#include "model/file_format.h"                 // IWYU pragma: export
#include "model/inputs/format_inputs.h"        // IWYU pragma: export
#include "model/inputs/report_inputs.h"        // IWYU pragma: export
#include "model/inputs/table_inputs.h"         // IWYU pragma: export
#include "model/inputs_record.h"               // IWYU pragma: export
#include "model/model_error.h"                 // IWYU pragma: export
#include "model/report/format_comparison.h"    // IWYU pragma: export
#include "model/report/report.h"               // IWYU pragma: export
#include "model/table/cell_growth.h"           // IWYU pragma: export
#include "model/table/classic_estimate.h"      // IWYU pragma: export
#include "model/table/estimate.h"              // IWYU pragma: export
#include "model/table/estimate_rules.h"        // IWYU pragma: export
#include "model/table/file_format_estimate.h"  // IWYU pragma: export
#include "model/table/size_table.h"            // IWYU pragma: export
#include "model/text/byte_sink.h"              // IWYU pragma: export
#include "model/text/report_writer.h"          // IWYU pragma: export
