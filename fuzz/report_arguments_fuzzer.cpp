// vandrel-report's argument handling on any argument vectors: the exit status is 0, 2 or 3,
// never a signal, an uncaught exception or a sanitizer finding. The bytes are the arguments
// after the program name, separated by NUL bytes.
//
// The program's main only dispatches on the outcome of ReadCommandLine; this target does the
// same, writing the report to memory. A count of Next is capped so that one input cannot run
// for hours: how the count is read is what is fuzzed, not how long a report can be.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exit_status.h"
#include "fuzz_check.h"
#include "report_options.h"
#include "report_output.h"

namespace {

constexpr std::size_t kMostArguments = 64;
constexpr int64_t kMostNexts = 20;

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

// Runs one report into memory; returns the exit status and the lengths of both streams.
int RunReport(vandrel::report::ReportOptions options, std::size_t& outSize, std::size_t& errSize) {
  using vandrel::report::OutputFormat;
  options.next = std::min(options.next, kMostNexts);
  char* outData = nullptr;
  char* errData = nullptr;
  std::FILE* out = open_memstream(&outData, &outSize);
  std::FILE* err = open_memstream(&errData, &errSize);
  FUZZ_CHECK(out != nullptr && err != nullptr, "open_memstream failed");
  const int status = options.format == OutputFormat::Json
                         ? vandrel::report::WriteJsonReport(options, out, err)
                         : vandrel::report::WriteTextReport(options, out, err);
  std::fclose(out);
  std::fclose(err);
  std::free(outData);
  std::free(errData);
  return status;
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
      return 0;
    case CommandLine::Action::Run:
      break;
  }
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  const int status = RunReport(commandLine.options, outSize, errSize);
  FUZZ_CHECK(
      status == vandrel::report::kExitSuccess || status == vandrel::report::kExitBeyondLimits,
      "a report ended with exit status %d", status);
  FUZZ_CHECK((status == vandrel::report::kExitSuccess) == (errSize == 0),
             "exit status %d with %zu characters on the error stream", status, errSize);
  FUZZ_CHECK(status != vandrel::report::kExitSuccess || outSize > 0,
             "a successful report wrote nothing");
  return 0;
}
