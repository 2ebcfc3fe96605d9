#pragma once

// The formats side by side, as text and as JSON: what `vandrel-report --compare` writes and what
// the window of the formats saves, byte for byte.
//
// The text is a table of fixed-width columns, a line a format:
//   Formats side by side: 1,000 records of 100 bytes, fixed length; key 10
//   Format  Page size         File size  Spare  Total pages    Most records     Largest file Share
//   6.x           512         * 169,984     24          332      25,782,516    4,294,967,296 0.0%
//   ...
//   13.0            -  not estimated by Vandrel: ...
// The first line names the inputs as a format table's inputs line does, wrapped within the
// table's width. The columns, each right-aligned in its width, blanks before it included:
// the format (6, left-aligned), the best page size (11), its file size (18, "*" and a blank
// before it on the smallest file of the rows, as in a size table), its spare bytes (7), its
// total pages (13), the most records at that page size (16), the largest file at that page size
// (17) and the share of the largest file that the file takes (8, one decimal and "%"). Every
// number is grouped in threes. A format where no page size fits has "-" in the page size's
// column and then the reason: "record", "keyEntries" or "keySegments" as the JSON names the fault
// of the cell at its smallest page size, or "beyond the largest file" where that cell fits; a
// format that refuses the inputs has "-" and the message of why. The last line, 13.0, says that
// it is not estimated.
//
// The JSON is one document, a format a line:
//   {"compare":{"inputs":{...},"formats":[
//   {"format":"6.x","PageSize":512,"FileSize":169984,"SpareBytes":24,"TotalPages":332,
//    "mostRecords":25782516,"largestFile":4294967296,"share":0.0039...,"smallest":true,
//    "fault":null},
//   ...
//   {"format":"13.0","estimated":false}
//   ]}}
// "inputs" holds the members of a table's "inputs" but "fileFormat" (see json_report.h), null
// when no format takes the inputs. Where no page size fits, PageSize to share are null and
// "fault" is the fault of the cell at the smallest page size ("record", "keyEntries",
// "keySegments"), or null where that cell fits but lies beyond the largest file. A format that
// refuses the inputs has all those null, "fault":"input" and "message", the reason in words.
// "share" is in percent, "smallest" true on each row with the smallest file of the rows.

#include <string>
#include <string_view>

#include "model/report/format_comparison.h"
#include "model/text/text_out.h"

namespace vandrel::report {

// What the text says in place of the figures of a row without a best page size: the message of an
// estimate that refuses the inputs, else the reason no page size fits. The rows of a plan's
// summary say it too, the classic estimate's among them.
std::string_view RowReason(const FormatComparison& row);

// What a row's JSON writes after "fault": null where the row has a best page size or its cell
// fits but lies beyond the largest file, else the cell's fault, or "input" and then the
// "message" member of why the format refuses the inputs.
std::string FaultJson(const FormatComparison& row);

// What the text says of 13.0, which it names but does not estimate.
std::string_view UnestimatedReason();

// The comparison as text, every line ended by lineEnd.
std::string ComparisonText(const Comparison& comparison, LineEnd lineEnd);

// The comparison as one JSON document, ended by a line feed.
std::string ComparisonJson(const Comparison& comparison);

}  // namespace vandrel::report
