#pragma once

// What sets the estimates apart above their cells: the classic estimate and each file format
// differ in their page sizes, their report's field widths and what their report says of cells
// beyond a largest file. The one best-cell loop, the one text writer and the one JSON writer read
// these rules; a new format is a row of them and, where its arithmetic differs, a line in its
// cell function.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "model/file_format.h"
#include "model/inputs/report_inputs.h"
#include "model/model_error.h"

namespace vandrel {

class Estimate;

// The widths of the fields of a report's table, and the text around them.
struct TableLayout {
  std::string_view blockLabel;  // heads the column of page sizes
  int lengthLead;               // blanks before each record length field
  int lengthField;
  int lengthTrail;  // blanks after it
  int pageSizeField;
  int sizeField;
  int spareField;
  int proposedField;
  int differenceField;
  int answerTrail;  // blanks after each column of the "Answer" line
};

struct EstimateRules {
  FileFormat format;
  NumberRule numbers;  // how its numeric fields are read
  // Checks the inputs and captures the keys of a report: the estimate's own arithmetic.
  Result<std::shared_ptr<const Estimate>> (*open)(const ReportInputs& inputs);
  std::span<const int64_t> pageSizes;  // ascending: the rows of a table
  TableLayout layout;
  bool namesFormat;  // a line (and a JSON member) names the format
  // It reads a format's own inputs: repeating keys, distinct values, system data, reserved
  // duplicate pointers, blank truncation, VATs, ACS pages and the RI page.
  bool ownInputs;
  // File sizes from this one up are never a column's best nor the table's smallest.
  int64_t bestSizeBound;
  // Cells beyond it are marked "!", JSON tells which lie within it, and the report how many
  // records a cell holds within it.
  bool hasLargestFile;
  // A column without a best cell still proposes its own length, 0 bytes on; else its "Answer"
  // fields show "-" and its JSON null.
  bool answerWithoutBest;
};

inline constexpr int kMostPageSizes = 8;

// The classic estimate's start value of every best size: no file of this size or more is ever
// best.
inline constexpr int64_t kNoBestSize = 999999999;

const EstimateRules& RulesOf(FileFormat format);

}  // namespace vandrel
