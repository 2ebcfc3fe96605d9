#include "tools/report_output.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/table/report_state.h"
#include "model/text/report_writer.h"
#include "tools/exit_status.h"
#include "tools/json_table.h"

namespace vandrel::report {
namespace {

// The report's characters on their way to out: tables are written into it in place and handed
// on in large pieces, so that a long report costs few system calls and no second copy.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* out) : out_(out), chars_(new char[kCapacity]) {}

  // Room at the end for `chars` characters, made by handing on what is there when it is short.
  // Empty when out refuses the characters.
  std::span<char> Room(std::size_t chars) {
    if (kCapacity - size_ < chars && !Flush()) {
      return {};
    }
    return {chars_.get() + size_, chars};
  }
  // Takes the first `written` characters of the room as part of the report.
  void Commit(std::size_t written) { size_ += written; }

  bool Append(std::string_view text) {
    if (kCapacity - size_ < text.size()) {
      if (!Flush()) {
        return false;
      }
      if (text.size() > kCapacity) {
        return std::fwrite(text.data(), 1, text.size(), out_) == text.size();
      }
    }
    std::memcpy(chars_.get() + size_, text.data(), text.size());
    size_ += text.size();
    return true;
  }

  bool Flush() {
    const bool written = std::fwrite(chars_.get(), 1, size_, out_) == size_;
    size_ = 0;
    return written;
  }

 private:
  // Far more than the text of any one table.
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;

  std::FILE* out_;
  std::unique_ptr<char[]> chars_;  // not cleared: only what is written is handed on
  std::size_t size_ = 0;
};

// The tables of a report as text, written straight into the output buffer.
class TextOutput : public TableSink {
 public:
  TextOutput(OutputBuffer& buffer, LineEnd lineEnd) : buffer_(buffer), lineEnd_(lineEnd) {}

  void Take(const SizeTable& table) override {
    const std::span<char> room = buffer_.Room(TableTextChars(*table.rules));
    written_ = !room.empty();
    if (written_) {
      buffer_.Commit(WriteTableText(table, lineEnd_, room));
    }
  }
  bool written() const { return written_; }

 private:
  OutputBuffer& buffer_;
  LineEnd lineEnd_;
  bool written_ = true;
};

// The same as the lines of a JSON document, a table a line.
class JsonOutput : public TableSink {
 public:
  explicit JsonOutput(OutputBuffer& buffer) : buffer_(buffer) {}

  void Take(const SizeTable& table) override {
    ++tables_;
    written_ =
        buffer_.Append(tables_ == 1 ? "\n" : ",\n") && buffer_.Append(TableJson(table, tables_));
  }
  bool written() const { return written_; }

 private:
  OutputBuffer& buffer_;
  int64_t tables_ = 0;
  bool written_ = true;
};

// How writing the tables of a report ended.
struct TablesWritten {
  bool written = true;  // false when out refused the characters
  Status failure;       // the first table beyond the limits, if any
  int64_t tables = 0;   // tables written
};

// The one path of every report: the tables after 0 to options.next uses of Next, built one after
// another into sink until one lies beyond the limits or out refuses one.
template <typename Output>
TablesWritten WriteTables(const ReportOptions& options, Output& sink) {
  ReportState state;
  state.LoadKeys(options.inputs);
  TablesWritten outcome;
  for (int64_t uses = 0;; ++uses) {
    outcome.failure = state.BuildTable(options.inputs, sink);
    if (!outcome.failure.ok()) {
      return outcome;
    }
    if (!sink.written()) {
      outcome.written = false;
      return outcome;
    }
    ++outcome.tables;
    if (uses == options.next) {
      return outcome;
    }
  }
}

int WriteFailed(std::FILE* err) {
  std::fprintf(err, "vandrel-report: cannot write the report: %s\n", std::strerror(errno));
  return kExitWriteFailed;
}

// Hands on what is left, so that the report is complete before the message appears.
int Finish(OutputBuffer& buffer, std::FILE* out, std::FILE* err, const TablesWritten& outcome) {
  if (!outcome.written || !buffer.Flush() || std::fflush(out) != 0 || std::ferror(out)) {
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
  OutputBuffer buffer(out);
  TextOutput sink(buffer, options.crlf ? LineEnd::CrLf : LineEnd::Lf);
  const TablesWritten outcome = WriteTables(options, sink);
  return Finish(buffer, out, err, outcome);
}

int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  OutputBuffer buffer(out);
  if (!buffer.Append("{\"tables\":[")) {
    return WriteFailed(err);
  }
  JsonOutput sink(buffer);
  const TablesWritten outcome = WriteTables(options, sink);
  std::string end = "\n]";
  if (!outcome.failure.ok()) {
    end += ",\"error\":" + ErrorJson(outcome.failure.error(), outcome.tables + 1);
  }
  end += "}\n";
  if (outcome.written && !buffer.Append(end)) {
    return WriteFailed(err);
  }
  return Finish(buffer, out, err, outcome);
}

}  // namespace vandrel::report
