#include "tools/report_output.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "model/format_report_writer.h"
#include "model/report_writer.h"
#include "tools/exit_status.h"
#include "tools/json_table.h"
#include "tools/table_stream.h"

namespace vandrel::report {
namespace {

// The report's characters on their way to out: tables are written into it in place and handed
// on in large pieces, so that a long report costs few system calls and no second copy.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::FILE* out) : out_(out), chars_(new char[kCapacity]) {}

  // Room at the end for one table's text, made by handing on what is there when it is short.
  // Empty when out refuses the characters.
  std::span<char> TableRoom() {
    if (kCapacity - size_ < kTableChars && !Flush()) {
      return {};
    }
    return {chars_.get() + size_, kTableChars};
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
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;

  std::FILE* out_;
  std::unique_ptr<char[]> chars_;  // not cleared: only what is written is handed on
  std::size_t size_ = 0;
};

// How writing the tables of a report ended.
struct TablesWritten {
  bool written = true;  // false when out refused the characters
  Status failure;       // the first table beyond the limits, if any
  int64_t tables = 0;   // tables written
};

// The one path of every report: the tables after 0 to options.next uses of Next, computed one
// after another and each handed to writeTable (the table's values and its number, counted from
// 1) until one lies beyond the limits; the tables are those of the stream, of the classic
// estimate or of a file format.
template <typename WriteTable>
TablesWritten WriteTables(const ReportOptions& options, WriteTable writeTable) {
  TableStream tables(options.inputs);
  TablesWritten outcome;
  for (int64_t uses = 0;; ++uses) {
    outcome.failure = tables.BuildNext();
    if (!outcome.failure.ok()) {
      return outcome;
    }
    if (!writeTable(tables, tables.tablesBuilt())) {
      outcome.written = false;
      return outcome;
    }
    outcome.tables = tables.tablesBuilt();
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
  const LineEnd lineEnd = options.crlf ? LineEnd::CrLf : LineEnd::Lf;
  std::string formatText;
  const TablesWritten outcome = WriteTables(options, [&](const TableStream& tables, int64_t) {
    if (tables.inFormat()) {
      formatText.clear();
      WriteFormatTable(tables.formatTable(), lineEnd, formatText);
      return buffer.Append(formatText);
    }
    const SizeTable& table = tables.table();
    const std::span<char> room = buffer.TableRoom();
    if (room.empty()) {
      return false;
    }
    buffer.Commit(WriteTableText(table, lineEnd, room.first<kTableChars>()));
    return true;
  });
  return Finish(buffer, out, err, outcome);
}

int WriteJsonReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
  OutputBuffer buffer(out);
  if (!buffer.Append("{\"tables\":[")) {
    return WriteFailed(err);
  }
  const TablesWritten outcome =
      WriteTables(options, [&](const TableStream& tables, int64_t number) {
        return buffer.Append(number == 1 ? "\n" : ",\n") &&
               buffer.Append(tables.inFormat() ? FormatTableJson(tables.formatTable(), number)
                                               : TableJson(tables.table(), number));
      });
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
