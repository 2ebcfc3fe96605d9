#include "tools/text_chunks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "model/report_writer.h"

namespace vandrel::report {
namespace {

// Copies text to the end of out without its CRs: the report's line ends are its only CRs.
void AppendWithoutCarriageReturns(const std::string& text, std::string& out) {
  const char* from = text.data();
  const char* const end = from + text.size();
  while (from != end) {
    const void* found = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    const char* runEnd = found != nullptr ? static_cast<const char*>(found) : end;
    out.append(from, runEnd);
    from = runEnd == end ? end : runEnd + 1;
  }
}

bool Put(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// Which uses of Next a chunk covers.
struct Chunking {
  int64_t lastNext;
  int64_t tablesPerChunk;

  int64_t lastChunk() const { return lastNext / tablesPerChunk; }
  int64_t first(int64_t chunk) const { return chunk * tablesPerChunk; }
  int64_t last(int64_t chunk) const {
    return first(chunk) > lastNext - (tablesPerChunk - 1) ? lastNext
                                                          : first(chunk) + tablesPerChunk - 1;
  }
};

ChunkedWrite WriteOnThisThread(const ReportState& state, const InputsRecord& inputs,
                               Chunking chunking, bool crlf, std::FILE* out) {
  std::string text;
  for (int64_t chunk = 0; chunk <= chunking.lastChunk(); ++chunk) {
    text.clear();
    const Status built =
        AppendTables(state, inputs, chunking.first(chunk), chunking.last(chunk), crlf, text);
    if (!Put(text, out)) {
      return {false, {}};
    }
    if (!built.ok()) {
      return {true, built};
    }
  }
  return {};
}

// Chunks travel through a ring of slots: a builder fills the slot of its chunk once the writer
// has emptied it, the writer takes the chunks in order.
class ChunkRing {
 public:
  ChunkRing(const ReportState& state, const InputsRecord& inputs, Chunking chunking, bool crlf,
            std::size_t slots)
      : state_(state), inputs_(inputs), chunking_(chunking), crlf_(crlf), slots_(slots) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      slots_[i].freeFor = static_cast<int64_t>(i);
    }
  }

  // A builder thread: takes chunks in ascending order until none is left or the ring stops.
  void Build() {
    for (;;) {
      const int64_t chunk = nextChunk_.fetch_add(1);
      if (chunk > chunking_.lastChunk() || chunk > failedChunk_.load()) {
        return;
      }
      Slot& slot = SlotOf(chunk);
      {
        std::unique_lock lock(slot.mutex);
        slot.changed.wait(lock, [&] { return slot.freeFor == chunk || stopped_.load(); });
        if (stopped_.load()) {
          return;
        }
      }
      slot.text.clear();
      slot.status = AppendTables(state_, inputs_, chunking_.first(chunk), chunking_.last(chunk),
                                 crlf_, slot.text);
      if (!slot.status.ok()) {
        LowerFailedChunk(chunk);
      }
      {
        std::lock_guard lock(slot.mutex);
        slot.ready = true;
      }
      slot.changed.notify_all();
    }
  }

  // The writer, on the calling thread.
  ChunkedWrite Write(std::FILE* out) {
    for (int64_t chunk = 0; chunk <= chunking_.lastChunk(); ++chunk) {
      Slot& slot = SlotOf(chunk);
      std::unique_lock lock(slot.mutex);
      slot.changed.wait(lock, [&] { return slot.ready; });
      if (!Put(slot.text, out)) {
        return {false, {}};
      }
      if (!slot.status.ok()) {
        return {true, slot.status};
      }
      slot.ready = false;
      slot.freeFor = chunk + static_cast<int64_t>(slots_.size());
      lock.unlock();
      slot.changed.notify_all();
    }
    return {};
  }

  // Releases every builder still waiting for a slot.
  void Stop() {
    stopped_.store(true);
    for (Slot& slot : slots_) {
      { std::lock_guard lock(slot.mutex); }
      slot.changed.notify_all();
    }
  }

 private:
  struct Slot {
    std::mutex mutex;
    std::condition_variable changed;
    int64_t freeFor = 0;  // the chunk that may fill the slot next
    bool ready = false;   // holds a built chunk that the writer has not taken yet
    std::string text;
    Status status;
  };

  Slot& SlotOf(int64_t chunk) { return slots_[static_cast<std::size_t>(chunk) % slots_.size()]; }

  void LowerFailedChunk(int64_t chunk) {
    int64_t seen = failedChunk_.load();
    while (chunk < seen && !failedChunk_.compare_exchange_weak(seen, chunk)) {
    }
  }

  const ReportState& state_;
  const InputsRecord& inputs_;
  const Chunking chunking_;
  const bool crlf_;
  std::vector<Slot> slots_;
  std::atomic<int64_t> nextChunk_{0};
  std::atomic<int64_t> failedChunk_{std::numeric_limits<int64_t>::max()};
  std::atomic<bool> stopped_{false};
};

}  // namespace

Status AppendTables(const ReportState& state, const InputsRecord& inputs, int64_t first,
                    int64_t last, bool crlf, std::string& out) {
  std::string table;
  table.reserve(kTableChars);
  for (int64_t nexts = first; nexts <= last; ++nexts) {
    table.clear();
    const Status built = state.BuildTableAfterNexts(nexts, inputs, table);
    if (!built.ok()) {
      return built;
    }
    if (crlf) {
      out += table;
    } else {
      AppendWithoutCarriageReturns(table, out);
    }
  }
  return {};
}

ChunkedWrite WriteTextChunks(const ReportState& state, const InputsRecord& inputs, int64_t lastNext,
                             bool crlf, unsigned threads, std::FILE* out, int64_t tablesPerChunk) {
  const Chunking chunking{lastNext, std::max<int64_t>(tablesPerChunk, 1)};
  if (threads <= 1 || chunking.lastChunk() == 0) {
    return WriteOnThisThread(state, inputs, chunking, crlf, out);
  }
  ChunkRing ring(state, inputs, chunking, crlf, 2 * std::size_t{threads});
  std::vector<std::thread> builders;
  builders.reserve(threads);  // no allocation between starting threads and joining them
  try {
    for (unsigned i = 0; i < threads; ++i) {
      builders.emplace_back([&ring] { ring.Build(); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started are enough, and with none the calling thread
    // builds the chunks itself.
    if (builders.empty()) {
      return WriteOnThisThread(state, inputs, chunking, crlf, out);
    }
  }
  const ChunkedWrite written = ring.Write(out);
  ring.Stop();
  for (std::thread& builder : builders) {
    builder.join();
  }
  return written;
}

}  // namespace vandrel::report
