#include "model/arithmetic/most_records.h"

#include <algorithm>
#include <array>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/integer_rules.h"

namespace vandrel {
namespace {

enum class Outcome {
  Within,     // the cell lies within the largest file
  Beyond,     // it lies beyond it
  Uncounted,  // its file passes 64 bits: far beyond, and its pages are unknown
};

// One cell of a file whose record count changes, and the counts around one count that give the
// same file. The file never shrinks as the count grows: each page count is the count or a key's
// entries divided and rounded up, and the allocation pages grow with their sum.
class GrowingCell {
 public:
  GrowingCell(const FormatInputs& inputs, FormatRecord record, int64_t PageSize)
      : inputs_(inputs), record_(record), PageSize_(PageSize) {
    for (int k = 0; k < inputs.KeyCount; ++k) {
      entriesPerPage_[k] = EntriesPerIndexPage(inputs.keys[k], PageSize);
    }
  }

  Outcome At(int64_t RecordCount) {
    count_ = RecordCount;
    if (FillFormatCellAt(inputs_, record_, PageSize_, RecordCount, cell_)) {
      return Outcome::Uncounted;
    }
    return cell_.withinLimit ? Outcome::Within : Outcome::Beyond;
  }

  const TableCell& cell() const { return cell_; }

  // The largest count with the file of the latest count.
  int64_t LastOfSameFile() const {
    return vandrel::LastOfSameFile(inputs_, PageSize_, cell_.RecordsPerPage, count_);
  }

  // The smallest count with the file of the latest count: one more than where the data pages or
  // a key's index pages were one fewer.
  int64_t FirstOfSameFile() const {
    int64_t first = (cell_.DataPages - 1) * cell_.RecordsPerPage + 1;
    for (int k = 0; k < inputs_.KeyCount; ++k) {
      const FormatKey& key = inputs_.keys[k];
      const int64_t entries = key.distinctGiven ? std::min(key.Entries, count_) : count_;
      first = std::max(first, (CeilDiv(entries, entriesPerPage_[k]) - 1) * entriesPerPage_[k] + 1);
    }
    return std::max<int64_t>(first, 0);
  }

  // The count the page arithmetic gives directly for the largest file, from the cell of an empty
  // file: the pages that the largest file leaves to data, index and allocation pages, less the
  // allocation pages they need, divided by the pages each record adds. Within a few pages of
  // the answer; a key with given distinct values counts as full once the count reaches them.
  int64_t Estimate(const TableCell& empty) const {
    const int64_t limit = LargestFileAt(FactsOf(inputs_.format), PageSize_, empty.RecordsPerPage);
    const int64_t fixedPages = empty.TotalPages - empty.AllocationPages;
    const int64_t wholePages = limit / PageSize_;  // the largest file holds whole pages
    const double growing = static_cast<double>(wholePages - fixedPages);
    // Each allocation page maps 2 x (PageSize - 8) / 4 data and index pages.
    const double mapped = static_cast<double>(PageSize_ - kAllocationPageHeader);
    const double pages = std::min(growing - static_cast<double>(kLeastAllocationPages),
                                  growing * mapped / (mapped + 2));
    double count = 0;
    // A key whose values are all there adds no pages; whether they are depends on the count.
    for (int pass = 0; pass <= inputs_.KeyCount; ++pass) {
      double perRecord = 1.0 / static_cast<double>(empty.RecordsPerPage);
      double full = 0;
      for (int k = 0; k < inputs_.KeyCount; ++k) {
        const FormatKey& key = inputs_.keys[k];
        const double perPage = static_cast<double>(entriesPerPage_[k]);
        if (key.distinctGiven && static_cast<double>(key.Entries) <= count) {
          full += 2 * static_cast<double>(CeilDiv(key.Entries, entriesPerPage_[k]));
        } else {
          perRecord += 2 / perPage;
        }
      }
      const double next = std::max(0.0, (pages - full) / perRecord);
      if (next == count) {
        break;
      }
      count = next;
    }
    return count >= static_cast<double>(kMostFormatRecords) ? kMostFormatRecords
                                                            : static_cast<int64_t>(count);
  }

 private:
  const FormatInputs& inputs_;
  FormatRecord record_;
  int64_t PageSize_;
  std::array<int64_t, kKeyRows> entriesPerPage_{};
  int64_t count_ = 0;  // of the latest cell
  TableCell cell_;
};

}  // namespace

int64_t LastOfSameFile(const FormatInputs& inputs, int64_t PageSize, int64_t RecordsPerPage,
                       int64_t RecordCount) {
  int64_t last = CeilDiv(RecordCount, RecordsPerPage) * RecordsPerPage;
  for (int k = 0; k < inputs.KeyCount; ++k) {
    const FormatKey& key = inputs.keys[k];
    if (key.distinctGiven && RecordCount >= key.Entries) {
      continue;  // all its values are there: its index grows no more
    }
    const int64_t entriesPerPage = EntriesPerIndexPage(key, PageSize);
    const int64_t full = CeilDiv(RecordCount, entriesPerPage) * entriesPerPage;
    if (!key.distinctGiven || full < key.Entries) {
      last = std::min(last, full);
    }
  }
  return std::min(last, kMostFormatRecords);
}

std::optional<int64_t> MostRecords(const FormatInputs& inputs, FormatRecord record,
                                   int64_t PageSize) {
  GrowingCell cell(inputs, record, PageSize);
  if (cell.At(0) != Outcome::Within) {
    return std::nullopt;  // does not fit, or not even an empty file lies within the limit
  }
  int64_t count = cell.Estimate(cell.cell());
  Outcome outcome = cell.At(count);
  while (outcome == Outcome::Uncounted) {  // not near the answer: halve until the file counts
    count /= 2;
    outcome = cell.At(count);
  }
  if (outcome == Outcome::Within) {
    // Up, a file at a time, to the last count within.
    for (;;) {
      const int64_t last = cell.LastOfSameFile();
      if (last == kMostFormatRecords || cell.At(last + 1) != Outcome::Within) {
        return last;
      }
    }
  }
  // Down, a file at a time, to the first count within: fewer records never pass 64 bits, and
  // 0 records lie within.
  for (;;) {
    count = cell.FirstOfSameFile() - 1;
    if (cell.At(count) == Outcome::Within) {
      return count;
    }
  }
}

}  // namespace vandrel
