// Long reports are built in chunks on several threads: the bytes written must be those of one
// thread building every table in order, also when a table fails in the middle of a chunk.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/text_chunks.h"

namespace vandrel::report {
namespace {

struct ChunkCase {
  const char* what;
  const char* count;
  const char* size;
  int64_t lastNext;
  unsigned threads;
  int64_t tablesPerChunk;
  bool fails;
};

std::ostream& operator<<(std::ostream& out, const ChunkCase& c) {
  return out << c.what;
}

// What WriteTextChunks writes to a temporary file, and its outcome.
std::string Written(const ReportState& state, const InputsRecord& inputs, const ChunkCase& c,
                    unsigned threads, ChunkedWrite& outcome) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) {
    return {};
  }
  outcome = WriteTextChunks(state, inputs, c.lastNext, false, threads, file, c.tablesPerChunk);
  std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
  std::fclose(file);
  return text;
}

class TextChunksTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(TextChunksTest, WritesWhatOneThreadWritesTableByTable) {
  const ChunkCase& c = GetParam();
  InputsRecord inputs;
  inputs.recordCount = c.count;
  inputs.recordSize = c.size;
  inputs.keys[0].length = "10";
  ReportState state;
  std::string sequential;
  state.LoadKeys(inputs, sequential);
  const Status appended = AppendTables(state, inputs, 0, c.lastNext, false, sequential);
  ASSERT_EQ(appended.ok(), !c.fails);

  ChunkedWrite outcome;
  const std::string chunked = Written(state, inputs, c, c.threads, outcome);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.failure.ok(), !c.fails);
  if (c.fails) {
    EXPECT_EQ(outcome.failure.error().message, appended.error().message);
  }
  EXPECT_EQ(chunked.size(), sequential.size());
  EXPECT_TRUE(chunked == sequential);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, TextChunksTest,
    ::testing::Values(
        // 1,000 records: every table builds; 3,001 tables in 256-table chunks on 8 threads.
        ChunkCase{"long report", "1000", "100", 3000, 8, 256, false},
        // One more table than fills the chunks evenly, on more threads than chunks.
        ChunkCase{"short last chunk", "1000", "100", 12, 8, 4, false},
        // 536,870,000 records: the sixth table passes the page limit, inside the third chunk of
        // two tables; the five before it are written, nothing after.
        ChunkCase{"failure inside a chunk", "536870000", "100", 40, 4, 2, true},
        // The first table already fails: nothing is written.
        ChunkCase{"failure in the first table", "1000", "-2", 40, 4, 2, true}));

}  // namespace
}  // namespace vandrel::report
