#include "model/inputs/format_inputs.h"

#include <algorithm>

#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/most_records.h"
#include "model/messages/limit_messages.h"

namespace vandrel {
namespace {

// Where a field is and what it must hold.
struct Field {
  Input input;
  int keyRow = -1;
  int64_t least = 0;
  int64_t most = 0;
  bool mostRecordsOfAFile = false;  // most is the format's most records, not the record count
};

// The number of a field that is whole and from least to most, or the message that says it is
// not.
Result<int64_t> WholeInRange(const FieldReading& read, const Field& field, FileFormat format,
                             InputNaming naming) {
  const InputRange range{.least = field.least,
                         .most = field.most,
                         .whole = true,
                         .format = format,
                         .naming = naming,
                         .mostRecordsOfAFile = field.mostRecordsOfAFile};
  if (!read.isNumber) {
    return NotANumber(field.input, field.keyRow, read.text, range);
  }
  const std::optional<double>& number = read.value;
  // Whole by its digits, not by the double they read as; both bounds are below 2^53, so they
  // convert to doubles exactly.
  if (!number || !read.whole || *number < static_cast<double>(field.least) ||
      *number > static_cast<double>(field.most)) {
    return InputOutOfRange(field.input, field.keyRow, {read.text, number}, range);
  }
  return static_cast<int64_t>(*number);
}

}  // namespace

int64_t MostReservedDuplicatePointers(FileFormat format) {
  const FormatFacts& facts = FactsOf(format);
  const int64_t smallestRecord = 1 + 2;  // one byte and its usage count
  return (facts.pageSizes.back() - facts.dataPageHeader - smallestRecord) / 8;
}

Result<FormatTableInputs> CheckFormatInputs(const ReportInputs& given) {
  const FileFormat format = given.format;
  const InputNaming naming = given.naming;
  FormatTableInputs checked;
  FormatInputs& read = checked.inputs;
  TableInputs& shown = checked.shown;
  read.format = format;
  shown.format = format;
  const Result<int64_t> count = WholeInRange(
      given.RecordCount, {Input::RecordCount, -1, 0, kMostFormatRecords}, format, naming);
  if (!count.ok()) {
    return count.error();
  }
  read.RecordCount = count.value();
  checked.RecordCountText = given.RecordCount.text;
  const Result<int64_t> size = WholeInRange(
      given.RecordSize, {Input::RecordSize, -1, 0, kMostFormatRecordSize}, format, naming);
  if (!size.ok()) {
    return size.error();
  }
  shown.RecordSize = size.value();
  read.variable = given.recordType == RecordType::Variable;
  read.systemData = given.systemData;
  if (given.ReservedDuplicatePointers.given) {
    const Result<int64_t> reserved = WholeInRange(
        given.ReservedDuplicatePointers,
        {Input::ReservedDuplicatePointers, -1, 0, MostReservedDuplicatePointers(format)}, format,
        naming);
    if (!reserved.ok()) {
      return reserved.error();
    }
    read.ReservedDuplicatePointers = reserved.value();
  }
  for (int i = 0; i < kKeyRows; ++i) {
    const KeyRowReading& row = given.keys[i];
    if (!row.length.given) {
      continue;
    }
    const Result<int64_t> length =
        WholeInRange(row.length, {Input::KeyLength, i, 1, kLongestFormatKey}, format, naming);
    if (!length.ok()) {
      return length.error();
    }
    KeyInput& shownKey = shown.keys[read.KeyCount];
    FormatKey& key = read.keys[read.KeyCount++];
    key.KeyLength = length.value();
    key.duplicates = row.duplicates;
    key.Entries = read.RecordCount;
    key.distinctGiven = row.duplicates == DuplicateKind::Linked && row.distinct.given;
    if (key.distinctGiven) {
      // As many distinct values as records at most, and as a file of the format holds.
      const int64_t mostRecords = FactsOf(format).mostRecordCount;
      const Result<int64_t> distinct =
          WholeInRange(row.distinct,
                       {.input = Input::KeyDistinct,
                        .keyRow = i,
                        .least = 1,
                        .most = std::min(read.RecordCount, mostRecords),
                        .mostRecordsOfAFile = read.RecordCount > mostRecords},
                       format, naming);
      if (!distinct.ok()) {
        return distinct.error();
      }
      key.Entries = distinct.value();
      shownKey.distinct = key.Entries;
    }
    shownKey.KeyLength = key.KeyLength;
    shownKey.duplicates = key.duplicates;
  }
  read.blankTruncation = read.variable && given.blankTruncation;
  read.variableTailAllocationTables = read.variable && given.variableTailAllocationTables;
  read.referentialIntegrity = given.referentialIntegrity;
  if (given.AlternateCollatingSequences.given) {
    const Result<int64_t> sequences =
        WholeInRange(given.AlternateCollatingSequences,
                     {Input::AlternateCollatingSequences, -1, 0, read.KeyCount}, format, naming);
    if (!sequences.ok()) {
      return sequences.error();
    }
    read.alternateCollatingSequences = sequences.value();
  }
  shown.RecordCount = read.RecordCount;
  shown.recordType = given.recordType;
  shown.KeyCount = read.KeyCount;
  shown.systemData = read.systemData;
  shown.ReservedDuplicatePointers = read.ReservedDuplicatePointers;
  shown.blankTruncation = read.blankTruncation;
  shown.variableTailAllocationTables = read.variableTailAllocationTables;
  shown.alternateCollatingSequences = read.alternateCollatingSequences;
  shown.referentialIntegrity = read.referentialIntegrity;
  return checked;
}

}  // namespace vandrel
