#include "model/messages/limit_search.h"

#include "model/arithmetic/integer_rules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace vandrel {
namespace {

// The cell's counts between which 4 x its pages stay in 32 bits.
constexpr int64_t kLeastPages = detail::kLeastQuadrupled;
constexpr int64_t kMostPages = detail::kMostQuadrupled;

// The cell's arithmetic with another count, record length or key pages; fills computed.
bool Computes(const FaultyCell& cell, int32_t RecordCount, int64_t RecordLength, int64_t IndexPages,
              SizeCell& computed) {
  const ClassicFile file{.RecordCount = RecordCount,
                         .VariableExtra = cell.VariableExtra,
                         .KeyCount = cell.KeyCount,
                         .DuplicateKeyCount = cell.DuplicateKeyCount};
  return !ComputeSizeCell(file, {cell.PageSize, IndexPages}, RecordLength, computed);
}

// Each key's entries per key page at the cell's page size: every key of a cell that counts its
// pages has some.
std::array<int16_t, kKeyRows> EntriesOf(const FaultyCell& cell) {
  std::array<int16_t, kKeyRows> entries{};
  for (int k = 0; k < cell.KeyCount; ++k) {
    const Result<int16_t, ArithmeticFault> perPage =
        EntriesPerPage(cell.PageSize, cell.KeyLength[k], EntryOverhead(cell.duplicates[k]));
    entries[k] = perPage.ok() ? perPage.value() : int16_t{1};
  }
  return entries;
}

int64_t IndexPagesOf(const FaultyCell& cell, const std::array<int16_t, kKeyRows>& entries,
                     int32_t RecordCount) {
  int64_t IndexPages = 0;
  for (int k = 0; k < cell.KeyCount; ++k) {
    IndexPages += KeyPagesFor(RecordCount, entries[k]);
  }
  return IndexPages;
}

struct LengthSpan {
  int64_t lowest = 0;
  int64_t highest = 0;
};

// The lengths of a negative record slot or key entry, from just above failing up to edge (the
// length of -1 byte), that leave the cell computable: the longest unbroken run of them. The page
// count grows with the length, so the run usually reaches edge; when the other pages are many,
// lengths near edge count too many and the run ends before it. Nothing when none passes.
template <typename Passes>
std::optional<LengthSpan> PassingLengths(int64_t failing, int64_t edge, Passes passes) {
  std::optional<LengthSpan> best;
  std::optional<int64_t> runStart;
  for (int64_t length = failing + 1; length <= edge + 1; ++length) {
    const bool passing = length <= edge && passes(length);
    if (passing && !runStart) {
      runStart = length;
    } else if (!passing && runStart) {
      if (!best || length - 1 - *runStart > best->highest - best->lowest) {
        best = LengthSpan{*runStart, length - 1};
      }
      runStart.reset();
    }
  }
  return best;
}

// A run of lengths as a range: open above when it reaches edge.
PassingRange RangeOf(const LengthSpan& span, int64_t edge) {
  if (span.highest == edge) {
    return {span.lowest, std::nullopt};
  }
  return {span.lowest, span.highest};
}

}  // namespace

// Each term of the pages, the data pages and each key's, lies within 2 of the count times its
// slope (1 / RecordsPerPage, 2 / EntriesPerPage), so the pages lie within J = 2 x terms of the
// count times the slope of their sum, a: the counts that fail and those that pass mix only in a
// band of 2J / a counts. RecordCount fails, so |a| > (limit - J) / |count|, and the band is
// narrower than 2J x |count| / (limit - J): from the boundary that halving finds, the counts of
// that width towards 0 are all there is left to look at. Where every term grows with the count,
// as it does for a record slot above 0, the boundary is the only one and the band passes.
int64_t FarthestPassingCount(const FaultyCell& cell, ArithmeticFault fault) {
  const std::array<int16_t, kKeyRows> entries = EntriesOf(cell);
  const auto passes = [&cell, &entries](int64_t count) {
    const auto RecordCount = static_cast<int32_t>(count);
    SizeCell out;
    return Computes(cell, RecordCount, cell.RecordLength, IndexPagesOf(cell, entries, RecordCount),
                    out);
  };
  int64_t passing = 0;
  int64_t failing = cell.RecordCount;
  while (std::abs(passing - failing) > 1) {
    const int64_t middle = failing + (passing - failing) / 2;
    (passes(middle) ? passing : failing) = middle;
  }
  const int64_t limit = fault == ArithmeticFault::TooFewPages ? -kLeastPages : kMostPages;
  const int64_t jitter = int64_t{2} * (cell.KeyCount + 1);
  const int64_t band = CeilDiv(2 * jitter * std::abs(int64_t{cell.RecordCount}), limit - jitter);
  const int64_t towardZero = cell.RecordCount < 0 ? 1 : -1;
  int64_t farthest = passing;
  for (int64_t step = 1; step <= band; ++step) {
    const int64_t count = passing + towardZero * step;
    if (count * towardZero > 0) {
      break;
    }
    if (!passes(count)) {
      farthest = count + towardZero;
    }
  }
  return farthest;
}

