#include "tools/report_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "tools/exit_status.h"
#include "tools/json_table.h"
#include "tools/table_stream.h"
#include "tools/text_chunks.h"

namespace vandrel::report {
namespace {

bool Put(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

int WriteFailed(std::FILE* err) {
  std::fprintf(err, "vandrel-report: cannot write the report: %s\n", std::strerror(errno));
  return kExitWriteFailed;
}

// Flushes what was written so far, so that it is complete before the message appears.
int Finish(std::FILE* out, std::FILE* err, const Status& failure) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    return WriteFailed(err);
  }
  if (failure.ok()) {
    return kExitSuccess;
  }
  std::fprintf(err, "vandrel-report: %s\n", failure.error().message.c_str());
  return kExitBeyondLimits;
}

}  // namespace

int WriteTextReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  ReportState state;
  std::string loaded;
  state.LoadKeys(options.inputs, loaded);
  // Long reports are built on several threads; eight keep well ahead of any output stream.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  const ChunkedWrite written =
      WriteTextChunks(state, options.inputs, options.next, options.crlf, threads, out);
  if (!written.written) {
    return WriteFailed(err);
  }
  return Finish(out, err, written.failure);
}

int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  TableStream tables(options.inputs);
  std::string piece = "{\"tables\":[";
  Status failure;
  for (int64_t uses = 0;; ++uses) {
    failure = tables.BuildNext();
    if (!failure.ok()) {
      break;
    }
    const Result<std::string> table = TableJson(tables);
    if (!table.ok()) {
      failure = table.error();
      break;
    }
    piece += uses == 0 ? "\n" : ",\n";
    piece += table.value();
    if (!Put(piece, out)) {
      return WriteFailed(err);
    }
    piece.clear();
    if (uses == options.next) {
      break;
    }
  }
  piece += "\n]";
  if (!failure.ok()) {
    piece += ",\"error\":" + ErrorJson(failure.error(), tables.tablesBuilt() + 1);
  }
  piece += "}\n";
  if (!Put(piece, out)) {
    return WriteFailed(err);
  }
  return Finish(out, err, failure);
}

}  // namespace vandrel::report
