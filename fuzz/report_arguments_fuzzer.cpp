// vandrel-report's argument handling on any argument vectors: the exit status is 0, 2 or 3,
// never a signal, an uncaught exception or a sanitizer finding; a usage error is one line in
// this program's own words. The bytes are the arguments after the program name, separated by
// NUL bytes.
//
// The program's main only dispatches on the outcome of ReadCommandLine; this target does the
// same, writing the report to memory, but for arguments that name a plan file, which are only
// checked: a plan is read from a file, not from the arguments. A count of Next is folded below
// kMostNexts so that one input cannot run for hours; counts above kFewNexts still reach reports
// longer than the writer's buffer. A text report must equal the size model's own tables, built one
// after another by the report. A comparison of the formats always ends with exit status 0, and its
// text holds a line for each format that agrees with that format's own first table: its message
// where the format refuses the inputs, its best file size of the first column where it has one,
// and "-" where it has none.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "model/messages/quoting.h"
#include "model/report/format_comparison.h"
#include "model/size_model.h"
#include "tools/exit_status.h"
#include "tools/report_options.h"
#include "tools/report_output.h"

namespace {

constexpr std::size_t kMostArguments = 64;
constexpr int64_t kFewNexts = 20;
constexpr int64_t kMostNexts = 620;

std::vector<std::string> SplitArguments(const uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  if (size == 0) {
    return args;
  }
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < kMostArguments; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (args.size() < kMostArguments) {
    args.push_back(current);
  }
  return args;
}

int64_t FoldedNexts(int64_t next) {
  return next <= kFewNexts ? next : kFewNexts + next % (kMostNexts - kFewNexts);
}

struct Streams {
  int status = 0;
  std::string out;
  std::size_t errSize = 0;
};

// Runs one report into memory.
Streams RunReport(const vandrel::report::ReportOptions& options) {
  using vandrel::report::OutputFormat;
  Streams streams;
  char* outData = nullptr;
  std::size_t outSize = 0;
  char* errData = nullptr;
  std::FILE* out = open_memstream(&outData, &outSize);
  std::FILE* err = open_memstream(&errData, &streams.errSize);
  FUZZ_CHECK(out != nullptr && err != nullptr, "open_memstream failed");
  streams.status = options.compare ? vandrel::report::WriteComparison(options, out, err)
                   : options.output == OutputFormat::Json
                       ? vandrel::report::WriteJsonReport(options, out, err)
                       : vandrel::report::WriteTextReport(options, out, err);
  std::fclose(out);
  std::fclose(err);
  streams.out.assign(outData, outSize);
  std::free(outData);
  std::free(errData);
  return streams;
}

// The text report as the size model writes it, one table after another up to the first that
// fails; whether one failed.
std::pair<std::string, bool> ModelReport(const vandrel::report::ReportOptions& options) {
  std::string text;
  vandrel::TextSink sink(text, options.crlf ? vandrel::LineEnd::CrLf : vandrel::LineEnd::Lf);
  const vandrel::ReportOutcome outcome =
      vandrel::WriteReport(vandrel::ReadInputs(options.inputs), options.next, sink);
  return {text, !outcome.failure.ok()};
}

// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text, bool crlf) {
  std::vector<std::string> lines;
  const std::string end = crlf ? "\r\n" : "\n";
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t at = text.find(end, start);
    FUZZ_CHECK(at != std::string::npos, "a line of the comparison without its line end");
    lines.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  return lines;
}

// Keeps the first table of a report.
class FirstTable : public vandrel::TableSink {
 public:
  bool Take(const vandrel::TableView& view) override {
    table = view.table;
    return true;
  }
  vandrel::SizeTable table;
};

