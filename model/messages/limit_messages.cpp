#include "model/messages/limit_messages.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/integer_rules.h"
#include "model/arithmetic/number_reader.h"

namespace vandrel {
namespace {

// Digits grouped in threes: "1234567" as "1,234,567".
std::string GroupedDigits(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

std::string InputName(Input input, int keyRow, InputNaming naming = InputNaming::Window) {
  const bool window = naming == InputNaming::Window;
  switch (input) {
    case Input::RecordCount:
      return "Max Record Count";
    case Input::RecordSize:
      return "Default Record Size";
    case Input::KeyLength:
      return "The key length of Index " + std::to_string(keyRow + 1);
    // A format's own inputs, which vandrel-report takes as options.
    case Input::KeyDistinct:
      return (window ? "Distinct of Index " : "--distinct of Index ") + std::to_string(keyRow + 1);
    case Input::ReservedDuplicatePointers:
      return window ? "Reserved Duplicate Pointers" : "--reserved-dup-pointers";
    case Input::AlternateCollatingSequences:
      return window ? "Alternate Collating Sequences" : "--acs-pages";
  }
  return {};
}

// A decimal number in the digits of its text: "-12.50e3" is negative, its significant digits
// "125", its order (the power of ten of the first of them) 4.
struct Decimal {
  bool negative = false;
  std::string significant;  // empty for 0
  int64_t order = 0;
};

// Exponents up to this many digits are taken as typed; a longer one leaves the value to say it.
constexpr std::size_t kMostExponentDigits = 15;

// The number of a text as TypedDecimal writes it; nothing when its exponent is too long to hold.
std::optional<Decimal> DecimalOf(const std::string& text) {
  Decimal decimal;
  decimal.negative = !text.empty() && text[0] == '-';
  const std::size_t exponentAt = std::min(text.find('e'), text.size());
  const std::string mantissa = text.substr(0, exponentAt).substr(decimal.negative ? 1 : 0);
  int64_t exponent = 0;
  if (exponentAt < text.size()) {
    std::string digits = text.substr(exponentAt + 1);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
      digits.erase(0, 1);
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMostExponentDigits) {
      return std::nullopt;
    }
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    exponent = negative ? -exponent : exponent;
  }
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::string digits = mantissa.substr(0, point);
  if (point < mantissa.size()) {
    digits += mantissa.substr(point + 1);
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return decimal;
  }
  decimal.significant = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
  decimal.order = static_cast<int64_t>(point) - 1 - static_cast<int64_t>(first) + exponent;
  return decimal;
}

// The shortest text that reads back as value, with an exponent: "6.5536e+04".
std::string ShortestText(double value) {
  char text[32];  // the longest, "-2.2250738585072014e-308", takes 24
  const std::to_chars_result written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific);
  return written.ec == std::errc{} ? std::string(text, written.ptr) : std::string("0");
}

// Digits beyond these are left out of a quote, which ends in "..." then.
constexpr std::size_t kMostQuotedDigits = 30;

// A number as a message quotes it: as typed, grouped like every number of a message
// ("2,147,483,647.5"), with an exponent from 17 digits before the point on ("1e+20") and when its
// first digit lies 5 or more places after it ("1e-31").
std::string Quoted(const FieldNumber& given) {
  const std::string typed = TypedDecimal(given.text);
  std::optional<Decimal> decimal = typed.empty() ? std::nullopt : DecimalOf(typed);
  if (!decimal) {
    decimal = DecimalOf(ShortestText(given.value.value_or(0)));  // a short exponent: always read
  }
  std::string digits = decimal->significant;
  if (digits.empty()) {
    return "0";
  }
  const bool cut = digits.size() > kMostQuotedDigits;
  digits.resize(std::min(digits.size(), kMostQuotedDigits));
  const int64_t order = decimal->order;
  std::string out = decimal->negative ? "-" : "";
  if (order >= 16 || order < -4) {
    out += digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "");
    out += cut ? "..." : "";
    return out + (order < 0 ? "e-" : "e+") + std::to_string(order < 0 ? -order : order);
  }
  // From here the whole part has at most 16 digits, and the fraction starts with at most 4 zeros.
  const std::size_t whole = order < 0 ? 0 : static_cast<std::size_t>(order) + 1;
  if (digits.size() < whole) {
    digits.append(whole - digits.size(), '0');
  }
  out += whole == 0 ? "0" : GroupedDigits(std::string_view(digits).substr(0, whole));
  if (digits.size() > whole) {
    out += "." + std::string(order < 0 ? static_cast<std::size_t>(-order - 1) : 0, '0') +
           digits.substr(whole);
  }
  return out + (cut ? "..." : "");
}

