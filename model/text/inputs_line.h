#pragma once

// The first line of a format's table: the format and the inputs the table was built from, in
// words and grouped numbers, such as "File format 9.5: 1,000,000 records of 100 bytes, fixed
// length; keys 10 (linked, 1,000 distinct), 20 (repeating)". It wraps onto more lines where it
// would pass the table's width, between its pieces: a key and what it is stay on one line.

#include <cstddef>

#include <string>
#include <string_view>

#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"

namespace vandrel {

// The most pieces the line has: the format, the records and their type, a piece a key, system
// data, reserved duplicate pointers, blank truncation or VATs, ACS pages and the RI page. An
// input that joins the line adds its pieces here.
inline constexpr std::size_t kMostInputsPieces = 1 + 2 + kKeyRows + 1 + 1 + 1 + 1 + 1;
// The longest piece: "keys 255 (linked, 9,007,199,254,740,991 distinct),".
inline constexpr std::size_t kLongestInputsPiece = 50;
// The most characters the line takes with CR LF line ends: each piece and a blank or line end.
inline constexpr std::size_t kMostInputsLineChars = kMostInputsPieces * (kLongestInputsPiece + 2);

// The line of a format's table, wrapped within width characters: its lines parted by line
// feeds, without a line end after the last. Made once for a report; every table repeats it.
std::string InputsLine(const TableInputs& inputs, int width);

// The same line under another head than the format's, such as "Formats side by side:" over a
// line a format; the head is at most kLongestInputsPiece characters.
std::string InputsLine(const TableInputs& inputs, int width, std::string_view head);

}  // namespace vandrel
