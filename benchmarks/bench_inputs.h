#pragma once

// The inputs the benchmarks of a table measure, as the input window would hand them over.

#include <string>

#include "model/inputs_record.h"

namespace vandrel::bench {

// 1,000 records of 100 bytes with a key of 10 bytes without duplicates.
inline InputsRecord FirstExample() {
  InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  return inputs;
}

// Ten keys, half of them with linked duplicates, and variable-length records: the most key pages.
inline InputsRecord TenKeys() {
  InputsRecord inputs;
  inputs.recordCount = "2000000";
  inputs.recordSize = "200";
  inputs.recordType = RecordType::Variable;
  for (int i = 0; i < kKeyRows; ++i) {
    inputs.keys[i].length = std::to_string(4 + 4 * i);
    inputs.keys[i].duplicate = i % 2 == 0 ? DuplicateKind::None : DuplicateKind::Linked;
  }
  return inputs;
}

// The same inputs estimated in a file format.
inline InputsRecord InFormat(InputsRecord inputs, FileFormat format) {
  inputs.fileFormat = format;
  return inputs;
}

}  // namespace vandrel::bench
