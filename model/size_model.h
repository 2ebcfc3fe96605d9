#pragma once

// The size model of a Btrieve data file: reading the inputs, the page arithmetic, the size table
// with its best cells, and the report. Pure C++, no window code.

#include "inputs_record.h"    // IWYU pragma: export
#include "integer_rules.h"    // IWYU pragma: export
#include "model_error.h"      // IWYU pragma: export
#include "number_reader.h"    // IWYU pragma: export
#include "page_arithmetic.h"  // IWYU pragma: export
#include "report_writer.h"    // IWYU pragma: export
#include "size_table.h"       // IWYU pragma: export