NegativeLengthFix FixOfTooFewPages(const FaultyCell& cell) {
  const std::array<int16_t, kKeyRows> entries = EntriesOf(cell);
  const int64_t IndexPages = IndexPagesOf(cell, entries, cell.RecordCount);
  SizeCell computed;  // holds the slot and the data pages of a cell that counts its pages
  Computes(cell, cell.RecordCount, cell.RecordLength, IndexPages, computed);
  const int64_t slotOverhead = computed.SlotSize - cell.RecordLength;

  // The terms below 0, the most negative first: the data pages (key -1) and each key's pages.
  struct Term {
    int key;
    int64_t pages;
  };
  std::vector<Term> terms;
  if (computed.DataPages < 0) {
    terms.push_back({-1, computed.DataPages});
  }
  for (int k = 0; k < cell.KeyCount; ++k) {
    if (const int64_t pages = KeyPagesFor(cell.RecordCount, entries[k]); pages < 0) {
      terms.push_back({k, pages});
    }
  }
  if (terms.empty()) {  // cannot be: a positive count alone counts no page below 0
    terms.push_back({-1, computed.DataPages});
  }
  std::stable_sort(terms.begin(), terms.end(),
                   [](const Term& a, const Term& b) { return a.pages < b.pages; });
  for (const Term& term : terms) {
    if (term.key < 0) {
      // The record length moves the data pages alone.
      const int64_t edge = -1 - slotOverhead;
      const std::optional<LengthSpan> span =
          PassingLengths(cell.RecordLength, edge, [&cell, IndexPages](int64_t length) {
            SizeCell out;
            return Computes(cell, cell.RecordCount, length, IndexPages, out);
          });
      if (span) {
        return {-1, computed.SlotSize, RangeOf(*span, edge)};
      }
      continue;
    }
    // The key length moves its key's pages alone.
    const int k = term.key;
    const int16_t overhead = EntryOverhead(cell.duplicates[k]);
    const int64_t edge = -1 - overhead;
    const int64_t otherPages = IndexPages - term.pages;
    const std::optional<LengthSpan> span =
        PassingLengths(cell.KeyLength[k], edge, [&cell, overhead, otherPages](int64_t length) {
          const Result<int16_t, ArithmeticFault> perPage =
              EntriesPerPage(cell.PageSize, static_cast<int16_t>(length), overhead);
          SizeCell out;
          return perPage.ok() &&
                 Computes(cell, cell.RecordCount, cell.RecordLength,
                          otherPages + KeyPagesFor(cell.RecordCount, perPage.value()), out);
        });
    if (span) {
      return {k, computed.SlotSize, RangeOf(*span, edge)};
    }
  }
  // No one input brings the cell back on its own: the most negative must at least leave 0.
  const Term& first = terms.front();
  if (first.key < 0) {
    return {-1, computed.SlotSize, {1 - slotOverhead, std::nullopt}};
  }
  return {
      first.key, computed.SlotSize, {1 - EntryOverhead(cell.duplicates[first.key]), std::nullopt}};
}

// One size after the other, from the cell's up: the slots that pass do not lie in one run, for a
// slot passes from a page's usable bytes below 0 on, fails where it takes 0 bytes and passes
// again above, so halving could land on either run. A message is built once, and a 16-bit size
// has at most 65,535 sizes above it.
std::optional<PassingRange> UsableRecordSizes(const FaultyCell& cell) {
  const std::array<int16_t, kKeyRows> entries = EntriesOf(cell);
  const int64_t IndexPages = IndexPagesOf(cell, entries, cell.RecordCount);
  const auto lengthComputes = [&](int64_t length) {
    SizeCell out;
    return Computes(cell, cell.RecordCount, length, IndexPages, out);
  };
  // A size passes when no length from it to its last length fails: each length is tried once,
  // as the window of lengths moves up with the size.
  const int64_t lastFromSize = cell.LengthOffset + kLengthsPerTable - 1;
  int64_t tried = cell.RecordSize;            // every length up to this one has been tried
  int64_t lastFailing = cell.RecordSize - 1;  // the largest of them that fails
  std::optional<PassingRange> range;
  for (int64_t size = cell.RecordSize + 1; size <= std::numeric_limits<int16_t>::max(); ++size) {
    for (; tried < size + lastFromSize; ++tried) {
      if (!lengthComputes(tried + 1)) {
        lastFailing = tried + 1;
      }
    }
    const bool passes = lastFailing < size;
    if (passes && !range) {
      range = PassingRange{size, std::nullopt};
    } else if (!passes && range) {
      range->most = size - 1;
      break;
    }
  }
  return range;
}

}  // namespace vandrel
