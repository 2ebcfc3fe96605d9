#include "tools/plan_output.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "model/messages/quoting.h"
#include "plan/plan.h"
#include "plan/plan_file.h"
#include "plan/plan_summary.h"
#include "tools/exit_status.h"
#include "tools/report_output.h"
#include "writers/comparison_writer.h"
#include "writers/file_sink.h"
#include "writers/plan_summary_writer.h"

namespace vandrel::report {
namespace {

int PlanUnread(std::FILE* err, const std::string& message) {
  std::fprintf(err, "vandrel-report: %s\n", message.c_str());
  return kExitPlanUnread;
}

// The entry's report, with the options but its inputs, which the entry gives.
int WriteEntry(const ReportOptions& options, const plan::PlanEntry& entry, std::FILE* out,
               std::FILE* err) {
  ReportOptions entryOptions = options;
  entryOptions.inputs = entry.inputs;
  return options.output == OutputFormat::Json ? WriteJsonReport(entryOptions, out, err)
                                              : WriteTextReport(entryOptions, out, err);
}

}  // namespace

int WritePlan(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  const std::string& path = options.planFile.value_or(std::string());
  Result<plan::Plan, plan::PlanError> read = plan::ReadPlanFile(path);
  if (!read.ok()) {
    return PlanUnread(err, read.error().message);
  }
  // Messages name the inputs by their options, as the entry's own report on the command line
  // does.
  plan::Plan plan = std::move(read).value();
  for (plan::PlanEntry& entry : plan.entries) {
    entry.inputs.naming = InputNaming::CommandLine;
  }
  if (options.entry) {
    const plan::PlanEntry* entry = plan::EntryNamed(plan, *options.entry);
    if (entry == nullptr) {
      return PlanUnread(err, path + ": the plan has no entry named " + QuotedText(*options.entry));
    }
    return WriteEntry(options, *entry, out, err);
  }
  const plan::PlanSummary summary = plan::SizePlan(plan);
  const std::string name = PlanName(plan, path);
  const std::string text =
      options.output == OutputFormat::Json
          ? PlanSummaryJson(plan, summary, name)
          : PlanSummaryText(plan, summary, name, options.crlf ? LineEnd::CrLf : LineEnd::Lf);
  FileSink sink(out);
  if (!sink.Append(text) || !sink.Flush() || std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "vandrel-report: cannot write the report: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  if (summary.sizedFiles == summary.files) {
    return kExitSuccess;
  }
  for (std::size_t i = 0; i < summary.entries.size() && i < plan.entries.size(); ++i) {
    if (!summary.entries[i].sized()) {
      std::fprintf(err, "vandrel-report: the entry %s cannot be sized: %s\n",
                   QuotedText(plan.entries[i].name).c_str(),
                   std::string(RowReason(summary.entries[i].best)).c_str());
    }
  }
  return kExitBeyondLimits;
}

}  // namespace vandrel::report
