#include "model/arithmetic/format_facts.h"

#include <algorithm>
#include <array>

namespace vandrel {
namespace {

constexpr int64_t kMi = int64_t{1} << 20;

// The 9.5 table of logical pages: from this many records per page on, at most so many pages.
struct LogicalPagesStep {
  int64_t fromRecordsPerPage;
  int64_t pages;
};
constexpr std::array<LogicalPagesStep, 9> kLogicalPages = {{
    {2048, 1 * kMi},
    {1024, 2 * kMi},
    {512, 4 * kMi},
    {256, 8 * kMi},
    {128, 16 * kMi},
    {64, 32 * kMi},
    {32, 64 * kMi},
    {16, 128 * kMi},
    {0, 256 * kMi},
}};

}  // namespace

int64_t KeySegmentsAt(int64_t pageSize) {
  switch (pageSize) {
    case 512:
      return 8;
    case 1024:
      return 23;
    case 1536:
      return 24;
    case 2048:
    case 2560:
    case 3072:
    case 3584:
      return 54;
    case 4096:
      return 119;
  }
  return 0;
}

int64_t LogicalPagesFor(int64_t recordsPerPage) {
  for (const LogicalPagesStep& step : kLogicalPages) {
    if (recordsPerPage >= step.fromRecordsPerPage) {
      return step.pages;
    }
  }
  return kLogicalPages.back().pages;
}

int64_t LargestFileAt(const FormatFacts& facts, int64_t pageSize, int64_t recordsPerPage) {
  if (!facts.logicalPageLimit) {
    return facts.largestFile;
  }
  // At most 2^28 pages of at most 2^14 bytes: the product stays far inside 64 bits.
  return std::min(facts.largestFile, LogicalPagesFor(recordsPerPage) * pageSize);
}

}  // namespace vandrel
