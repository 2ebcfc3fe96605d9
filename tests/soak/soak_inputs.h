#pragma once

// Random texts for the fields of the input window: mostly numbers that give a table, and among
// them texts beyond every limit of the size model, numbers the reader cuts short and texts
// that are no number at all.

#include <random>
#include <string>

namespace vandrel::soak {

struct FieldTexts {
  std::string recordCount;
  std::string recordSize;
  std::string length;  // key row 0, the only one a user can fill in
  bool variable = false;
  bool duplicates = false;
};

FieldTexts RandomFieldTexts(std::mt19937& random);

}  // namespace vandrel::soak
