// The whole size model on any inputs record and any number of Nexts: every table either
// appends exactly one well-formed report of 825 characters or fails with a message and leaves
// the text exactly as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
// the rows used as keys.
bool NoNegativeInput(const ReportState& state, const InputsRecord& inputs) {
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

// The computing pass of the state's latest table.
Status Computed(const ReportState& state, const InputsRecord& inputs, vandrel::SizeTable& table) {
  const vandrel::Result<vandrel::TableInputs> read = state.ReadTableInputs(inputs);
  return read.ok() ? state.ComputeTable(read.value(), table) : read.error();
}

// Checks the outcome of one BuildTable or ShowNext that found the text as before. After a
// BuildTable that failed, computing the same table must fail too; a ShowNext that failed has
// put the lengths back, so its table cannot be computed again from the outside.
void CheckOutcome(const Status& status, const ReportState& state, const InputsRecord& inputs,
                  const std::string& before, const std::string& answer, bool fromBuildTable) {
  vandrel::SizeTable table;
  if (!status.ok()) {
    FUZZ_CHECK(answer == before, "a failed table changed the text (%zu to %zu characters)",
               before.size(), answer.size());
    const vandrel::ModelError& error = status.error();
    FUZZ_CHECK(!error.message.empty(), "a failure without a message");
    FUZZ_CHECK(error.input != vandrel::Input::KeyLength ||
                   (error.keyRow >= 0 && error.keyRow < state.keys().KeyCount),
               "a key length failure blames row %d of %d keys", error.keyRow,
               state.keys().KeyCount);
    FUZZ_CHECK(!fromBuildTable || !Computed(state, inputs, table).ok(),
               "a table that computes failed: %s", error.message.c_str());
    return;
  }
  FUZZ_CHECK(answer.size() == before.size() + vandrel::kTableChars, "a table added %zu characters",
             answer.size() - before.size());
  FUZZ_CHECK(answer.compare(0, before.size(), before) == 0, "a table changed the text before it");
  FUZZ_CHECK(Computed(state, inputs, table).ok(), "a written table does not compute again");
  const std::optional<std::string> wrong = vandrel::fuzz::CheckTableText(
      std::string_view(answer).substr(before.size()), table, NoNegativeInput(state, inputs));
  FUZZ_CHECK(!wrong, "%s", wrong->c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  vandrel::fuzz::FuzzSession session = vandrel::fuzz::DecodeSession(data, size);
  InputsRecord& inputs = session.inputs;
  ReportState state;
  std::string answer;
  state.LoadKeys(inputs);
  FUZZ_CHECK(state.LengthOffset() == 0 && state.LengthStep() == 1, "LoadKeys left the lengths");

  std::string before = answer;
  CheckOutcome(state.BuildTable(inputs, answer), state, inputs, before, answer, true);
  for (int next = 0; next < session.nexts; ++next) {
    if (const auto& edit = session.editsBeforeNext[next]) {
      inputs.recordCount = edit->recordCount;
      inputs.recordSize = edit->recordSize;
      inputs.recordType = edit->recordType;
    }
    before = answer;
    const int64_t offset = state.LengthOffset();
    const Status shown = state.ShowNext(inputs, answer);
    FUZZ_CHECK(state.LengthOffset() == (shown.ok() ? offset + 5 : offset),
               "Next moved the lengths from %lld to %lld", static_cast<long long>(offset),
               static_cast<long long>(state.LengthOffset()));
    CheckOutcome(shown, state, inputs, before, answer, false);
  }
  return 0;
}
