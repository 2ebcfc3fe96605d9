#pragma once

// A byte sink on a stream (a file, standard output): the report's characters are written into
// its buffer in place and handed on in large pieces, so that a long report costs few system
// calls and no second copy.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

#include "model/text/byte_sink.h"

namespace vandrel::report {

class FileSink : public ByteSink {
 public:
  explicit FileSink(std::FILE* out);

  std::span<char> Room(std::size_t chars) override;
  void Commit(std::size_t written) override { size_ += written; }
  bool Append(std::string_view text) override;
  // Hands on what the buffer holds; false when the stream refuses it.
  bool Flush();

 private:
  // Far more than the text of any one table.
  static constexpr std::size_t kCapacity = std::size_t{1} << 16;

  std::FILE* out_;
  std::unique_ptr<char[]> chars_;  // not cleared: only what is written is handed on
  std::size_t size_ = 0;
  bool refused_ = false;  // the stream refused characters: the sink takes no more
};

}  // namespace vandrel::report
