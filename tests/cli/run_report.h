#pragma once

#include <string>
#include <vector>

namespace vandrel::test {

// The arguments of a run, after the program name.
using Args = std::vector<std::string>;

// The arguments of first, then those of second.
inline Args Joined(Args first, const Args& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// What one run of the built vandrel-report gave.
struct RunResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs vandrel-report with these arguments (after the program name) and waits for it. With
// stdoutPath, its standard output goes to that file instead and out stays empty.
RunResult RunReport(const std::vector<std::string>& args, const char* stdoutPath = nullptr);

#ifndef _WIN32
// How vandrel-report ended when its standard output was a pipe whose reading end was closed
// before it started, with SIGPIPE at its default action or ignored.
struct ClosedPipeRun {
  bool endedBySigpipe = false;
  int exitCode = -1;  // -1 when it did not exit normally
  std::string err;
};
ClosedPipeRun RunReportIntoClosedPipe(const std::vector<std::string>& args, bool ignoreSigpipe);
#endif

// The contents of a file in the folder of expected reports.
std::string ExpectedReport(const std::string& name);

// The same text with every LF preceded by CR.
std::string WithCrLf(const std::string& text);

}  // namespace vandrel::test
