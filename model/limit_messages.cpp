#include "model/limit_messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/format_facts.h"

namespace vandrel {
namespace {

// 1234567 as "1,234,567".
std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -(value + 1) + uint64_t{1} : value);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

std::string InputName(Input input, int keyRow) {
  switch (input) {
    case Input::RecordCount:
      return "Max Record Count";
    case Input::RecordSize:
      return "Default Record Size";
    case Input::KeyLength:
      return "The key length of Index " + std::to_string(keyRow + 1);
    case Input::KeyDistinct:
      return "The distinct values of Index " + std::to_string(keyRow + 1);
    case Input::ReservedDuplicatePointers:
      return "Reserved Duplicate Pointers";
  }
  return {};
}

std::string RangeOf(Input input) {
  return input == Input::RecordCount ? "-2,147,483,648 and 2,147,483,647" : "-32,768 and 32,767";
}

// The shortest text that reads back as value, with "." whatever the locale, its whole part
// grouped like every number of a message ("2,147,483,647.5"). From 16 digits on, where written
// out digits would show more than the number holds, it takes an exponent ("1e+300").
std::string ShortNumber(double value) {
  char text[32];
  if (std::fabs(value) >= 1e15) {
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general);
    return std::string(text, written.ptr);
  }
  const std::to_chars_result written =
      std::to_chars(std::begin(text), std::end(text), std::fabs(value), std::chars_format::fixed);
  const std::string digits(text, written.ptr);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  int64_t whole = 0;
  std::from_chars(digits.data(), digits.data() + point, whole);
  return (std::signbit(value) && value != 0 ? "-" : "") + Grouped(whole) + digits.substr(point);
}

// The most record slots a data page can hold (one-byte slots in a page of 4096): data pages that
// are rounded up can leave an odd count failing within that distance of the counts that fail.
constexpr int64_t kMostSlotsPerPage = 4096;

std::optional<int64_t> KeyPagesOf(const FaultyCell& cell, int k, int32_t RecordCount,
                                  int16_t KeyLength) {
  const Result<int64_t, ArithmeticFault> pages =
      cell.duplicates[k] ? DuplicateKeyPages(RecordCount, cell.PageSize, KeyLength)
                         : UniqueKeyPages(RecordCount, cell.PageSize, KeyLength);
  return pages.ok() ? std::optional<int64_t>(pages.value()) : std::nullopt;
}

std::optional<int64_t> IndexPagesOf(const FaultyCell& cell, int32_t RecordCount) {
  int64_t IndexPages = 0;
  for (int k = 0; k < cell.KeyCount; ++k) {
    const std::optional<int64_t> pages = KeyPagesOf(cell, k, RecordCount, cell.KeyLength[k]);
    if (!pages) {
      return std::nullopt;
    }
    IndexPages += *pages;
  }
  return IndexPages;
}

