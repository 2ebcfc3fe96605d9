// vandrel-report: the size report of the answer window, written to standard output, for
// planners on servers and in scripts.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/byte_exact_output.h"
#include "tools/exit_status.h"
#include "tools/plan_output.h"
#include "tools/report_options.h"
#include "tools/report_output.h"
#include "vandrel/version.h"

namespace {

// Writes the help or the version on standard output; when it cannot, says why on standard error,
// as a report does.
int WriteInformation(const std::string& text, const char* what) {
  using namespace vandrel::report;
  if (std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) == 0) {
    return kExitSuccess;
  }
  std::fprintf(stderr, "vandrel-report: cannot write %s: %s\n", what, std::strerror(errno));
  return kExitWriteFailed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vandrel::report;
  WriteStandardStreamsByteExact();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine commandLine = ReadCommandLine(args);
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      return WriteInformation(commandLine.help, "the help");
    case CommandLine::Action::Version:
      return WriteInformation("vandrel-report " VANDREL_VERSION "\n", "the version");
    case CommandLine::Action::UsageError:
      std::fprintf(stderr,
                   "vandrel-report: %s\nTry \"vandrel-report --help\" for more information.\n",
                   commandLine.message.c_str());
      return kExitUsage;
    case CommandLine::Action::Run:
      break;
  }
  // The report writer buffers the report itself; a second buffer would only copy it again.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const ReportOptions& options = commandLine.options;
  if (options.planFile) {
    return WritePlan(options, stdout, stderr);
  }
  if (options.compare) {
    return WriteComparison(options, stdout, stderr);
  }
  return options.output == OutputFormat::Json ? WriteJsonReport(options, stdout, stderr)
                                              : WriteTextReport(options, stdout, stderr);
}
