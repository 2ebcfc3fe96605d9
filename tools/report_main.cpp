// vandrel-report: the size report of the answer window, written to standard output, for
// planners on servers and in scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/byte_exact_output.h"
#include "tools/exit_status.h"
#include "tools/report_options.h"
#include "tools/report_output.h"
#include "vandrel/version.h"

int main(int argc, char** argv) {
  using namespace vandrel::report;
  WriteStandardStreamsByteExact();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine commandLine = ReadCommandLine(args);
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      std::fputs(commandLine.help.c_str(), stdout);
      return std::fflush(stdout) == 0 ? kExitSuccess : kExitWriteFailed;
    case CommandLine::Action::Version:
      std::fputs("vandrel-report " VANDREL_VERSION "\n", stdout);
      return std::fflush(stdout) == 0 ? kExitSuccess : kExitWriteFailed;
    case CommandLine::Action::UsageError:
      std::fprintf(stderr, "vandrel-report: %s\n%s", commandLine.message.c_str(),
                   commandLine.usage.c_str());
      return kExitUsage;
    case CommandLine::Action::Run:
      break;
  }
  // The report writer buffers the report itself; a second buffer would only copy it again.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const ReportOptions& options = commandLine.options;
  return options.format == OutputFormat::Json ? WriteJsonReport(options, stdout, stderr)
                                              : WriteTextReport(options, stdout, stderr);
}
