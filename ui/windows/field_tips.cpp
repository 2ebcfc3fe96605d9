/*
 * Builds the tool tips of the input window's fields, a new string on every call, with no state
 * kept between calls. Where the text has a numbered marker, the figure comes from the model's
 * constants or format facts, so the tip follows the model by itself. Figures written out in the
 * text, such as the 8 bytes of system data, have to be changed here by hand.
 */
#include "ui/windows/field_tips.h"

#include <cstdint>
#include <limits>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/format_facts.h"
#include "model/arithmetic/most_records.h"
#include "model/arithmetic/page_arithmetic.h"
#include "model/file_format.h"
#include "model/inputs/format_inputs.h"
#include "model/messages/quoting.h"

namespace vandrel::ui {
namespace {

QString GroupedNumber(int64_t value) {
  return QString::fromStdString(Grouped(value));
}

// Every format holds as many records in a file.
int64_t MostRecordsOfAFile() {
  // RecordCountTip and DistinctTip both rest on this number, so a format with a limit of its own
  // would need new wording in both.
  return FactsOf(FileFormat::Format6x).mostRecordCount;
}

// A classic key entry must fit the smallest page, less the key page's header.
int64_t LongestClassicKey(int16_t entryOverhead) {
  // Each byte of entry overhead takes one byte from the key, so KeyLengthTip asks twice, once for
  // each kind of entry. The result holds only while the list of page sizes begins with the
  // smallest.
  return kClassicPageSizes.front() - kKeyPageOverhead - entryOverhead;
}

}  // namespace

QString RecordCountTip() {
  return QStringLiteral(
             "The largest number of records the file must hold, in records. Classic: up to %1; "
             "a file format: 0 to %2, of which a file holds at most %3")
      .arg(GroupedNumber(std::numeric_limits<int32_t>::max()), GroupedNumber(kMostFormatRecords),
           GroupedNumber(MostRecordsOfAFile()));
}

QString RecordSizeTip() {
  return QStringLiteral(
             "The record length of the table's first column, in bytes. Classic: up to %1; a file "
             "format: 0 to %2")
      .arg(GroupedNumber(std::numeric_limits<int16_t>::max()),
           GroupedNumber(kMostFormatRecordSize));
}

// Two facts serve five formats: 6.x also speaks for 7.x, and 8.x for 9.0 and 9.5. Each arg call
// fills the lowest marker left, so the order of the calls decides which number goes where.
QString RecordTypeTip() {
  // The classic estimate adds 4 bytes to each slot of a variable-length record.
  return QStringLiteral(
             "Fixed or Variable: a variable-length record takes 4 more bytes a slot in Classic, "
             "%1 bytes in 6.x and 7.x, %2 bytes in 8.x, 9.0 and 9.5")
      .arg(FactsOf(FileFormat::Format6x).variableExtra)
      .arg(FactsOf(FileFormat::Format8x).variableExtra);
}

QString KeyLengthTip() {
  return QStringLiteral(
             "The key's length, in bytes. Classic: at most %1 bytes without duplicates, %2 with "
             "them; a file format: 1 to %3; empty: no key")
      .arg(LongestClassicKey(kUniqueEntryOverhead))
      .arg(LongestClassicKey(kDuplicateEntryOverhead))
      .arg(kLongestFormatKey);
}

// The answers are named as the input window's Duplicate lists show them; an item renamed there has
// to be renamed here too.
QString DuplicateTip() {
  return QStringLiteral(
      "Whether the key allows duplicates: No; Yes, linked duplicates, 8 more bytes in every "
      "record slot; Repeating, in a file format only, an index entry for every record");
}

QString DistinctTip() {
  return QStringLiteral(
             "How many different values the key holds, in values: 1 to the Max Record Count, at "
             "most %1; empty: as many as records")
      .arg(GroupedNumber(MostRecordsOfAFile()));
}

QString SystemDataTip() {
  return QStringLiteral("The file keeps system data: 8 more bytes a record");
}

// The limit read for 9.0 stands for the whole range from 6.x to 9.0.
QString ReservedPointersTip() {
  return QStringLiteral(
             "Duplicate pointers reserved in every record, 8 bytes each: 0 to %1 in 6.x to 9.0, "
             "0 to %2 in 9.5; empty: 0")
      .arg(GroupedNumber(MostReservedDuplicatePointers(FileFormat::Format90)),
           GroupedNumber(MostReservedDuplicatePointers(FileFormat::Format95)));
}

QString BlankTruncationTip() {
  return QStringLiteral(
      "Variable-length records only: trailing blanks are not stored; 2 more bytes a record, 4 "
      "with variable-tail allocation tables");
}

QString VatsTip() {
  return QStringLiteral(
      "Variable-length records only: the file uses variable-tail allocation tables; on their "
      "own they add no bytes");
}

QString CollatingSequencesTip() {
  return QStringLiteral(
      "A page for each alternate collating sequence, in pages: 0 to the number of keys; empty: "
      "0");
}

QString ReferentialIntegrityTip() {
  return QStringLiteral("One page for the file's referential integrity definitions");
}

}  // namespace vandrel::ui
