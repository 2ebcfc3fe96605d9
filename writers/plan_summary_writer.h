#pragma once

// The summary of a plan, as text and as JSON: what `vandrel-report --plan FILE` writes.
//
// The text is a table of fixed-width columns, a line an entry:
//   Plan Orders: 3 files
//   Name                           Format      Records    Size    Page             File size ...
//   CUSTOMER                       9.5       1,000,000     100   4,096  123,456,789 (117.7 MiB) ...
//   ...
//   Total: 3 files                                                     234,567,890 (223.7 MiB)
// The first line names the plan (its own name, or the file's name without its folder and
// extension when it has none) and its number of entries. The columns, each right-aligned in its
// width, blanks before it included, but the first two: the entry's name (31, left-aligned; a name
// of more than 30 bytes is cut to its first 27 bytes, never inside a character, and "...", and a
// control character in it is written "?"), its format (8, left-aligned), the record count (14) and
// the record size (8) its first table was built from, then of the best cell of the Default Record
// Size: its page size (8), its file size (32: grouped bytes and, in parentheses, the size in
// KiB, MiB, GiB or TiB with one decimal, BinarySize), the most records at that page size (16),
// the share of the format's largest file that the file takes (8, one decimal and "%"), and the
// years until the file holds those most records at the entry's growth (14, one decimal). Every
// whole number is grouped in threes. A figure the entry does not have is "-": the most records,
// share and years of a classic entry (the classic estimate has no largest file), the years of an
// entry without growth. An entry that cannot be sized has "-" in its first missing column and then
// the reason, as the formats side by side give it (RowReason): after its format when its estimate
// refuses its inputs (the message of why), after its record size when no page size fits. The
// last line counts the entries and sums the file sizes of those that could be sized ("-" where
// the sum passes 2^63 - 1 bytes), with how many were when not all.
//
// The JSON is one document, an entry a line:
//   {"plan":{"name":"Orders","files":[
//   {"name":"CUSTOMER","fileFormat":"9.5","RecordCount":1000000,"RecordSize":100,
//    "PageSize":4096,"FileSize":123456789,"SpareBytes":12,"mostRecords":4000000,
//    "largestFile":274877906944,"share":0.04,"growthPerYear":100000,"fullInYears":30.0,
//    "fault":null},
//   ...
//   ],"total":{"files":3,"FileSize":234567890}}}
// The names whole, escaped as JSON. "RecordCount" and "RecordSize" are those the entry's first
// table was built from, null when its estimate refuses the inputs. Where the entry cannot be
// sized, "PageSize" to "share" and "fullInYears" are null; "mostRecords", "largestFile", "share"
// and "fullInYears" are null in a classic entry, "growthPerYear" and "fullInYears" without growth.
// "share" is in percent. "fault" follows the formats side by side: null for a sized entry, and
// for one whose cell at the smallest page size fits but lies beyond the largest file; else the
// fault of that cell ("recordCount", "record", "keyEntries", "keySegments"), or "input" with a
// "message" after it, the reason in words, when the estimate refuses the inputs. "total.files"
// counts every entry, "total.FileSize" sums those that could be sized (null past 2^63 - 1 bytes).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/text/text_out.h"
#include "plan/plan.h"
#include "plan/plan_summary.h"

namespace vandrel::report {

// A number of bytes in the largest of KiB, MiB, GiB and TiB (1024-based) that it reaches once
// rounded to one decimal, at least KiB: 1536 as "1.5 KiB", 1048575 as "1.0 MiB".
std::string BinarySize(int64_t bytes);

// A name as the text's first column holds it: at most 30 bytes, control characters as "?".
std::string NameCell(std::string_view name);

// The plan's name: its own, or else the file's name without its folder and extension.
std::string PlanName(const std::optional<std::string>& own, std::string_view path);

// The summary of a plan, as text or as JSON, written entry by entry as the plan is read and
// sized, so that no entry need be kept: the entries' lines first, then, once the plan has read
// whole, the head that goes before them (it counts the entries, and a plan may give its name
// after them) and the total after them.
class PlanSummaryWriter {
 public:
  enum class Form { Text, Json };

  // lineEnd ends the lines of the text; the JSON's lines end in line feeds.
  PlanSummaryWriter(Form form, LineEnd lineEnd);

  // The entry's line, added to the total.
  void AddEntry(const plan::PlanEntry& entry, const plan::EntrySize& size);

  // The summary is Head, then Entries, then Tail.
  std::string Head(std::string_view name) const;
  const std::string& Entries() const { return entries_; }
  std::string Tail() const;

 private:
  Form form_;
  std::string_view lineEnd_;
  std::string entries_;
  plan::PlanTotal total_;
};

}  // namespace vandrel::report
