#include "report_output.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "exit_status.h"
#include "json_table.h"
#include "table_stream.h"

namespace vandrel::report {
namespace {

bool Put(const char* data, std::size_t size, std::FILE* out) {
  return std::fwrite(data, 1, size, out) == size;
}

bool Put(const std::string& text, std::FILE* out) {
  return Put(text.data(), text.size(), out);
}

// Copies text to out without its CRs and returns the number of characters copied.
std::size_t DropCarriageReturns(const std::string& text, char* out) {
  const char* from = text.data();
  const char* const end = from + text.size();
  std::size_t kept = 0;
  while (from != end) {
    const void* found = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    const char* runEnd = found != nullptr ? static_cast<const char*>(found) : end;
    std::memcpy(out + kept, from, static_cast<std::size_t>(runEnd - from));
    kept += static_cast<std::size_t>(runEnd - from);
    from = runEnd == end ? end : runEnd + 1;
  }
  return kept;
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
  TableStream tables(options.inputs);
  std::string lineFeedText;
  // Counted as tables built so far, so that --next 9223372036854775807 cannot overflow.
  for (int64_t uses = 0;; ++uses) {
    const Status built = tables.BuildNext();
    if (!built.ok()) {
      return Finish(out, err, built);
    }
    const std::string& text = tables.text();
    if (options.crlf) {
      if (!Put(text.data(), text.size(), out)) {
        return WriteFailed(err);
      }
    } else {
      // The report's line ends are its only CRs: copy the runs between them.
      lineFeedText.resize(std::max(lineFeedText.size(), text.size()));
      const std::size_t kept = DropCarriageReturns(text, lineFeedText.data());
      if (!Put(lineFeedText.data(), kept, out)) {
        return WriteFailed(err);
      }
    }
    if (uses == options.next) {
      return Finish(out, err, {});
    }
  }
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
