#include "tools/report_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "model/report/classic_warnings.h"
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

// Hands each table on to a writer and, when asked, keeps the lines of the classic limits that
// the tables meet, each once, in the order they first appear.
class WarningSink : public TableSink {
 public:
  WarningSink(TableSink& writer, const ReportInputs& inputs, bool collect)
      : writer_(writer), inputs_(inputs), collect_(collect) {}

  bool Take(const TableView& view) override {
    if (!writer_.Take(view)) {
      return false;
    }
    if (collect_) {
      for (std::string& line : ClassicWarnings(inputs_, view.table)) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
          lines.push_back(std::move(line));
        }
      }
    }
    return true;
  }
  MostOf mostNeeded() const override { return writer_.mostNeeded(); }

  std::vector<std::string> lines;

 private:
  TableSink& writer_;
  const ReportInputs& inputs_;
  bool collect_;
};

// Hands on what is left, so that the report is complete before the warnings and the message
// appear.
int Finish(FileSink& sink, std::FILE* out, std::FILE* err, const ReportOutcome& outcome,
           const std::vector<std::string>& warnings) {
  if (outcome.refused || !sink.Flush() || std::fflush(out) != 0 || std::ferror(out)) {
    return WriteFailed(err);
  }
  for (const std::string& line : warnings) {
    std::fprintf(err, "vandrel-report: warning: %s\n", line.c_str());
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
  const ReportInputs inputs = ReadInputs(options.inputs);
  WarningSink tables(writer, inputs, options.warnings);
  const ReportOutcome outcome = WriteReport(inputs, options.next, tables);
  return Finish(sink, out, err, outcome, tables.lines);
}

int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  FileSink sink(out);
  JsonWriter writer(sink);
  if (!writer.Begin()) {
    return WriteFailed(err);
  }
  const ReportInputs inputs = ReadInputs(options.inputs);
  WarningSink tables(writer, inputs, options.warnings);
  const ReportOutcome outcome = WriteReport(inputs, options.next, tables);
  if (!outcome.refused && !writer.End(outcome.failure, outcome.tables)) {
    return WriteFailed(err);
  }
  return Finish(sink, out, err, outcome, tables.lines);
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
