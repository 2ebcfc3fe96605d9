#include "model/messages/limit_messages.h"

#include <cctype>
#include <string>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/number_reader.h"
#include "model/input_names.h"

namespace vandrel {
namespace {

std::string InputName(Input input, int keyRow, InputNaming naming = InputNaming::Window) {
  const InputNames& names = NamesOf(input);
  // vandrel-report names a format's own inputs by their options.
  std::string name(naming == InputNaming::CommandLine && names.formatOnly ? names.option
                                                                          : names.field);
  if (names.withArticle) {
    name = "The " + std::string(1, static_cast<char>(std::tolower(name[0]))) + name.substr(1);
  }
  if (names.ofAKeyRow) {
    name += " of Index " + std::to_string(keyRow + 1);
  }
  return name;
}

// The range of a message, after "between ".
std::string Bounds(Input input, const InputRange& range) {
  if (input == Input::KeyDistinct && range.mostRecordsOfAFile && range.format) {
    return Grouped(range.least) + " and " + Grouped(range.most) +
           ", the most records a file of the " + std::string(FileFormatName(*range.format)) +
           " format holds";
  }
  if (input == Input::KeyDistinct) {
    return Grouped(range.least) + " and the " + InputName(Input::RecordCount, -1) + " (" +
           Grouped(range.most) + ")";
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

// Whether a number too large to read was typed with a minus sign.
bool TypedNegative(const FieldNumber& given) {
  return TypedDecimal(given.text).rfind('-', 0) == 0;
}

// Whether a number lies above its range, for one too large to read by the sign it was typed with.
bool Above(const FieldNumber& given, const InputRange& range) {
  if (given.value) {
    return *given.value > static_cast<double>(range.most);
  }
  return !TypedNegative(given);
}

// The Max Record Count a message names, as the user typed it.
std::string CountAsTyped(std::string_view RecordCountText) {
  return InputName(Input::RecordCount, -1) + " (" + QuotedValue(RecordCountText) + ")";
}

// "Default Record Size gives the record length -500".
std::string GivenLength(int64_t RecordLength) {
  return InputName(Input::RecordSize, -1) + " gives the record length " + Grouped(RecordLength);
}

// "must be at least -170", or "must lie between -170 and -150" when the values above fail again.
std::string Limit(const PassingRange& range) {
  if (!range.most) {
    return "must be at least " + Grouped(range.least);
  }
  return "must lie between " + Grouped(range.least) + " and " + Grouped(*range.most);
}

// A cell with fewer pages than a file can count. A negative count is at fault when there is one.
// With a positive count it is a negative record slot or key entry (see FixOfTooFewPages).
ModelError TooFewPages(const FaultyCell& cell) {
  const std::string where = " at page size " + Grouped(cell.PageSize);
  if (cell.RecordCount < 0) {
    return {Input::RecordCount, -1,
            CountAsTyped(cell.RecordCountText) + " is too far below 0" + where +
                " and record length " + Grouped(cell.RecordLength) +
                ": there it must be at least " +
                Grouped(FarthestPassingCount(cell, ArithmeticFault::TooFewPages)) + "."};
  }
  const std::string count = " for " + CountAsTyped(cell.RecordCountText);
  const NegativeLengthFix fix = FixOfTooFewPages(cell);
  if (fix.key < 0) {
    return {Input::RecordSize, -1,
            GivenLength(cell.RecordLength) + ", whose record slot of " + Grouped(fix.SlotSize) +
                " bytes is too far below 0" + count + where + ": there the record length " +
                Limit(fix.lengths) + "."};
  }
  const int k = fix.key;
  return {Input::KeyLength, k,
          InputName(Input::KeyLength, k) + " (" + Grouped(cell.KeyLength[k]) +
              ") gives a key entry of " +
              Grouped(cell.KeyLength[k] + EntryOverhead(cell.duplicates[k])) +
              " bytes, too far below 0" + count + where + ": there the key length " +
              Limit(fix.lengths) + "."};
}

// A cell whose record length leaves no usable record slot, with the sizes nearest above that do.
ModelError EmptyRecordSlot(const FaultyCell& cell) {
  std::string message =
      GivenLength(cell.RecordLength) + ", which leaves no usable record slot at page size " +
      Grouped(cell.PageSize) + ": a slot must take at least 1 byte and fit in the page";
  if (const std::optional<PassingRange> sizes = UsableRecordSizes(cell)) {
    message += "; there " + InputName(Input::RecordSize, -1) + " " + Limit(*sizes);
  }
  return {Input::RecordSize, -1, message + "."};
}

}  // namespace

ModelError InputOutOfRange(Input input, int keyRow, const FieldNumber& given,
                           const InputRange& range) {
  const std::string name = InputName(input, keyRow, range.naming);
  if (input == Input::KeyDistinct && range.most < range.least) {
    // No value can lie in the range: the count has to change, or the distinct values go.
    const std::string count = InputName(Input::RecordCount, -1);
    const InputNames& names = NamesOf(input);
    return {input, keyRow,
            name + " needs a " + count + " of at least " + Grouped(range.least) + ", and it is " +
                Grouped(range.most) + ": raise " + count +
                (range.naming == InputNaming::Window
                     ? " or leave " + std::string(names.field) + " empty."
                     : " or leave out " + std::string(names.option) + ".")};
  }
  std::string number = name + " (" + QuotedValue(given.text) + ")";
  if (!given.value) {
    number += TypedNegative(given) ? " is too far below 0 to read as a number; it"
                                   : " is too large to read as a number; it";
  }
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
    OversizedFile file{FileCount::Pages, cell.RecordCount, cell.PageSize, cell.RecordLength,
                       cell.KeyCount};
    file.RecordCountText = cell.RecordCountText;
    const int64_t farthest = FarthestPassingCount(cell, fault);
    (cell.RecordCount < 0 ? file.lowestCount : file.largestCount) = farthest;
    return FileTooLarge(file);
  }
  return EmptyRecordSlot(cell);
}

ModelError LengthsExhausted() {
  return {Input::RecordSize, -1,
          "Next cannot move the record lengths on any further: they would pass " +
              Grouped(std::numeric_limits<int64_t>::max()) + " bytes."};
}

ModelError FileTooLarge(const OversizedFile& file) {
  const std::string where = " at page size " + Grouped(file.PageSize) + " and record length " +
                            Grouped(file.RecordLength);
  const std::string count = CountAsTyped(file.RecordCountText);
  const std::string keys = file.KeyCount > 0 ? " with these keys" : "";
  std::string limit;
  if (file.largestCount) {
    limit = ";" + keys + " it can be at most " + Grouped(*file.largestCount);
  } else if (file.lowestCount) {
    limit = ";" + keys + " it must be at least " + Grouped(*file.lowestCount);
  }
  if (file.count == FileCount::Pages) {
    return {Input::RecordCount, -1,
            count + " needs more than " + Grouped(detail::kMostQuadrupled) + " data and key pages" +
                where + ", the most a file can count" + limit + "."};
  }
  return {Input::RecordCount, -1,
          count + keys + " makes a file of more than " +
              Grouped(std::numeric_limits<int64_t>::max()) + " bytes" + where +
              ", the most the arithmetic can count" + limit + "."};
}

}  // namespace vandrel
