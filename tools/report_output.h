#pragma once

#include <cstdio>

#include "model/model_error.h"
#include "tools/report_options.h"

namespace vandrel::report {

// Writes the report table by table to out, as each table is built, and returns the exit status.
// A table beyond the limits ends the report: the tables before it are written in full and
// flushed, then its message goes to err as one line.
int WriteTextReport(const ReportOptions& options, std::FILE* out, std::FILE* err);

// The same as one JSON document; see writers/json_report.h for its shape.
int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err);

// The formats side by side for the inputs, as text or JSON (writers/comparison_writer.h); exit
// status 0, or 1 with the reason on err when out refuses it.
int WriteComparison(const ReportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace vandrel::report
