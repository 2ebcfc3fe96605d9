#include "model/inputs/format_inputs.h"

#include <string_view>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/number_reader.h"
#include "model/messages/limit_messages.h"

namespace vandrel {
namespace {

// Where a field is and what it must hold.
struct Field {
  Input input;
  int keyRow = -1;
  int64_t least = 0;
  int64_t most = 0;
};

// The number of a field's text that is whole and from least to most, or the message that says
// it is not; read is the text read.
Result<int64_t> WholeInRange(std::string_view text, const EntireNumber& read, const Field& field,
                             FileFormat format, InputNaming naming) {
  const InputRange range{field.least, field.most, true, format, naming};
  if (!read.isNumber) {
    return NotANumber(field.input, field.keyRow, text, range);
  }
  const std::optional<double>& number = read.value;
  // Whole by its digits, not by the double they read as; both bounds are below 2^53, so they
  // convert to doubles exactly.
  if (!number || !read.whole || *number < static_cast<double>(field.least) ||
      *number > static_cast<double>(field.most)) {
    return InputOutOfRange(field.input, field.keyRow, {text, number}, range);
  }
  return static_cast<int64_t>(*number);
}

Result<int64_t> WholeInRange(std::string_view text, const Field& field, FileFormat format,
                             InputNaming naming) {
  return WholeInRange(text, ReadEntireNumber(text), field, format, naming);
}

}  // namespace

bool HoldsText(std::string_view text) {
  return text.find_first_not_of(" \t\n") != std::string_view::npos;
}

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
    row.KeyLength = ReadEntireNumber(row.lengthText);
    const std::string& duplicate = inputs.keys[i].duplicate;
    row.duplicates = duplicate == "Yes"         ? DuplicateKind::Linked
                     : duplicate == "Repeating" ? DuplicateKind::Repeating
                                                : DuplicateKind::None;
    row.distinctGiven = row.duplicates == DuplicateKind::Linked && HoldsText(inputs.keyDistinct[i]);
    if (row.distinctGiven) {
      row.distinctText = inputs.keyDistinct[i];
      row.distinct = ReadEntireNumber(row.distinctText);
    }
  }
  return keys;
}

Result<FormatTableInputs> ReadFormatInputs(const FormatKeyRows& keys, const InputsRecord& inputs) {
  const FileFormat format = keys.format;
  FormatTableInputs table;
  FormatInputs& read = table.inputs;
  read.format = format;
  const Result<int64_t> count = WholeInRange(
      inputs.recordCount, {Input::RecordCount, -1, 0, kMostFormatRecords}, format, inputs.naming);
  if (!count.ok()) {
    return count.error();
  }
  read.RecordCount = count.value();
  const Result<int64_t> size = WholeInRange(
      inputs.recordSize, {Input::RecordSize, -1, 0, kMostFormatRecordSize}, format, inputs.naming);
  if (!size.ok()) {
    return size.error();
  }
  table.RecordSize = size.value();
  read.variable = inputs.recordType != "Fixed";
  read.systemData = inputs.systemData;
  if (HoldsText(inputs.reservedDuplicatePointers)) {
    const Result<int64_t> reserved = WholeInRange(
        inputs.reservedDuplicatePointers,
        {Input::ReservedDuplicatePointers, -1, 0, MostReservedDuplicatePointers(format)}, format,
        inputs.naming);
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
    const Result<int64_t> length =
        WholeInRange(row.lengthText, row.KeyLength, {Input::KeyLength, i, 1, kLongestFormatKey},
                     format, inputs.naming);
    if (!length.ok()) {
      return length.error();
    }
    FormatKey& key = read.keys[read.KeyCount++];
    key.KeyLength = length.value();
    key.duplicates = row.duplicates;
    key.Entries = read.RecordCount;
    key.distinctGiven = row.distinctGiven;
    if (row.distinctGiven) {
      const Result<int64_t> distinct =
          WholeInRange(row.distinctText, row.distinct, {Input::KeyDistinct, i, 1, read.RecordCount},
                       format, inputs.naming);
      if (!distinct.ok()) {
        return distinct.error();
      }
      key.Entries = distinct.value();
    }
  }
  read.blankTruncation = read.variable && inputs.blankTruncation;
  read.variableTailAllocationTables = read.variable && inputs.variableTailAllocationTables;
  read.referentialIntegrity = inputs.referentialIntegrity;
  if (HoldsText(inputs.alternateCollatingSequences)) {
    const Result<int64_t> sequences = WholeInRange(
        inputs.alternateCollatingSequences,
        {Input::AlternateCollatingSequences, -1, 0, read.KeyCount}, format, inputs.naming);
    if (!sequences.ok()) {
      return sequences.error();
    }
    read.alternateCollatingSequences = sequences.value();
  }
  return table;
}

}  // namespace vandrel
