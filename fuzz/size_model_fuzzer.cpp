// The whole size model on any inputs record, in the classic estimate or a file format, and any
// number of Nexts: every table either appends exactly one well-formed report (825 characters in
// the classic estimate, its format's length in a format) or fails with a message and leaves the
// text and the report exactly as they were.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/format_checks.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/inputs_decoder.h"
#include "fuzz/report_checks.h"
#include "model/size_model.h"

namespace {

using vandrel::InputsRecord;
using vandrel::Report;
using vandrel::Status;

bool NotNegative(const vandrel::FieldReading& field) {
  return field.value && *field.value >= 0;
}

// The key rows of the classic estimate as its report captured them.
vandrel::CapturedKeys ClassicKeys(const Report& report) {
  return vandrel::CaptureClassicKeys(report.inputs());
}

bool InAFormat(const Report& report) {
  return vandrel::RulesOf(report.format()).namesFormat;
}

// No input of this table reads as a negative number: the count, the size and the lengths of
// the rows used as keys. A format refuses every input below its range.
bool NoNegativeInput(const Report& report) {
  if (InAFormat(report)) {
    return true;
  }
  const vandrel::ReportInputs& inputs = report.inputs();
  if (!NotNegative(inputs.RecordCount) || !NotNegative(inputs.RecordSize)) {
    return false;
  }
  const vandrel::CapturedKeys keys = ClassicKeys(report);
  for (int k = 0; k < keys.KeyCount; ++k) {
    const std::optional<double>& length = keys.KeyLength[k];
    if (!length || *length < 0) {
      return false;
    }
  }
  return true;
}

// Keeps the text of every table, with CR LF line ends, and the values of the latest.
class Captured : public vandrel::TableSink {
 public:
  explicit Captured(std::string& text) : text_(text, vandrel::LineEnd::CrLf) {}
  bool Take(const vandrel::TableView& view) override {
    latest = view.table;
    return text_.Take(view);
  }

  vandrel::SizeTable latest;

 private:
  vandrel::TextSink text_;
};

// A failure of a key's length or distinct values names a row that is a key: in the classic
// estimate one of its keys, in a format a row whose Length holds text.
bool BlamesAKeyRow(const Report& report, const vandrel::ModelError& error) {
  const vandrel::Input input = error.input;
  if (input != vandrel::Input::KeyLength && input != vandrel::Input::KeyDistinct) {
    return true;
  }
  if (!InAFormat(report)) {
    return input == vandrel::Input::KeyLength && error.keyRow >= 0 &&
           error.keyRow < ClassicKeys(report).KeyCount;
  }
  return error.keyRow >= 0 && error.keyRow < vandrel::kKeyRows &&
         report.inputs().keys[static_cast<std::size_t>(error.keyRow)].length.given;
}

// The checks of a table's text: the classic estimate's or a format's.
std::optional<std::string> CheckAppended(std::string_view text, const Report& report,
                                         const vandrel::SizeTable& table) {
  if (!InAFormat(report)) {
    return vandrel::fuzz::CheckTableText(text, table, NoNegativeInput(report));
  }
  return vandrel::fuzz::CheckFormatTableText(text, table);
}

// Checks the outcome of one table against the text as it was before. A table that failed has
// left the report as it was, so building it again fails alike.
void CheckOutcome(const Status& status, Report& report, const std::string& before,
                  std::string& answer, Captured& sink) {
  if (!status.ok()) {
    FUZZ_CHECK(answer == before, "a failed table changed the text (%zu to %zu characters)",
               before.size(), answer.size());
    const vandrel::ModelError& error = status.error();
    FUZZ_CHECK(!error.message.empty(), "a failure without a message");
    FUZZ_CHECK(BlamesAKeyRow(report, error), "a failure of %s blames key row %d",
               error.message.c_str(), error.keyRow);
    const vandrel::SizeTable latest = report.latestTable();
    const Status again = report.AddTable(sink);
    FUZZ_CHECK(!again.ok() && again.error().message == error.message,
               "a failed table built the second time: %s", error.message.c_str());
    FUZZ_CHECK(report.latestTable().RecordLength == latest.RecordLength,
               "a failed table changed the latest table");
    return;
  }
  // A classic table has its fixed size; a format's, whose inputs line wraps, at most its bound.
  const vandrel::EstimateRules& rules = vandrel::RulesOf(report.format());
  const std::size_t chars = vandrel::TableTextChars(rules);
  const std::size_t added = answer.size() - before.size();
  FUZZ_CHECK(rules.namesFormat ? added <= chars : added == chars,
             "a table added %zu characters, not %zu", added, chars);
  FUZZ_CHECK(answer.compare(0, before.size(), before) == 0, "a table changed the text before it");
  const std::optional<std::string> wrong =
      CheckAppended(std::string_view(answer).substr(before.size()), report, sink.latest);
  FUZZ_CHECK(!wrong, "%s", wrong->c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vandrel::fuzz::FuzzSession session = vandrel::fuzz::DecodeSession(data, size);
  InputsRecord& inputs = session.inputs;
  std::string answer;
  Captured sink(answer);
  Report report(vandrel::ReadInputs(inputs));
  FUZZ_CHECK(report.LengthOffset() == 0 && report.tables() == 0, "a new report has tables");

  std::string before = answer;
  CheckOutcome(report.AddTable(sink), report, before, answer, sink);
  for (int next = 0; next < session.nexts; ++next) {
    if (const auto& edit = session.editsBeforeNext[next]) {
      // An edit disables Next: the user calculates anew, and a new report opens.
      inputs.recordCount = edit->recordCount;
      inputs.recordSize = edit->recordSize;
      inputs.recordType = edit->recordType;
      report = Report(vandrel::ReadInputs(inputs));
      answer.clear();
    }
    before = answer;
    const int64_t offset = report.LengthOffset();
    const bool first = report.tables() == 0;
    const Status shown = report.AddTable(sink);
    const int64_t expected = shown.ok() ? (first ? 0 : offset + 5) : offset;
    FUZZ_CHECK(report.LengthOffset() == expected, "Next moved the lengths from %lld to %lld",
               static_cast<long long>(offset), static_cast<long long>(report.LengthOffset()));
    CheckOutcome(shown, report, before, answer, sink);
  }
  return 0;
}
