#include "model/arithmetic/most_records.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/integer_rules.h"

namespace vandrel {
namespace {

constexpr int64_t kUnbounded = std::numeric_limits<int64_t>::max();

// The pages of a file that grow with its record count: its data pages, and the index pages of
// each key, two for each page of its entries. Each holds ceil(min(count, entries) / perPage)
// pages of them for a count: a key whose distinct values were given keeps that many entries,
// the others have one for each record. The entries of a page do not depend on the count, so
// moving from one count to the next one whose file differs needs no division. Of the rest of
// the file only the allocation pages, which follow the sum, depend on the count.
class GrowingPages {
 public:
  GrowingPages(std::span<const FileGrowth::Pages> keys, int64_t RecordsPerPage) {
    counts_[0] = {
        {.perPage = RecordsPerPage, .weight = 1, .share = 1 / static_cast<double>(RecordsPerPage)}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
      counts_[i + 1] = {keys[i]};
    }
    size_ = keys.size() + 1;
  }

  // The pages with RecordCount (0 or more) records.
  void Set(int64_t RecordCount) {
    int64_t sum = 0;
    for (Count& count : Counts()) {
      count.pages = CeilDiv(std::min(RecordCount, count.entries), count.perPage);
      sum += count.weight * count.pages;
    }
    sum_ = sum;
  }

  // The data and index pages of the latest count.
  int64_t Sum() const { return sum_; }

  // The largest count with the pages of the latest count: one below where one that still grows
  // grows next. The data pages always do.
  int64_t Last() const {
    int64_t last = kUnbounded;
    for (const Count& count : Counts()) {
      if (count.Grows()) {
        last = std::min(last, count.pages * count.perPage);
      }
    }
    return last;
  }

  // The smallest count with the pages of the latest count: where the one that grew last did.
  int64_t First() const {
    int64_t first = 0;
    for (const Count& count : Counts()) {
      if (count.pages > 0) {
        first = std::max(first, (count.pages - 1) * count.perPage + 1);
      }
    }
    return first;
  }

  // To the count Last() + 1, given Last(): each that grows there has a page more.
  void StepUp(int64_t last) {
    for (Count& count : Counts()) {
      if (count.Grows() && count.pages * count.perPage == last) {
        ++count.pages;
        sum_ += count.weight;
      }
    }
  }

  // To the count First() - 1, given First() of 1 or more: each that grew there has a page fewer.
  void StepDown(int64_t first) {
    for (Count& count : Counts()) {
      if (count.pages > 0 && (count.pages - 1) * count.perPage + 1 == first) {
        --count.pages;
        sum_ -= count.weight;
      }
    }
  }

  // The count, from 0 to kMostFormatRecords, whose pages come to about `most`, each taken
  // without rounding up, plus the half page it rounds up by on average: usually a step or two
  // from the last count of at most `most` pages. A key whose distinct values were given stops
  // growing once the count reaches them, which depends on the count: each pass stops those that
  // the count of the pass before has reached, so there is at most one pass a key more.
  int64_t Estimate(int64_t most) const {
    double perRecord = 0;  // the pages each record adds
    double fixed = 0;      // the pages that do not grow with the count
    for (const Count& count : Counts()) {
      perRecord += count.share;
      fixed += (static_cast<double>(count.weight) - count.share) / 2;
    }
    std::array<bool, kKeyRows + 1> stopped{};
    double RecordCount = 0;
    for (bool more = true; more;) {
      RecordCount = std::max(0.0, (static_cast<double>(most) - fixed) / perRecord);
      more = false;
      for (std::size_t i = 0; i < size_; ++i) {
        const Count& count = counts_[i];
        if (!stopped[i] && static_cast<double>(count.entries) <= RecordCount) {
          perRecord -= count.share;
          fixed += count.share * static_cast<double>(count.entries);
          stopped[i] = true;
          more = true;
        }
      }
    }
    return RecordCount >= static_cast<double>(kMostFormatRecords)
               ? kMostFormatRecords
               : static_cast<int64_t>(RecordCount);
  }

 private:
  struct Count : FileGrowth::Pages {
    int64_t pages = 0;  // at the latest count

    // Whether one record more can add a page: its pages hold fewer than its most entries.
    bool Grows() const { return pages * perPage < entries; }
  };

  std::span<Count> Counts() { return {counts_.data(), size_}; }
  std::span<const Count> Counts() const { return {counts_.data(), size_}; }

