#include "tools/plan_output.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/inputs_record.h"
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

// An entry's inputs as vandrel-report takes them: messages name the inputs by their options, as
// the entry's own report on the command line does.
void NameByOptions(InputsRecord& inputs) {
  inputs.naming = InputNaming::CommandLine;
}

// The entry's report, with the options but its inputs, which the entry gives.
int WriteEntry(const ReportOptions& options, const plan::PlanEntry& entry, std::FILE* out,
               std::FILE* err) {
  ReportOptions entryOptions = options;
  entryOptions.inputs = entry.inputs;
  NameByOptions(entryOptions.inputs);
  return options.output == OutputFormat::Json ? WriteJsonReport(entryOptions, out, err)
                                              : WriteTextReport(entryOptions, out, err);
}

}  // namespace

int WritePlan(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  const std::string& path = options.planFile.value_or(std::string());
  if (options.entry) {
    Result<plan::Plan, plan::PlanError> read = plan::ReadPlanFile(path);
    if (!read.ok()) {
      return PlanUnread(err, read.error().message);
    }
    const plan::PlanEntry* entry = plan::EntryNamed(read.value(), *options.entry);
    if (entry == nullptr) {
      return PlanUnread(err, path + ": the plan has no entry named " + QuotedText(*options.entry));
    }
    return WriteEntry(options, *entry, out, err);
  }
  // Each entry is sized and its line written as it is read; nothing reaches the output before
  // the whole plan has read.
  PlanSummaryWriter summary(options.output == OutputFormat::Json ? PlanSummaryWriter::Form::Json
                                                                 : PlanSummaryWriter::Form::Text,
                            options.crlf ? LineEnd::CrLf : LineEnd::Lf);
  std::vector<std::string> unsized;  // what stderr says of each entry that cannot be sized
  const Result<plan::PlanHead, plan::PlanError> read =
      plan::ReadPlanFileEntries(path, [&summary, &unsized](plan::PlanEntry&& entry) {
        NameByOptions(entry.inputs);
        const plan::EntrySize size = plan::SizeEntry(entry);
        summary.AddEntry(entry, size);
        if (!size.sized()) {
          unsized.push_back("the entry " + QuotedText(entry.name) +
                            " cannot be sized: " + std::string(RowReason(size.best)));
        }
      });
  if (!read.ok()) {
    return PlanUnread(err, read.error().message);
  }
  FileSink sink(out);
  if (!sink.Append(summary.Head(PlanName(read.value().name, path))) ||
      !sink.Append(summary.Entries()) || !sink.Append(summary.Tail()) || !sink.Flush() ||
      std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "vandrel-report: cannot write the report: %s\n", std::strerror(errno));
    return kExitWriteFailed;
  }
  for (const std::string& why : unsized) {
    std::fprintf(err, "vandrel-report: %s\n", why.c_str());
  }
  return unsized.empty() ? kExitSuccess : kExitBeyondLimits;
}

}  // namespace vandrel::report
