#include "model/arithmetic/format_estimate.h"

#include <algorithm>

#include "model/arithmetic/integer_rules.h"

namespace vandrel {
namespace {

constexpr int64_t kUsageCount = 2;            // bytes of every record in 6.x and later
constexpr int64_t kLinkedPointerBytes = 8;    // per key with linked duplicates, per record
constexpr int64_t kReservedPointerBytes = 8;  // per reserved duplicate pointer, per record
constexpr int64_t kSystemDataBytes = 8;
constexpr int64_t kBlankTruncationBytes = 2;
constexpr int64_t kBlankTruncationWithVatsBytes = 4;
// An index page and its entries are laid out as the classic estimate's key pages: the page's
// header, and each entry's bytes on top of the key, more for a key with linked duplicates.
constexpr int64_t kIndexPageHeader = kKeyPageOverhead;
constexpr int64_t kEntryOverhead = kUniqueEntryOverhead;
constexpr int64_t kLinkedEntryOverhead = kDuplicateEntryOverhead;

}  // namespace

int64_t FurtherPages(const FormatInputs& inputs) {
  return kFixedPages + (inputs.KeyCount + 1) + FactsOf(inputs.format).directoryPages +
         inputs.alternateCollatingSequences + (inputs.referentialIntegrity ? 1 : 0);
}

int64_t PhysicalRecordOverhead(const FormatInputs& inputs) {
  const FormatFacts& facts = FactsOf(inputs.format);
  int64_t linked = 0;
  for (int k = 0; k < inputs.KeyCount; ++k) {
    linked += inputs.keys[k].duplicates == DuplicateKind::Linked ? 1 : 0;
  }
  int64_t truncation = 0;
  if (inputs.blankTruncation) {
    truncation =
        inputs.variableTailAllocationTables ? kBlankTruncationWithVatsBytes : kBlankTruncationBytes;
  }
  // The reserved pointers are checked against the largest page, so this stays small.
  return kUsageCount + kLinkedPointerBytes * linked +
         kReservedPointerBytes * inputs.ReservedDuplicatePointers +
         (inputs.variable ? facts.variableExtra : 0) + (inputs.systemData ? kSystemDataBytes : 0) +
         truncation;
}

FormatInputs AtRecordCount(const FormatInputs& inputs, int64_t RecordCount) {
  FormatInputs at = inputs;
  at.RecordCount = RecordCount;
  for (int k = 0; k < at.KeyCount; ++k) {
    FormatKey& key = at.keys[k];
    key.Entries = key.distinctGiven ? std::min(key.Entries, RecordCount) : RecordCount;
  }
  return at;
}

int64_t EntriesPerIndexPage(const FormatKey& key, int64_t PageSize) {
  const int64_t overhead =
      key.duplicates == DuplicateKind::Linked ? kLinkedEntryOverhead : kEntryOverhead;
  return (PageSize - kIndexPageHeader) / (key.KeyLength + overhead);
}

Result<FormatIndex, ArithmeticFault> FormatIndexAt(const FormatInputs& inputs, int64_t PageSize) {
  const FormatFacts& facts = FactsOf(inputs.format);
  FormatIndex index;
  if (facts.keysWithinSegments && inputs.KeyCount > KeySegmentsAt(PageSize)) {
    index.fault = FitFault::KeySegments;
  }
  for (int k = 0; k < inputs.KeyCount; ++k) {
    const FormatKey& key = inputs.keys[k];
    const int64_t entriesPerPage = EntriesPerIndexPage(key, PageSize);
    index.entriesPerPage[static_cast<std::size_t>(k)] = entriesPerPage;
    if (entriesPerPage < kLeastEntriesPerIndexPage) {
      index.fault = FitFault::KeyEntries;  // before too many segments
    }
    const std::optional<int64_t> pages = Mul64(2, CeilDiv(key.Entries, entriesPerPage));
    const std::optional<int64_t> sum = pages ? Add64(index.IndexPages, *pages) : std::nullopt;
    if (!sum) {
      return ArithmeticFault::TooManyPages;
    }
    index.IndexPages = *sum;
  }
  return index;
}

std::optional<ArithmeticFault> FillFormatCell(const FormatInputs& inputs, FormatRecord record,
                                              const FormatPage& page, TableCell& cell) {
  cell = TableCell{};
  const auto [RecordLength, overhead] = record;
  const auto& [PageSize, index] = page;
  const FormatFacts& facts = FactsOf(inputs.format);
  const int64_t usable = PageSize - facts.dataPageHeader;
  // SlotSize <= usable, written so that no record length can overflow it.
  // More records than a file of the format holds is the first fault, whether the record and
  // keys fit or not.
  if (inputs.RecordCount > facts.mostRecordCount) {
    cell.fault = FitFault::RecordCount;
    return std::nullopt;
  }
  if (RecordLength < kShortestFormatRecord || RecordLength > usable - overhead) {
    cell.fault = FitFault::Record;
    return std::nullopt;
  }
  if (!index.fits()) {
    cell.fault = index.fault;
    return std::nullopt;
  }
  cell.fits = true;
  cell.SlotSize = RecordLength + overhead;
  cell.RecordsPerPage = usable / cell.SlotSize;
  if (facts.mostRecordsPerPage != 0) {
    cell.RecordsPerPage = std::min(cell.RecordsPerPage, facts.mostRecordsPerPage);
  }
  cell.DataPages = CeilDiv(inputs.RecordCount, cell.RecordsPerPage);
  const std::optional<int64_t> pages = Add64(cell.DataPages, index.IndexPages);
  const std::optional<int64_t> quadruple = pages ? Mul64(4, *pages) : std::nullopt;
  if (!quadruple) {
    return ArithmeticFault::TooManyPages;
  }
  cell.AllocationPages =
      std::max(kLeastAllocationPages, CeilDiv(*quadruple, 2 * (PageSize - kAllocationPageHeader)));
  // The pages beyond data and index pages are a few dozen at most.
  const int64_t further = cell.AllocationPages + FurtherPages(inputs);
  const std::optional<int64_t> total = Add64(*pages, further);
  const std::optional<int64_t> size = total ? Mul64(*total, PageSize) : std::nullopt;
  if (!size) {
    return ArithmeticFault::TooManyPages;
  }
  cell.TotalPages = *total;
  cell.FileSize = *size;
  cell.SpareBytes = (usable - cell.RecordsPerPage * cell.SlotSize) / cell.RecordsPerPage;
  cell.withinLimit = cell.FileSize <= LargestFileAt(facts, PageSize, cell.RecordsPerPage);
  return std::nullopt;
}

std::optional<ArithmeticFault> FillFormatCellAt(const FormatInputs& inputs, FormatRecord record,
                                                int64_t PageSize, int64_t RecordCount,
                                                TableCell& cell) {
  const FormatInputs at = AtRecordCount(inputs, RecordCount);
  const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(at, PageSize);
  if (!index.ok()) {
    cell = TableCell{};
    return index.error();
  }
  return FillFormatCell(at, record, {PageSize, index.value()}, cell);
}

}  // namespace vandrel