// The text of a comparison against each format's own first table.
void CheckComparisonText(const vandrel::report::ReportOptions& options, const std::string& out) {
  const std::vector<std::string> lines = LinesOf(out, options.crlf);
  // The inputs in one line or more, the header, a line a format and 13.0.
  const std::size_t formats = vandrel::kComparedFormats.size();
  FUZZ_CHECK(lines.size() >= formats + 3, "a comparison of %zu lines", lines.size());
  FUZZ_CHECK(lines.front().rfind("Formats side by side:", 0) == 0, "a comparison without its head");
  FUZZ_CHECK(lines.back().rfind("13.0   ", 0) == 0, "a comparison without its 13.0 line");
  const std::size_t first = lines.size() - 1 - formats;
  bool anyBest = false;
  bool anyMarked = false;
  for (std::size_t i = 0; i < formats; ++i) {
    const vandrel::FileFormat format = vandrel::kComparedFormats[i];
    const std::string& line = lines[first + i];
    FUZZ_CHECK(line.rfind(std::string(vandrel::FileFormatName(format)) + " ", 0) == 0,
               "the line of %s is \"%s\"", std::string(vandrel::FileFormatName(format)).c_str(),
               line.c_str());
    vandrel::InputsRecord fields = options.inputs;
    fields.fileFormat = format;
    vandrel::Report report(vandrel::ReadInputs(fields));
    FirstTable table;
    const vandrel::Status built = report.AddTable(table);
    if (!built.ok()) {
      FUZZ_CHECK(line.size() > built.error().message.size() &&
                     line.compare(line.size() - built.error().message.size(), std::string::npos,
                                  built.error().message) == 0,
                 "a refused format's line without its message: \"%s\"", line.c_str());
      continue;
    }
    const std::optional<int64_t>& best = table.table.BestSize[0];
    if (best) {
      anyBest = true;
      FUZZ_CHECK(line.find(" " + vandrel::Grouped(*best) + " ") != std::string::npos,
                 "the line \"%s\" without the best file size %lld", line.c_str(),
                 static_cast<long long>(*best));
      anyMarked = anyMarked || line.find(" * ") != std::string::npos;
    } else {
      FUZZ_CHECK(line.find("          -  ") == 6, "a format without a best cell: \"%s\"",
                 line.c_str());
    }
  }
  FUZZ_CHECK(anyBest == anyMarked, "the smallest file of the comparison is %s",
             anyMarked ? "marked without a best cell" : "not marked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using vandrel::report::CommandLine;
  const std::vector<std::string> args = SplitArguments(data, size);
  const CommandLine commandLine = vandrel::report::ReadCommandLine(args);
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      FUZZ_CHECK(!commandLine.help.empty(), "an empty help text");
      return 0;
    case CommandLine::Action::Version:
      return 0;
    case CommandLine::Action::UsageError:
      FUZZ_CHECK(
          !commandLine.message.empty() && commandLine.message.find('\n') == std::string::npos,
          "a usage error's message is not one line: \"%s\"", commandLine.message.c_str());
      // Every error of the option parser has a message of this program's own; this one stands
      // only for those it does not expect.
      FUZZ_CHECK(commandLine.message.rfind("cannot read the command line", 0) != 0,
                 "an error of the option parser without a message of its own: \"%s\"",
                 commandLine.message.c_str());
      return 0;
    case CommandLine::Action::Run:
      break;
  }
  vandrel::report::ReportOptions options = commandLine.options;
  if (options.planFile) {
    // A plan is read from a file, which these arguments only name: what they may ask of it is
    // checked here, and nothing is run.
    FUZZ_CHECK(!options.compare, "--compare taken with --plan");
    FUZZ_CHECK(options.entry || (options.next == 0 && !options.warnings),
               "--next or --warnings taken with --plan but no --entry");
    FUZZ_CHECK(options.inputs.recordCount.empty() && options.inputs.recordSize.empty() &&
                   options.inputs.keys[0].length.empty(),
               "an input option taken with --plan");
    return 0;
  }
  options.next = FoldedNexts(options.next);
  const Streams streams = RunReport(options);
  const int status = streams.status;
  if (options.compare) {
    FUZZ_CHECK(
        status == vandrel::report::kExitSuccess && streams.errSize == 0 && !streams.out.empty(),
        "a comparison ended with exit status %d and %zu characters on the error stream", status,
        streams.errSize);
    if (options.output == vandrel::report::OutputFormat::Text) {
      CheckComparisonText(options, streams.out);
    }
    return 0;
  }
  FUZZ_CHECK(
      status == vandrel::report::kExitSuccess || status == vandrel::report::kExitBeyondLimits,
      "a report ended with exit status %d", status);
  FUZZ_CHECK((status == vandrel::report::kExitSuccess) == (streams.errSize == 0),
             "exit status %d with %zu characters on the error stream", status, streams.errSize);
  FUZZ_CHECK(status != vandrel::report::kExitSuccess || !streams.out.empty(),
             "a successful report wrote nothing");
  if (options.output == vandrel::report::OutputFormat::Text) {
    const auto [text, failed] = ModelReport(options);
    FUZZ_CHECK(
        status == (failed ? vandrel::report::kExitBeyondLimits : vandrel::report::kExitSuccess),
        "exit status %d for a report whose tables %s", status,
        failed ? "end beyond the limits" : "all build");
    FUZZ_CHECK(streams.out == text, "the report has %zu characters where the model wrote %zu",
               streams.out.size(), text.size());
  }
  return 0;
}