// Characters of a text beyond these are left out of a quote, which ends in "..." then.
constexpr std::size_t kMostQuotedCharacters = 30;

// A field's text as a message quotes it, in double quotes: a tab, a line feed, a carriage return
// and every other control character written as an escape, so that the message stays one line.
std::string QuotedText(std::string_view text) {
  std::string out = "\"";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool startsCharacter = (c & 0xC0) != 0x80;  // not a continuation byte of UTF-8
    if (startsCharacter && ++characters > kMostQuotedCharacters) {
      out += "...";
      break;
    }
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      const char* const hex = "0123456789abcdef";
      out += std::string("\\x") + hex[c >> 4] + hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The range of a message, after "between ".
std::string Bounds(Input input, const InputRange& range) {
  if (input == Input::KeyDistinct) {
    return Grouped(range.least) + " and the Max Record Count (" + Grouped(range.most) + ")";
  }
  if (input == Input::AlternateCollatingSequences) {
    return Grouped(range.least) + " and the number of keys (" + Grouped(range.most) + ")";
  }
  std::string bounds = Grouped(range.least) + " and " + Grouped(range.most);
  if (range.format) {
    bounds += " in the " + std::string(FileFormatName(*range.format)) + " format";
  }
  return bounds;
}

// Whether a number lies above its range, for one too large to read by the sign it was typed with.
bool Above(const FieldNumber& given, const InputRange& range) {
  if (given.value) {
    return *given.value > static_cast<double>(range.most);
  }
  return TypedDecimal(given.text).rfind('-', 0) != 0;
}

// A key's bytes per entry on top of its length.
int16_t EntryOverhead(bool duplicates) {
  return duplicates ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
}

// The cell's counts between which 4 x its pages stay in 32 bits.
constexpr int64_t kLeastPages = detail::kLeastQuadrupled;
constexpr int64_t kMostPages = detail::kMostQuadrupled;

// The cell's arithmetic with another count, record length or key pages; fills computed.
bool Computes(const FaultyCell& cell, int32_t RecordCount, int64_t RecordLength, int64_t IndexPages,
              SizeCell& computed) {
  const ClassicFile file{RecordCount, cell.VariableExtra, cell.KeyCount, cell.DuplicateKeyCount};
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

// The lowest count from which every count up to 0 leaves the cell computable, for a negative
// RecordCount that does not. Each term of the pages, the data pages and each key's, lies within
// 2 of the count times its slope (1 / RecordsPerPage, 2 / EntriesPerPage), so the pages lie within
// J = 2 x terms of the count times the slope of their sum, a: the counts that fail and those that
// pass mix only in a band of 2J / a counts. RecordCount fails, so a > (-kLeastPages - J) / -count,
// and the band is narrower than 2J x -count / (-kLeastPages - J): above the boundary that halving
// finds, the counts of that width are all there is left to look at.
int64_t LowestPassingCount(const FaultyCell& cell) {
  const std::array<int16_t, kKeyRows> entries = EntriesOf(cell);
  const auto passes = [&cell, &entries](int64_t count) {
    const auto RecordCount = static_cast<int32_t>(count);
    SizeCell out;
    return Computes(cell, RecordCount, cell.RecordLength, IndexPagesOf(cell, entries, RecordCount),
                    out);
  };
  int64_t passing = 0;
  int64_t failing = cell.RecordCount;
  while (passing - failing > 1) {
    const int64_t middle = failing + (passing - failing) / 2;
    (passes(middle) ? passing : failing) = middle;
  }
  const int64_t jitter = int64_t{2} * (cell.KeyCount + 1);
  const int64_t band = CeilDiv(2 * jitter * -int64_t{cell.RecordCount}, -kLeastPages - jitter);
  int64_t lowest = passing;
  const int64_t last = std::min<int64_t>(0, passing + band);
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
// pages below 0 and that can on its own bring the cell back within the limits, the other pages
// held as they are.
ModelError TooFewPages(const FaultyCell& cell) {
  const std::string where = " at page size " + Grouped(cell.PageSize);
  const std::array<int16_t, kKeyRows> entries = EntriesOf(cell);
  const int64_t IndexPages = IndexPagesOf(cell, entries, cell.RecordCount);
  SizeCell computed;  // holds the slot and the data pages of a cell that counts its pages
  Computes(cell, cell.RecordCount, cell.RecordLength, IndexPages, computed);
  if (cell.RecordCount < 0) {
    return {Input::RecordCount, -1,
            "Max Record Count (" + Grouped(cell.RecordCount) + ") is too far below 0" + where +
                " and record length " + Grouped(cell.RecordLength) +
                ": there it must be at least " + Grouped(LowestPassingCount(cell)) + "."};
  }
  const std::string count = " for Max Record Count (" + Grouped(cell.RecordCount) + ")";
  const int64_t slotOverhead = computed.SlotSize - cell.RecordLength;
  const auto recordMessage = [&](const std::string& limit) {
    return ModelError{Input::RecordSize, -1,
                      "Default Record Size gives the record length " + Grouped(cell.RecordLength) +
                          ", whose record slot of " + Grouped(computed.SlotSize) +
                          " bytes is too far below 0" + count + where +
                          ": there the record length " + limit + "."};
  };
  const auto keyMessage = [&](int k, const std::string& limit) {
    return ModelError{Input::KeyLength, k,
                      InputName(Input::KeyLength, k) + " (" + Grouped(cell.KeyLength[k]) +
                          ") gives a key entry of " +
                          Grouped(cell.KeyLength[k] + EntryOverhead(cell.duplicates[k])) +
                          " bytes, too far below 0" + count + where + ": there the key length " +
                          limit + "."};
  };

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
        return recordMessage(LengthLimit(*span, edge));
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
      return keyMessage(k, LengthLimit(*span, edge));
    }
  }
  // No one input brings the cell back on its own: the most negative must at least leave 0.
  const Term& first = terms.front();
  if (first.key < 0) {
    return recordMessage("must be at least " + Grouped(1 - slotOverhead));
  }
  return keyMessage(first.key,
                    "must be at least " + Grouped(1 - EntryOverhead(cell.duplicates[first.key])));
}

// Whether every cell of a format's table of these record lengths computes with RecordCount
// records; a key's distinct values, which are at most the count, are then at most it too.
bool FormatTableComputes(const FormatInputs& given, int64_t RecordCount,
                         std::span<const int64_t> RecordLengths) {
  const FormatInputs inputs = AtRecordCount(given, RecordCount);
  const int64_t recordOverhead = PhysicalRecordOverhead(inputs);
  for (const int64_t PageSize : FactsOf(inputs.format).pageSizes) {
    const Result<FormatIndex, ArithmeticFault> index = FormatIndexAt(inputs, PageSize);
    if (!index.ok()) {
      return false;
    }
    for (const int64_t RecordLength : RecordLengths) {
      TableCell cell;
      const FormatRecord record{.RecordLength = RecordLength, .recordOverhead = recordOverhead};
      if (FillFormatCell(inputs, record, {PageSize, index.value()}, cell)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -(value + 1) + uint64_t{1} : value);
  return (value < 0 ? "-" : "") + GroupedDigits(digits);
}

ModelError InputOutOfRange(Input input, int keyRow, const FieldNumber& given,
                           const InputRange& range) {
  const std::string name = InputName(input, keyRow, range.naming);
  if (input == Input::KeyDistinct && range.most < range.least) {
    // No value can lie in the range: the count has to change, or the distinct values go.
    return {input, keyRow,
            name + " needs a Max Record Count of at least " + Grouped(range.least) +
                ", and it is " + Grouped(range.most) +
                (range.naming == InputNaming::Window
                     ? ": raise Max Record Count or leave Distinct empty."
                     : ": raise Max Record Count or leave out --distinct.")};
  }
  const std::string number = given.value ? name + " (" + Quoted(given) + ")"
                                         : name + " is too large to read as a number; it";
  const std::string bounds = Bounds(input, range);
  std::string reason;
  if (input == Input::ReservedDuplicatePointers && range.format && Above(given, range)) {
    reason = ": more leave no room for a record in a " +
             Grouped(FactsOf(*range.format).pageSizes.back()) + "-byte page";
  }
  return {input, keyRow,
          number + (range.whole ? " must be a whole number between " : " must lie between ") +
              bounds + reason + "."};
}

ModelError NotANumber(Input input, int keyRow, std::string_view text, const InputRange& range) {
  return {input, keyRow,
          InputName(input, keyRow, range.naming) + " (" + QuotedText(text) +
              ") is not a number; it must be a whole number between " + Bounds(input, range) + "."};
}

ModelError KeyEntryFault(ArithmeticFault fault, int keyRow, int16_t KeyLength, bool duplicates,
                         int16_t PageSize) {
  const std::string name = InputName(Input::KeyLength, keyRow) + " (" + Grouped(KeyLength) + ")";
  const int overhead = EntryOverhead(duplicates);
  const std::string kind = duplicates ? "with duplicates" : "without duplicates";
  const int room = PageSize - kKeyPageOverhead;
  const int longest = room - overhead;
  const int shortest = -room - overhead;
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
  if (fault == ArithmeticFault::TooFewPages) {
    return TooFewPages(cell);
  }
  if (fault == ArithmeticFault::TooManyPages) {
    return FileTooLarge({FileCount::Pages, cell.RecordCount, cell.PageSize, cell.RecordLength,
                         cell.KeyCount, std::nullopt});
  }
  return {Input::RecordSize, -1,
          "Default Record Size gives the record length " + Grouped(cell.RecordLength) +
              ", which leaves no usable record slot at page size " + Grouped(cell.PageSize) +
              ": a slot must take at least 1 byte and fit in the page."};
}

ModelError LengthsExhausted() {
  return {Input::RecordSize, -1,
          "Next cannot move the record lengths on any further: they would pass " +
              Grouped(std::numeric_limits<int64_t>::max()) + " bytes."};
}

ModelError FileTooLarge(const OversizedFile& file) {
  const std::string where = " at page size " + Grouped(file.PageSize) + " and record length " +
                            Grouped(file.RecordLength);
  const std::string count = "Max Record Count (" + Grouped(file.RecordCount) + ")";
  if (file.count == FileCount::Pages) {
    return {Input::RecordCount, -1,
            count + " needs more than " + Grouped(kMostPages) + " data and key pages" + where +
                ", the most a file can count."};
  }
  const std::string keys = file.KeyCount > 0 ? " with these keys" : "";
  std::string largest;
  if (file.largestCount) {
    largest = ";" + keys + " it can be at most " + Grouped(*file.largestCount);
  }
  return {Input::RecordCount, -1,
          count + keys + " makes a file of more than " +
              Grouped(std::numeric_limits<int64_t>::max()) + " bytes" + where +
              ", the most the arithmetic can count" + largest + "."};
}

OversizedFile OversizedFormatFile(const FormatInputs& inputs,
                                  std::span<const int64_t> RecordLengths, int64_t RecordLength,
                                  int64_t PageSize) {
  // The table computes with no records, and the fewer the records, the fewer the pages.
  int64_t passing = 0;
  int64_t failing = inputs.RecordCount;
  while (failing - passing > 1) {
    const int64_t middle = passing + (failing - passing) / 2;
    (FormatTableComputes(inputs, middle, RecordLengths) ? passing : failing) = middle;
  }
  return {FileCount::Bytes, inputs.RecordCount, PageSize, RecordLength, inputs.KeyCount, passing};
}

}  // namespace vandrel
