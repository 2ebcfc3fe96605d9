#pragma once

#include <cstdio>

#include "tools/report_options.h"

namespace vandrel::report {

// Writes what --plan asks for to out and returns the exit status: the plan's summary as text or
// JSON (writers/plan_summary_writer.h), or with --entry that entry's whole report, exactly as its
// inputs given as options would write it. A plan that cannot be read, or that has no such entry,
// is exit status 4 with the reason on err; an entry that cannot be sized is a row of the summary,
// and then the summary ends with exit status 3 and a line for each such entry on err.
int WritePlan(const ReportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace vandrel::report
