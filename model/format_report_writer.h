#pragma once

// The report of one table of a file format, with CR LF line ends: an empty line, a line that
// names the format, the header line of record lengths, a row for each page size of the format,
// an empty line and the "Answer" line, laid out as the classic table with fields wide enough for
// the largest file of any format (a 12-digit size with its marker).

#include <cstddef>
#include <string>

#include "model/format_table.h"
#include "model/report_writer.h"

namespace vandrel {

// Widths of the fields of a format's table; every line but the first is kFormatLineChars long.
inline constexpr int kFormatPageSizeField = 6;
inline constexpr int kFormatCellSizeField = 15;
inline constexpr int kFormatSpareField = 6;
inline constexpr int kFormatLineChars =
    kFormatPageSizeField + kColumns * (kFormatCellSizeField + kFormatSpareField);

// The characters a table of this many rows adds to the report, with CR LF line ends.
std::size_t FormatTableChars(int rowCount);

// Appends the report of the table to answer, with these line ends.
void WriteFormatTable(const FormatTable& table, LineEnd lineEnd, std::string& answer);

}  // namespace vandrel
