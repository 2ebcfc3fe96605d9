#pragma once

// Where the characters of a report go: a string, a file, standard output. A writer asks for
// room at the end, writes a table into it in place and commits what it wrote, so that a long
// report costs no second copy.

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace vandrel {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Room at the end for `chars` characters, its contents unspecified; empty when the sink
  // refuses characters.
  virtual std::span<char> Room(std::size_t chars) = 0;
  // Takes the first `written` characters of the latest room as part of the output.
  virtual void Commit(std::size_t written) = 0;
  // Appends text; false when the sink refuses it.
  virtual bool Append(std::string_view text) {
    const std::span<char> room = Room(text.size());
    if (room.size() < text.size()) {
      return text.empty();
    }
    std::memcpy(room.data(), text.data(), text.size());
    Commit(text.size());
    return true;
  }
};

// Appends to a string, which it never refuses.
class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& text) : text_(text) {}

  // At the end of the string as it is now, whatever its owner did with it in between.
  std::span<char> Room(std::size_t chars) override {
    roomAt_ = text_.size();
    text_.resize(roomAt_ + chars);
    return {text_.data() + roomAt_, chars};
  }
  void Commit(std::size_t written) override { text_.resize(roomAt_ + written); }

 private:
  std::string& text_;
  std::size_t roomAt_ = 0;
};

}  // namespace vandrel
