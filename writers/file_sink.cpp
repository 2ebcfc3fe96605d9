/*
 * Gathers text in one 65,536-byte buffer and writes it out when the next piece does not fit, so
 * the last piece leaves only through a final Flush.
 */
#include "writers/file_sink.h"

#include <cstring>

namespace vandrel::report {

FileSink::FileSink(std::FILE* out) : out_(out), chars_(new char[kCapacity]) {}

std::span<char> FileSink::Room(std::size_t chars) {
  if (chars > kCapacity || (kCapacity - size_ < chars && !Flush())) {
    return {};
  }
  return {chars_.get() + size_, chars};
}

bool FileSink::Append(std::string_view text) {
  if (kCapacity - size_ < text.size()) {
    if (!Flush()) {
      return false;
    }
    // Longer than the whole buffer: written directly, after the flush above so that the order
    // holds.
    if (text.size() > kCapacity) {
      refused_ = std::fwrite(text.data(), 1, text.size(), out_) != text.size();
      return !refused_;
    }
  }
  std::memcpy(chars_.get() + size_, text.data(), text.size());
  size_ += text.size();
  return true;
}

bool FileSink::Flush() {
  if (refused_) {
    return false;
  }
  refused_ = std::fwrite(chars_.get(), 1, size_, out_) != size_;
  size_ = 0;
  return !refused_;
}

}  // namespace vandrel::report
