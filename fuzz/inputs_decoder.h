#pragma once

// Turns fuzz bytes into what a user can do with the input window: the inputs record of one
// Calculate, then a number of Nexts, each after editing the three table inputs or not.
//
// The bytes are pieces separated by "|", so that seeds stay readable:
//   count | size | type | length 0 | ... | length 9 | duplicates | nexts | count | size | type |
//   ...
// Every text is taken as it is, so any bytes reach the number reader. "duplicates" holds one
// character per key row: 'Y' gives linked duplicates, anything else none ('y' and 'E' once gave
// texts the model never took for duplicates, and still give none); the type "Fixed" gives
// fixed-length records, any other text variable-length ones. "nexts" is a decimal count, at
// most kMaxNexts. The triples after it replace the three table inputs before each Next in turn:
// the user edits the form, which disables Next, and calculates anew; without them the inputs
// stay as they were and Next appends the next table.
//
// A session of a file format opens with the pieces of the format's own inputs, then goes on as
// above:
//   @format | flags | reserved pointers | collating sequences | distinct 0 | ... | distinct 9 |
//   count | size | ...
// "format" is a format's name ("9.5"), or any other text whose first byte picks one; "@" alone
// is Classic. "flags" holds 'S' for system data, 'B' for blank truncation, 'V' for variable-tail
// allocation tables and 'I' for referential integrity. In the duplicates piece of any session,
// 'R' gives repeating duplicates. No seed of the classic layout begins with "@", so theirs decode
// as before.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/inputs_record.h"

namespace vandrel::fuzz {

inline constexpr int kMaxNexts = 20;

struct TableEdit {
  std::string recordCount;
  std::string recordSize;
  RecordType recordType = RecordType::Fixed;
};

struct FuzzSession {
  InputsRecord inputs;
  int nexts = 0;
  std::vector<std::optional<TableEdit>> editsBeforeNext;  // one per Next
};

FuzzSession DecodeSession(const uint8_t* data, std::size_t size);

}  // namespace vandrel::fuzz
