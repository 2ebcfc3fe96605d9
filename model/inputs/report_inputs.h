#pragma once

// The typed inputs of a report: every field of the inputs record read once, by the number rule
// of the report's estimate, and what each field's text was read as. The estimate then checks
// them against its own limits (model/table/estimate.h); nothing reads a field's text again.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/file_format.h"
#include "model/inputs_record.h"

namespace vandrel {

// How an estimate reads a number from a field's text (model/arithmetic/number_reader.h).
enum class NumberRule {
  Leading,  // the number at the start of the text, as ReadNumber reads it: "1,000" is 1
  Entire,   // the whole text one number, as ReadEntireNumber reads it: "1,000" is 1000
};

// What one field's text was read as.
struct FieldReading {
  std::string text;       // as typed, for a message to quote
  bool given = false;     // it holds anything but the blanks, tabs and line feeds a reader skips
  bool isNumber = false;  // the rule reads a number from it; the leading rule reads one from any
  std::optional<double> value;  // the number read; nothing when too large for a double
  bool whole = false;  // the entire rule: its digits, with the exponent, make a whole number
  std::string digits;  // the entire rule: the number without blanks and commas
};

FieldReading ReadField(std::string_view text, NumberRule rule);

// Whether a field's text is given: it holds anything but the blanks, tabs and line feeds a
// reader skips.
bool HoldsText(std::string_view text);

struct KeyRowReading {
  FieldReading length;
  DuplicateKind duplicates = DuplicateKind::None;
  FieldReading distinct;  // the distinct values of a key with linked duplicates
};

struct ReportInputs {
  FileFormat format = FileFormat::Classic;
  InputNaming naming = InputNaming::Window;
  FieldReading RecordCount;
  FieldReading RecordSize;
  RecordType recordType = RecordType::Fixed;
  std::array<KeyRowReading, kKeyRows> keys{};
  // A file format's own inputs; the classic estimate counts none of them.
  bool systemData = false;
  FieldReading ReservedDuplicatePointers;
  bool blankTruncation = false;
  bool variableTailAllocationTables = false;
  FieldReading AlternateCollatingSequences;
  bool referentialIntegrity = false;
};

// Every field of the record read by one rule; ReadInputs picks the rule of the record's estimate.
ReportInputs ReadFields(const InputsRecord& fields, NumberRule rule);

}  // namespace vandrel
