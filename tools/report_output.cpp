#include "tools/report_output.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "model/report/format_comparison.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/text/report_writer.h"
#include "tools/exit_status.h"
#include "writers/comparison_writer.h"
#include "writers/file_sink.h"
#include "writers/json_report.h"

namespace vandrel::report {
namespace {

int WriteFailed(std::FILE* err) {
  std::fprintf(err, "vandrel-report: cannot write the report: %s\n", std::strerror(errno));
  return kExitWriteFailed;
}

// Hands on what is left, so that the report is complete before the message appears.
int Finish(FileSink& sink, std::FILE* out, std::FILE* err, const ReportOutcome& outcome) {
  if (outcome.refused || !sink.Flush() || std::fflush(out) != 0 || std::ferror(out)) {
    return WriteFailed(err);
  }
  if (outcome.failure.ok()) {
    return kExitSuccess;
  }
  std::fprintf(err, "vandrel-report: %s\n", outcome.failure.error().message.c_str());
  return kExitBeyondLimits;
}

}  // namespace

int WriteTextReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  FileSink sink(out);
  TextWriter writer(sink, options.crlf ? LineEnd::CrLf : LineEnd::Lf);
  const ReportOutcome outcome = WriteReport(ReadInputs(options.inputs), options.next, writer);
  return Finish(sink, out, err, outcome);
}

int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  FileSink sink(out);
  JsonWriter writer(sink);
  if (!writer.Begin()) {
    return WriteFailed(err);
  }
  const ReportOutcome outcome = WriteReport(ReadInputs(options.inputs), options.next, writer);
  if (!outcome.refused && !writer.End(outcome.failure, outcome.tables)) {
    return WriteFailed(err);
  }
  return Finish(sink, out, err, outcome);
}

int WriteComparison(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  const Comparison comparison = CompareFormats(options.inputs);
  const std::string text =
      options.output == OutputFormat::Json
          ? ComparisonJson(comparison)
          : ComparisonText(comparison, options.crlf ? LineEnd::CrLf : LineEnd::Lf);
  FileSink sink(out);
  if (!sink.Append(text) || !sink.Flush() || std::fflush(out) != 0 || std::ferror(out)) {
    return WriteFailed(err);
  }
  return kExitSuccess;
}

}  // namespace vandrel::report