  std::array<Count, kKeyRows + 1> counts_{};
  std::size_t size_ = 1;
  int64_t sum_ = 0;
};

// The last count, up to kMostFormatRecords, whose data and index pages are at most `most`, the
// file without records being one of them.
int64_t LastWithin(GrowingPages& pages, int64_t most) {
  pages.Set(pages.Estimate(most));
  if (pages.Sum() <= most) {
    // Up, a file at a time, to the last count within.
    for (;;) {
      const int64_t last = pages.Last();
      if (last >= kMostFormatRecords) {
        return kMostFormatRecords;
      }
      pages.StepUp(last);
      if (pages.Sum() > most) {
        return last;
      }
    }
  }
  // Down, a file at a time, to the first count within.
  for (;;) {
    const int64_t first = pages.First();
    pages.StepDown(first);
    if (pages.Sum() <= most) {
      return first - 1;
    }
  }
}

}  // namespace

FileGrowth::FileGrowth(const FormatInputs& inputs, const FormatPage& page)
    : format_(inputs.format),
      PageSize_(page.PageSize),
      furtherPages_(FurtherPages(inputs)),
      keyCount_(static_cast<std::size_t>(inputs.KeyCount)) {
  for (int k = 0; k < inputs.KeyCount; ++k) {
    const FormatKey& key = inputs.keys[k];
    const auto i = static_cast<std::size_t>(k);
    const int64_t perPage = page.index.entriesPerPage[i];
    keys_[i] = {.perPage = perPage,
                .weight = 2,
                .entries = key.distinctGiven ? key.Entries : kUnbounded,
                .share = 2 / static_cast<double>(perPage)};
  }
}

std::optional<int64_t> FileGrowth::MostRecords(int64_t RecordsPerPage) const {
  // The whole pages of the largest file, less those that never grow, are left to the data and
  // index pages and the allocation pages that map them, at least 2 of these. At most 2^38
  // bytes, so no product here leaves 64 bits.
  const FormatFacts& facts = FactsOf(format_);
  const int64_t room = LargestFileAt(facts, PageSize_, RecordsPerPage) / PageSize_ - furtherPages_;
  if (room < kLeastAllocationPages) {
    return std::nullopt;  // not even an empty file lies within the limit
  }
  // g data and index pages need max(2, ceil(2g / m)) allocation pages, m = PageSize - 8: g fits
  // when g + 2 <= room and g + ceil(2g / m) = ceil(g (m + 2) / m) <= room.
  const int64_t mapped = PageSize_ - kAllocationPageHeader;
  const int64_t most = std::min(room - kLeastAllocationPages, room * mapped / (mapped + 2));
  // Now a count lies within the largest file just when its data and index pages are at most
  // `most`; the empty file does, and fewer records never have more pages.
  GrowingPages pages({keys_.data(), keyCount_}, RecordsPerPage);
  // A file holds at most the format's most records, however small they are.
  return std::min(LastWithin(pages, most), facts.mostRecordCount);
}

int64_t FileGrowth::LastOfSameFile(int64_t RecordsPerPage, int64_t RecordCount) const {
  GrowingPages pages({keys_.data(), keyCount_}, RecordsPerPage);
  pages.Set(RecordCount);
  return std::min(pages.Last(), kMostFormatRecords);
}

std::optional<int64_t> MostRecords(const FormatInputs& inputs, FormatRecord record,
                                   const FormatPage& page) {
  // Whether the cell fits, and its records a page, are those of the file without records,
  // whose index has no pages.
  FormatInputs none = inputs;
  none.RecordCount = 0;
  FormatPage emptyPage = page;
  emptyPage.index.IndexPages = 0;
  TableCell empty;
  if (FillFormatCell(none, record, emptyPage, empty) || !empty.fits) {
    return std::nullopt;
  }
  return FileGrowth(inputs, page).MostRecords(empty.RecordsPerPage);
}

int64_t LastOfSameFile(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                       int64_t RecordCount) {
  FormatPage page{.PageSize = PageSize, .index = {}};
  for (int k = 0; k < inputs.KeyCount; ++k) {
    page.index.entriesPerPage[static_cast<std::size_t>(k)] =
        EntriesPerIndexPage(inputs.keys[k], PageSize);
  }
  return FileGrowth(inputs, page).LastOfSameFile(RecordsPerPage, RecordCount);
}

}  // namespace vandrel
