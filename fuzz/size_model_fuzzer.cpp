// The whole size model on any inputs record, in the classic estimate or a file format, and any
// number of Nexts: every table either appends exactly one well-formed report (825 characters in
// the classic estimate, its format's length in a format) or fails with a message and leaves the
// text exactly as it was.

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
using vandrel::ReportState;
using vandrel::Status;

bool NotNegative(const std::string& text) {
  const std::optional<double> number = vandrel::ReadNumber(text);
  return number && *number >= 0;
}

// No input of this table reads as a negative number: the count, the size and the lengths of
// the rows used as keys. A format refuses every input below its range.
bool NoNegativeInput(const ReportState& state, const InputsRecord& inputs) {
  if (state.format() != vandrel::FileFormat::Classic) {
    return true;
  }
  if (!NotNegative(inputs.recordCount) || !NotNegative(inputs.recordSize)) {
    return false;
  }
  for (int k = 0; k < state.keys().KeyCount; ++k) {
    const std::optional<double>& length = state.keys().KeyLength[k];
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
  void Take(const vandrel::SizeTable& table) override {
    latest = table;
    text_.Take(table);
  }

  vandrel::SizeTable latest;

 private:
  vandrel::TextSink text_;
};

// A failure of a key's length or distinct values names a row that is a key: in the classic
// estimate one of its keys, in a format a row whose Length holds text.
bool BlamesAKeyRow(const ReportState& state, const InputsRecord& inputs,
                   const vandrel::ModelError& error) {
  const vandrel::Input input = error.input;
  if (input != vandrel::Input::KeyLength && input != vandrel::Input::KeyDistinct) {
    return true;
  }
  if (state.format() == vandrel::FileFormat::Classic) {
    return input == vandrel::Input::KeyLength && error.keyRow >= 0 &&
           error.keyRow < state.keys().KeyCount;
  }
  return error.keyRow >= 0 && error.keyRow < vandrel::kKeyRows &&
         vandrel::HoldsText(inputs.keys[static_cast<std::size_t>(error.keyRow)].length);
}

// The checks of a table's text: the classic estimate's or a format's.
std::optional<std::string> CheckAppended(std::string_view text, const ReportState& state,
                                         const InputsRecord& inputs,
                                         const vandrel::SizeTable& table) {
  if (state.format() == vandrel::FileFormat::Classic) {
    return vandrel::fuzz::CheckTableText(text, table, NoNegativeInput(state, inputs));
  }
  return vandrel::fuzz::CheckFormatTableText(text, table);
}

// Checks the outcome of one BuildTable against the text as it was before. A table that failed
// has left the report as it was, so building it again fails alike.
void CheckOutcome(const Status& status, ReportState& state, const InputsRecord& inputs,
                  const std::string& before, std::string& answer, Captured& sink) {
  if (!status.ok()) {
    FUZZ_CHECK(answer == before, "a failed table changed the text (%zu to %zu characters)",
               before.size(), answer.size());
    const vandrel::ModelError& error = status.error();
    FUZZ_CHECK(!error.message.empty(), "a failure without a message");
    FUZZ_CHECK(BlamesAKeyRow(state, inputs, error), "a failure of %s blames key row %d",
               error.message.c_str(), error.keyRow);
    const Status again = state.BuildTable(inputs, sink);
    FUZZ_CHECK(!again.ok() && again.error().message == error.message,
               "a failed table built the second time: %s", error.message.c_str());
    return;
  }
  // A classic table has its fixed size; a format's, whose inputs line wraps, at most its bound.
  const vandrel::EstimateRules& rules = vandrel::RulesOf(state.format());
  const std::size_t chars = vandrel::TableTextChars(rules);
  const std::size_t added = answer.size() - before.size();
  FUZZ_CHECK(rules.namesFormat ? added <= chars : added == chars,
             "a table added %zu characters, not %zu", added, chars);
  FUZZ_CHECK(answer.compare(0, before.size(), before) == 0, "a table changed the text before it");
  const std::optional<std::string> wrong =
      CheckAppended(std::string_view(answer).substr(before.size()), state, inputs, sink.latest);
  FUZZ_CHECK(!wrong, "%s", wrong->c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vandrel::fuzz::FuzzSession session = vandrel::fuzz::DecodeSession(data, size);
  InputsRecord& inputs = session.inputs;
  ReportState state;
  std::string answer;
  Captured sink(answer);
  state.LoadKeys(inputs);
  FUZZ_CHECK(state.LengthOffset() == 0, "LoadKeys left the lengths");

  std::string before = answer;
  CheckOutcome(state.BuildTable(inputs, sink), state, inputs, before, answer, sink);
  for (int next = 0; next < session.nexts; ++next) {
    if (const auto& edit = session.editsBeforeNext[next]) {
      inputs.recordCount = edit->recordCount;
      inputs.recordSize = edit->recordSize;
      inputs.recordType = edit->recordType;
    }
    before = answer;
    const int64_t offset = state.LengthOffset();
    const bool first = answer.empty();  // no table was built yet
    const Status shown = state.BuildTable(inputs, sink);
    const int64_t expected = shown.ok() ? (first ? 0 : offset + 5) : offset;
    FUZZ_CHECK(state.LengthOffset() == expected, "Next moved the lengths from %lld to %lld",
               static_cast<long long>(offset), static_cast<long long>(state.LengthOffset()));
    CheckOutcome(shown, state, inputs, before, answer, sink);
  }
  return 0;
}