// Whether the cell can be computed with these values in place of its own.
bool Computable(const FaultyCell& cell, int32_t RecordCount, int64_t RecordLength,
                int64_t IndexPages, SizeCell& out) {
  const ClassicFile file{RecordCount, cell.VariableExtra, cell.KeyCount, cell.DuplicateKeyCount};
  return !ComputeSizeCell(file, {cell.PageSize, IndexPages}, RecordLength, out);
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

// The lowest count from which every count up to 0 leaves the cell computable, for a negative
// RecordCount that does not. The page count shrinks with the count, except that a data page
// rounded up can make one count fail just inside the boundary that halving finds.
int64_t LowestPassingCount(const FaultyCell& cell) {
  const auto passes = [&cell](int64_t count) {
    const std::optional<int64_t> IndexPages = IndexPagesOf(cell, static_cast<int32_t>(count));
    SizeCell out;
    return IndexPages &&
           Computable(cell, static_cast<int32_t>(count), cell.RecordLength, *IndexPages, out);
  };
  int64_t passing = 0;
  int64_t failing = cell.RecordCount;
  while (passing - failing > 1) {
    const int64_t middle = failing + (passing - failing) / 2;
    (passes(middle) ? passing : failing) = middle;
  }
  int64_t lowest = passing;
  const int64_t last = std::min<int64_t>(0, passing + kMostSlotsPerPage);
  for (int64_t count = passing + 1; count <= last; ++count) {
    if (!passes(count)) {
      lowest = count + 1;
    }
  }
  return lowest;
}

// "must be at least -170" when the lengths that pass reach edge, "must lie between" otherwise.
std::string LengthLimit(const LengthSpan& span, int64_t edge) {
  if (span.highest == edge) {
    return "must be at least " + Grouped(span.lowest);
  }
  return "must lie between " + Grouped(span.lowest) + " and " + Grouped(span.highest);
}

// A cell with fewer pages than a file can count. A negative count is at fault when there is one.
// With a positive count it is a negative record slot or key entry: the one that counts the most
// pages below 0 and that can on its own bring the cell back within the limits.
ModelError TooFewPages(const FaultyCell& cell) {
  const std::string where = " at page size " + Grouped(cell.PageSize);
  if (cell.RecordCount < 0) {
    return {Input::RecordCount, -1,
            "Max Record Count (" + Grouped(cell.RecordCount) + ") is too far below 0" + where +
                " and record length " + Grouped(cell.RecordLength) +
                ": there it must be at least " + Grouped(LowestPassingCount(cell)) + "."};
  }
  const std::string count = " for Max Record Count (" + Grouped(cell.RecordCount) + ")";
  const int64_t IndexPages = IndexPagesOf(cell, cell.RecordCount).value_or(0);
  SizeCell computed;
  Computable(cell, cell.RecordCount, cell.RecordLength, IndexPages, computed);

  // The terms below 0, the most negative first: the data pages (-1) and each key's pages.
  struct Term {
    int key;
    int64_t pages;
  };
  std::vector<Term> terms;
  if (computed.DataPages < 0) {
    terms.push_back({-1, computed.DataPages});
  }
  std::array<int64_t, kKeyRows> keyPages{};
  for (int k = 0; k < cell.KeyCount; ++k) {
    keyPages[k] = KeyPagesOf(cell, k, cell.RecordCount, cell.KeyLength[k]).value_or(0);
    if (keyPages[k] < 0) {
      terms.push_back({k, keyPages[k]});
    }
  }
  if (terms.empty()) {  // cannot be: a positive count alone counts no page below 0
    terms.push_back({-1, computed.DataPages});
  }
  std::stable_sort(terms.begin(), terms.end(),
                   [](const Term& a, const Term& b) { return a.pages < b.pages; });

  const int64_t slotOverhead = computed.SlotSize - cell.RecordLength;
  const auto recordMessage = [&](const std::string& limit) {
    return ModelError{Input::RecordSize, -1,
                      "Default Record Size gives the record length " + Grouped(cell.RecordLength) +
                          ", whose record slot of " + Grouped(computed.SlotSize) +
                          " bytes is too far below 0" + count + where +
                          ": there the record length " + limit + "."};
  };
  const auto keyMessage = [&](int k, const std::string& limit) {
    const int overhead = cell.duplicates[k] ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
    return ModelError{Input::KeyLength, k,
                      InputName(Input::KeyLength, k) + " (" + Grouped(cell.KeyLength[k]) +
                          ") gives a key entry of " + Grouped(cell.KeyLength[k] + overhead) +
                          " bytes, too far below 0" + count + where + ": there the key length " +
                          limit + "."};
  };
  for (const Term& term : terms) {
    if (term.key < 0) {
      const int64_t edge = -1 - slotOverhead;
      const std::optional<LengthSpan> span =
          PassingLengths(cell.RecordLength, edge, [&cell, IndexPages](int64_t length) {
            SizeCell out;
            return Computable(cell, cell.RecordCount, length, IndexPages, out);
          });
      if (span) {
        return recordMessage(LengthLimit(*span, edge));
      }
      continue;
    }
    const int k = term.key;
    const int overhead = cell.duplicates[k] ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
    const int64_t edge = -1 - overhead;
    const int64_t otherPages = IndexPages - keyPages[k];
    const std::optional<LengthSpan> span =
        PassingLengths(cell.KeyLength[k], edge, [&cell, k, otherPages](int64_t length) {
          const std::optional<int64_t> pages =
              KeyPagesOf(cell, k, cell.RecordCount, static_cast<int16_t>(length));
          SizeCell out;
          return pages &&
                 Computable(cell, cell.RecordCount, cell.RecordLength, otherPages + *pages, out);
        });
    if (span) {
      return keyMessage(k, LengthLimit(*span, edge));
    }
  }
  // No one input brings the cell back on its own: the most negative must at least leave 0.
  const Term& first = terms.front();
  if (first.key < 0) {
    return recordMessage("must be at least " + Grouped(1 - slotOverhead));
  }
  const int overhead = cell.duplicates[first.key] ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
  return keyMessage(first.key, "must be at least " + Grouped(1 - overhead));
}

}  // namespace

