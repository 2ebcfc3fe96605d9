#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vandrel {

// Which input of the inputs record a failure is to be blamed on.
enum class Input {
  RecordCount,
  RecordSize,
  KeyLength,
  KeyDistinct,                  // the distinct values of a key with linked duplicates (a format's)
  ReservedDuplicatePointers,    // a format's
  AlternateCollatingSequences,  // a format's: its pages of alternate collating sequences
};

// A table that lies beyond the limits of the arithmetic. The message is meant for the user: it
// names the input at fault and the limit it broke.
struct ModelError {
  Input input;
  int keyRow = -1;  // 0 to 9 when input is KeyLength or KeyDistinct
  std::string message;
};

// The value of an operation that can fail, or the reason it failed. A caller has to look at it:
// there is no implicit conversion to the value.
template <typename T, typename E = ModelError>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const E& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

// Success or a ModelError, for operations without a value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(ModelError error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  const ModelError& error() const { return error_; }

 private:
  ModelError error_{Input::RecordCount, -1, {}};
  bool failed_ = false;
};

}  // namespace vandrel
