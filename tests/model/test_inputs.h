#pragma once

// Inputs records as the input window would hand them over, for the size table tests.

#include <string>

#include "model/inputs_record.h"

namespace vandrel::test_support {

// Record_Count, Record_Size and Record_Type; every key row empty with "No".
inline InputsRecord Inputs(std::string count, std::string size, std::string type = "Fixed") {
  InputsRecord inputs;
  inputs.recordCount = std::move(count);
  inputs.recordSize = std::move(size);
  inputs.recordType = std::move(type);
  return inputs;
}

// The same with key row 0 filled in.
inline InputsRecord InputsWithKey(std::string count, std::string size, std::string length,
                                  std::string duplicate = "No") {
  InputsRecord inputs = Inputs(std::move(count), std::move(size));
  inputs.keys[0] = {std::move(length), std::move(duplicate)};
  return inputs;
}

// Record_Count and Record_Size in a file format, with key row 0 of 10 bytes without duplicates.
inline InputsRecord FormatInputsWithKey(FileFormat format, std::string count, std::string size) {
  InputsRecord inputs = InputsWithKey(std::move(count), std::move(size), "10");
  inputs.fileFormat = format;
  return inputs;
}

}  // namespace vandrel::test_support
