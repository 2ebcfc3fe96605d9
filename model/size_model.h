#pragma once

// The size model of a Btrieve data file: reading the inputs, the page arithmetic, the size table
// with its best cells, and the report; and the same for the file formats of the record manager.
// Pure C++, no window code.

#include "model/file_format.h"           // IWYU pragma: export
#include "model/format_estimate.h"       // IWYU pragma: export
#include "model/format_facts.h"          // IWYU pragma: export
#include "model/format_inputs.h"         // IWYU pragma: export
#include "model/format_report_writer.h"  // IWYU pragma: export
#include "model/format_table.h"          // IWYU pragma: export
#include "model/inputs_record.h"         // IWYU pragma: export
#include "model/integer_rules.h"         // IWYU pragma: export
#include "model/model_error.h"           // IWYU pragma: export
#include "model/number_reader.h"         // IWYU pragma: export
#include "model/page_arithmetic.h"       // IWYU pragma: export
#include "model/report_writer.h"         // IWYU pragma: export
#include "model/size_table.h"            // IWYU pragma: export
