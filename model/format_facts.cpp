#include "model/format_facts.h"

#include <algorithm>
#include <array>

namespace vandrel {
namespace {

constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int64_t kMi = int64_t{1} << 20;

constexpr std::array<int64_t, 8> kClassicPageSizes = {512,  1024, 1536, 2048,
                                                      2560, 3072, 3584, 4096};
// Other sizes are rounded up by the engine to one of these.
constexpr std::array<int64_t, 5> kPowerOfTwoPageSizes = {1024, 2048, 4096, 8192, 16384};

constexpr std::array<FormatFacts, 5> kFacts = {{
    {FileFormat::Format6x, kClassicPageSizes, 6, 8, 0, 4 * kGiB, true, false, 0},
    {FileFormat::Format7x, kClassicPageSizes, 6, 8, 256, 64 * kGiB, true, false, 0},
    {FileFormat::Format8x, kClassicPageSizes, 8, 10, 256, 64 * kGiB, true, false, 2},
    {FileFormat::Format90, kClassicPageSizes, 8, 10, 256, 128 * kGiB, true, false, 2},
    {FileFormat::Format95, kPowerOfTwoPageSizes, 10, 10, 0, 256 * kGiB, false, true, 2},
}};
static_assert(kFacts[0].format == FileFormat::Format6x &&
              kFacts[4].format == FileFormat::Format95 &&
              static_cast<int>(FileFormat::Format95) == 5);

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

const FormatFacts& FactsOf(FileFormat format) {
  // The formats follow Classic in the order of the table; Classic gets those of 6.x.
  const auto index = static_cast<std::size_t>(format);
  return kFacts[index == 0 ? 0 : index - 1];
}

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
