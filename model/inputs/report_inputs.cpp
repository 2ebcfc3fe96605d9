#include "model/inputs/report_inputs.h"

#include "model/arithmetic/number_reader.h"

namespace vandrel {
namespace {

bool HoldsText(std::string_view text) {
  return text.find_first_not_of(" \t\n") != std::string_view::npos;
}

}  // namespace

FieldReading ReadField(std::string_view text, NumberRule rule) {
  FieldReading field;
  field.text = std::string(text);
  field.given = HoldsText(text);
  if (rule == NumberRule::Leading) {
    field.isNumber = true;
    field.value = ReadNumber(text);
    return field;
  }
  EntireNumber read = ReadEntireNumber(text);
  field.isNumber = read.isNumber;
  field.value = read.value;
  field.whole = read.whole;
  field.digits = std::move(read.text);
  return field;
}

ReportInputs ReadFields(const InputsRecord& fields, NumberRule rule) {
  ReportInputs inputs;
  inputs.format = fields.fileFormat;
  inputs.naming = fields.naming;
  inputs.RecordCount = ReadField(fields.recordCount, rule);
  inputs.RecordSize = ReadField(fields.recordSize, rule);
  inputs.recordType = fields.recordType;
  for (int k = 0; k < kKeyRows; ++k) {
    KeyRowReading& key = inputs.keys[k];
    key.length = ReadField(fields.keys[k].length, rule);
    key.duplicates = fields.keys[k].duplicate;
    key.distinct = ReadField(fields.keyDistinct[k], rule);
  }
  inputs.systemData = fields.systemData;
  inputs.ReservedDuplicatePointers = ReadField(fields.reservedDuplicatePointers, rule);
  inputs.blankTruncation = fields.blankTruncation;
  inputs.variableTailAllocationTables = fields.variableTailAllocationTables;
  inputs.AlternateCollatingSequences = ReadField(fields.alternateCollatingSequences, rule);
  inputs.referentialIntegrity = fields.referentialIntegrity;
  return inputs;
}

}  // namespace vandrel