ModelError UnreadableNumber(Input input, int keyRow) {
  return {input, keyRow,
          InputName(input, keyRow) + " is too large to read as a number; it must lie between " +
              RangeOf(input) + "."};
}

ModelError OutOfRange(Input input, int keyRow, double value) {
  return {input, keyRow,
          InputName(input, keyRow) + " (" + ShortNumber(value) + ") must lie between " +
              RangeOf(input) + "."};
}

ModelError KeyEntryFault(ArithmeticFault fault, int keyRow, int16_t KeyLength, bool duplicates,
                         int16_t PageSize) {
  const std::string name = InputName(Input::KeyLength, keyRow) + " (" + Grouped(KeyLength) + ")";
  const int overhead = duplicates ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
  const std::string kind = duplicates ? "with duplicates" : "without duplicates";
  const int longest = PageSize - 12 - overhead;
  const int shortest = -(PageSize - 12) - overhead;
  std::string message;
  if (fault == ArithmeticFault::KeyEntryZero) {
    message = name + " gives a key entry of 0 bytes: a key " + kind + " adds " + Grouped(overhead) +
              " bytes to its length, and the sum must not be 0.";
  } else if (fault == ArithmeticFault::NoKeyEntryFits && KeyLength < 0) {
    message = name + " leaves no whole key entry in a " + Grouped(PageSize) +
              "-byte key page: a key " + kind + " must be at least " + Grouped(shortest) +
              " bytes long.";
  } else if (fault == ArithmeticFault::NoKeyEntryFits) {
    message = name + " does not fit in a " + Grouped(PageSize) + "-byte key page: a key " + kind +
              " can be at most " + Grouped(longest) + " bytes long.";
  } else {
    message = name + " overflows the 16-bit key entry arithmetic: a key " + kind +
              " can be at most " + Grouped(longest) + " bytes long.";
  }
  return {Input::KeyLength, keyRow, message};
}

ModelError CellFault(ArithmeticFault fault, const FaultyCell& cell) {
  const std::string where = "at page size " + Grouped(cell.PageSize);
  if (fault == ArithmeticFault::TooFewPages) {
    return TooFewPages(cell);
  }
  if (fault == ArithmeticFault::TooManyPages) {
    return {Input::RecordCount, -1,
            "Max Record Count (" + Grouped(cell.RecordCount) +
                ") needs more than 536,870,911 data and key pages " + where +
                " and record length " + Grouped(cell.RecordLength) +
                ", the most a file can count."};
  }
  return {Input::RecordSize, -1,
          "Default Record Size gives the record length " + Grouped(cell.RecordLength) +
              ", which leaves no usable record slot " + where +
              ": a slot must take at least 1 byte and fit in the page."};
}

ModelError LengthsExhausted() {
  return {Input::RecordSize, -1,
          "Next cannot move the record lengths on any further: they would pass "
          "9,223,372,036,854,775,807 bytes."};
}

ModelError FormatInputOutOfRange(Input input, int keyRow, const std::optional<double>& value,
                                 int64_t least, int64_t most, FileFormat format) {
  const std::string name = InputName(input, keyRow);
  const std::string range =
      input == Input::KeyDistinct
          ? Grouped(least) + " and the Max Record Count (" + Grouped(most) + ")"
          : Grouped(least) + " and " + Grouped(most) + " in the " +
                std::string(FileFormatName(format)) + " format";
  std::string reason;
  if (input == Input::ReservedDuplicatePointers) {
    reason = ": more leave no room for a record in a " + Grouped(FactsOf(format).pageSizes.back()) +
             "-byte page";
  }
  if (!value) {
    return {input, keyRow,
            name + " is too large to read as a number; it must be a whole number between " + range +
                reason + "."};
  }
  return {input, keyRow,
          name + " (" + ShortNumber(*value) + ") must be a whole number between " + range + reason +
              "."};
}

ModelError FormatFileTooLarge(int64_t RecordCount, int64_t RecordLength, int64_t PageSize) {
  return {Input::RecordCount, -1,
          "Max Record Count (" + Grouped(RecordCount) +
              ") makes a file of more than 9,223,372,036,854,775,807 bytes at page size " +
              Grouped(PageSize) + " and record length " + Grouped(RecordLength) +
              ", the most the arithmetic can count."};
}

}  // namespace vandrel
