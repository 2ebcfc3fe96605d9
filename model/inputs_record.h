#pragma once

#include <array>
#include <string>

namespace vandrel {

inline constexpr int kKeyRows = 10;

// One key row of the input window: the Length text and the Duplicate list's text.
struct KeyRowText {
  std::string length;
  std::string duplicate = "No";
};

// The texts the size model reads from the input window, exactly as the fields hold them.
struct InputsRecord {
  std::string recordCount;
  std::string recordSize;
  std::string recordType = "Fixed";
  std::array<KeyRowText, kKeyRows> keys;
};

}  // namespace vandrel
