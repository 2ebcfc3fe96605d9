#pragma once

// The text report in chunks of tables. Every table of a report can be built on its own, so long
// reports are built by several threads at once and written in order; memory stays bounded by
// the chunks in flight, whatever the number of tables.

#include <cstdint>
#include <cstdio>
#include <string>

#include "model/inputs_record.h"
#include "model/model_error.h"
#include "model/size_table.h"

namespace vandrel::report {

inline constexpr int64_t kTablesPerChunk = 256;

// Appends the tables after first to last uses of Next (both counted from the state's own
// position), with LF line ends unless crlf; stops at the first table that cannot be built.
Status AppendTables(const ReportState& state, const InputsRecord& inputs, int64_t first,
                    int64_t last, bool crlf, std::string& out);

// The outcome of writing a whole report.
struct ChunkedWrite {
  bool written = true;  // false when out refused the bytes
  Status failure;       // the first table beyond the limits, if any
};

// Writes the tables after 0 to lastNext uses of Next to out, in order, building chunks of
// tablesPerChunk tables on up to `threads` threads (1 builds them on the calling thread).
// Everything before a failed table is written.
ChunkedWrite WriteTextChunks(const ReportState& state, const InputsRecord& inputs, int64_t lastNext,
                             bool crlf, unsigned threads, std::FILE* out,
                             int64_t tablesPerChunk = kTablesPerChunk);

}  // namespace vandrel::report
