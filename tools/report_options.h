#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/inputs_record.h"

namespace vandrel::report {

enum class OutputFormat { Text, Json };

// What one run of vandrel-report is asked to write.
struct ReportOptions {
  InputsRecord inputs;                       // the texts the input window's fields would hold
  int64_t next = 0;                          // uses of Next after the first table
  bool crlf = false;                         // keep the report's own CR LF line ends
  OutputFormat output = OutputFormat::Text;  // --output, once --format
  bool compare = false;                      // every format side by side instead of a report
  bool warnings = false;  // the classic limits each table meets, on standard error
  // The plan file whose summary is written instead of a report; its entries give the inputs.
  std::optional<std::string> planFile;
  // With planFile: the entry whose whole report is written instead of the summary.
  std::optional<std::string> entry;
};

// The outcome of reading the command line.
struct CommandLine {
  enum class Action { Run, Help, Version, UsageError };
  Action action = Action::Run;
  ReportOptions options;  // for Run
  std::string message;    // for UsageError: one line, without its line end
  std::string help;       // the whole help text, for Help
};

// Reads the arguments after the program name.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

}  // namespace vandrel::report
