#include "model/inputs/report_inputs.h"

#include "model/arithmetic/number_reader.h"

namespace vandrel {

bool HoldsText(std::string_view text) {
  return text.find_first_not_of(" \t\n") != std::string_view::npos;
}

namespace {

// Reads the text into a field in place: a report reads some two dozen fields, most of them
// empty, and building each apart to move it into its place would cost more than reading it.
void ReadInto(std::string_view text, NumberRule rule, FieldReading& field) {
  field.text.assign(text);
  field.given = HoldsText(text);
  if (!field.given) {
    // Blanks alone, or nothing, as most fields of a report hold: 0 by the leading rule, no
    // number by the entire one.
    field.isNumber = rule == NumberRule::Leading;
    field.value = field.isNumber ? std::optional<double>(0) : std::nullopt;
    field.whole = false;
    field.digits.clear();
    return;
  }
  if (rule == NumberRule::Leading) {
    field.isNumber = true;
    field.value = ReadNumber(text);
    field.whole = false;
    field.digits.clear();
    return;
  }
  EntireNumber read = ReadEntireNumber(text);
  field.isNumber = read.isNumber;
  field.value = read.value;
  field.whole = read.whole;
  field.digits = std::move(read.text);
}

}  // namespace

FieldReading ReadField(std::string_view text, NumberRule rule) {
  FieldReading field;
  ReadInto(text, rule, field);
  return field;
}

ReportInputs ReadFields(const InputsRecord& fields, NumberRule rule) {
  ReportInputs inputs;
  inputs.format = fields.fileFormat;
  inputs.naming = fields.naming;
  ReadInto(fields.recordCount, rule, inputs.RecordCount);
  ReadInto(fields.recordSize, rule, inputs.RecordSize);
  inputs.recordType = fields.recordType;
  for (int k = 0; k < kKeyRows; ++k) {
    KeyRowReading& key = inputs.keys[k];
    ReadInto(fields.keys[k].length, rule, key.length);
    key.duplicates = fields.keys[k].duplicate;
    ReadInto(fields.keyDistinct[k], rule, key.distinct);
  }
  inputs.systemData = fields.systemData;
  ReadInto(fields.reservedDuplicatePointers, rule, inputs.ReservedDuplicatePointers);
  inputs.blankTruncation = fields.blankTruncation;
  inputs.variableTailAllocationTables = fields.variableTailAllocationTables;
  ReadInto(fields.alternateCollatingSequences, rule, inputs.AlternateCollatingSequences);
  inputs.referentialIntegrity = fields.referentialIntegrity;
  return inputs;
}

}  // namespace vandrel
