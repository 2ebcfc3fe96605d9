/*
 * Holds the constant rules that set the classic estimate apart from the file formats and hands out
 * one format's row by reference. The classic row is written out by hand, while the other five come
 * from FormatRules and differ only in format and page sizes. Each row carries the function that
 * opens its estimate, so OpenEstimate finds the right arithmetic by looking up a row. The table is
 * built at compile time and does not change afterwards.
 */
#include "model/table/estimate_rules.h"

#include <array>
#include <limits>

#include "model/arithmetic/format_facts.h"
#include "model/table/classic_estimate.h"
#include "model/table/file_format_estimate.h"

namespace vandrel {
namespace {

// The widths balance: a length takes 4 + 7 + 4 = 15 characters, a size with its spare 11 + 4 = 15,
// and an answer 10 + 4 + 1 = 15. Changing one alone puts the columns out of line; kFormatLayout
// keeps the same balance at 21.
constexpr TableLayout kClassicLayout = {.blockLabel = "Block",
                                        .lengthLead = 4,
                                        .lengthField = 7,
                                        .lengthTrail = 4,
                                        .pageSizeField = 5,
                                        .sizeField = 11,
                                        .spareField = 4,
                                        .proposedField = 10,
                                        .differenceField = 4,
                                        .answerTrail = 1};
// Wide enough for the largest file of any format: a 12-digit size with its marker.
constexpr TableLayout kFormatLayout = {.blockLabel = "Block ",
                                       .lengthLead = 0,
                                       .lengthField = 15,
                                       .lengthTrail = 6,
                                       .pageSizeField = 6,
                                       .sizeField = 15,
                                       .spareField = 6,
                                       .proposedField = 15,
                                       .differenceField = 6,
                                       .answerTrail = 0};

constexpr EstimateRules kClassicRules = {.format = FileFormat::Classic,
                                         .numbers = NumberRule::Leading,
                                         .open = OpenClassicEstimate,
                                         .pageSizes = kClassicPageSizes,
                                         .layout = kClassicLayout,
                                         .namesFormat = false,
                                         .ownInputs = false,
                                         .bestSizeBound = kNoBestSize,
                                         .hasLargestFile = false,
                                         .answerWithoutBest = true};

// The bound is the largest int64_t, so no smaller size is kept from being best, whereas the
// classic row stops at 999,999,999.
constexpr EstimateRules FormatRules(FileFormat format) {
  return {.format = format,
          .numbers = NumberRule::Entire,
          .open = OpenFileFormatEstimate,
          .pageSizes = FactsOf(format).pageSizes,
          .layout = kFormatLayout,
          .namesFormat = true,
          .ownInputs = true,
          .bestSizeBound = std::numeric_limits<int64_t>::max(),
          .hasLargestFile = true,
          .answerWithoutBest = false};
}

// In the order of FileFormat.
constexpr std::array<EstimateRules, 6> kRules = {kClassicRules,
                                                 FormatRules(FileFormat::Format6x),
                                                 FormatRules(FileFormat::Format7x),
                                                 FormatRules(FileFormat::Format8x),
                                                 FormatRules(FileFormat::Format90),
                                                 FormatRules(FileFormat::Format95)};
// RulesOf indexes by enumerator value, so a misplaced row would hand out another format's rules.
// An enumerator added ahead of Format95 trips this check.
static_assert(kRules[static_cast<std::size_t>(FileFormat::Format95)].format ==
              FileFormat::Format95);

}  // namespace

// The index is not checked, so format must be one of the six enumerators. The row has static
// storage, which lets Estimate keep the reference.
const EstimateRules& RulesOf(FileFormat format) {
  return kRules[static_cast<std::size_t>(format)];
}

}  // namespace vandrel
