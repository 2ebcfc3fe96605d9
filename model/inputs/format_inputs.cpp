#include "model/inputs/format_inputs.h"

#include <cmath>
#include <string_view>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/number_reader.h"
#include "model/messages/limit_messages.h"

namespace vandrel {
namespace {

// A text holds something when anything but the characters the number reader skips is left.
bool HoldsText(std::string_view text) {
  return text.find_first_not_of(" \t\n") != std::string_view::npos;
}

// A field's number that is whole and from least to most, or the message that says it is not.
Result<int64_t> WholeInRange(const FieldNumber& given, int64_t least, int64_t most, Input input,
                             int keyRow, FileFormat format) {
  const std::optional<double>& number = given.value;
  // Both bounds are below 2^53, so they convert to doubles exactly.
  if (!number || std::floor(*number) != *number || *number < static_cast<double>(least) ||
      *number > static_cast<double>(most)) {
    return InputOutOfRange(input, keyRow, given, {least, most, true, format});
  }
  return static_cast<int64_t>(*number);
}

// A text and the number read from it.
FieldNumber NumberOf(std::string_view text) {
  return {text, ReadNumber(text)};
}

}  // namespace

int64_t MostReservedDuplicatePointers(FileFormat format) {
  const FormatFacts& facts = FactsOf(format);
  const int64_t smallestRecord = 1 + 2;  // one byte and its usage count
  return (facts.pageSizes.back() - facts.dataPageHeader - smallestRecord) / 8;
}

FormatKeyRows CaptureFormatKeys(const InputsRecord& inputs) {
  FormatKeyRows keys;
  keys.format = inputs.fileFormat;
  for (int i = 0; i < kKeyRows; ++i) {
    FormatKeyRow& row = keys.rows[i];
    row.used = HoldsText(inputs.keys[i].length);
    if (!row.used) {
      continue;
    }
    row.lengthText = inputs.keys[i].length;
    row.KeyLength = ReadNumber(row.lengthText);
    const std::string& duplicate = inputs.keys[i].duplicate;
    row.duplicates = duplicate == "Yes"         ? DuplicateKind::Linked
                     : duplicate == "Repeating" ? DuplicateKind::Repeating
                                                : DuplicateKind::None;
    row.distinctGiven = row.duplicates == DuplicateKind::Linked && HoldsText(inputs.keyDistinct[i]);
    if (row.distinctGiven) {
      row.distinctText = inputs.keyDistinct[i];
      row.distinct = ReadNumber(row.distinctText);
    }
  }
  return keys;
}

Result<FormatTableInputs> ReadFormatInputs(const FormatKeyRows& keys, const InputsRecord& inputs) {
  const FileFormat format = keys.format;
  FormatTableInputs table;
  FormatInputs& read = table.inputs;
  read.format = format;
  const Result<int64_t> count = WholeInRange(NumberOf(inputs.recordCount), 0, kMostFormatRecords,
                                             Input::RecordCount, -1, format);
  if (!count.ok()) {
    return count.error();
  }
  read.RecordCount = count.value();
  const Result<int64_t> size = WholeInRange(NumberOf(inputs.recordSize), 0, kMostFormatRecordSize,
                                            Input::RecordSize, -1, format);
  if (!size.ok()) {
    return size.error();
  }
  table.RecordSize = size.value();
  read.variable = inputs.recordType != "Fixed";
  read.systemData = inputs.systemData;
  if (HoldsText(inputs.reservedDuplicatePointers)) {
    const Result<int64_t> reserved = WholeInRange(NumberOf(inputs.reservedDuplicatePointers), 0,
                                                  MostReservedDuplicatePointers(format),
                                                  Input::ReservedDuplicatePointers, -1, format);
    if (!reserved.ok()) {
      return reserved.error();
    }
    read.ReservedDuplicatePointers = reserved.value();
  }
  for (int i = 0; i < kKeyRows; ++i) {
    const FormatKeyRow& row = keys.rows[i];
    if (!row.used) {
      continue;
    }
    const Result<int64_t> length = WholeInRange({row.lengthText, row.KeyLength}, 1,
                                                kLongestFormatKey, Input::KeyLength, i, format);
    if (!length.ok()) {
      return length.error();
    }
    FormatKey& key = read.keys[read.KeyCount++];
    key.KeyLength = length.value();
    key.duplicates = row.duplicates;
    key.Entries = read.RecordCount;
    if (row.distinctGiven) {
      const Result<int64_t> distinct = WholeInRange(
          {row.distinctText, row.distinct}, 1, read.RecordCount, Input::KeyDistinct, i, format);
      if (!distinct.ok()) {
        return distinct.error();
      }
      key.Entries = distinct.value();
    }
  }
  return table;
}

}  // namespace vandrel
