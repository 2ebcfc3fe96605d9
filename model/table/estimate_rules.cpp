/*
 * Keeps one constant set of rules for the classic estimate and one for each file format, and hands
 * out references that stay valid for the whole run.
 */
#include "model/table/estimate_rules.h"

#include <array>
#include <limits>

#include "model/arithmetic/format_facts.h"

namespace vandrel {
namespace {

// The widths of a column add up alike: 4 + 7 + 4 for the length, 11 + 4 for size and spare, 10 + 4
// + 1 for the answer, 15 each time.
constexpr TableLayout kClassicLayout = {"Block", 4, 7, 4, 5, 11, 4, 10, 4, 1};
// Wide enough for the largest file of any format: a 12-digit size with its marker.
constexpr TableLayout kFormatLayout = {"Block ", 0, 15, 6, 6, 15, 6, 15, 6, 0};

constexpr EstimateRules kClassicRules = {FileFormat::Classic, kClassicPageSizes,
                                         kClassicLayout,      false,
                                         kNoBestSize,         false,
                                         kNoBestSize,         true};

constexpr EstimateRules FormatRules(FileFormat format) {
  return {format,
          FactsOf(format).pageSizes,
          kFormatLayout,
          true,
          std::numeric_limits<int64_t>::max(),
          true,
          std::nullopt,
          false};
}

constexpr std::array<EstimateRules, 5> kFormatRules = {
    FormatRules(FileFormat::Format6x), FormatRules(FileFormat::Format7x),
    FormatRules(FileFormat::Format8x), FormatRules(FileFormat::Format90),
    FormatRules(FileFormat::Format95)};

}  // namespace

const EstimateRules& RulesOf(FileFormat format) {
  if (format == FileFormat::Classic) {
    return kClassicRules;
  }
  // The array leaves out Classic and has to follow the order of the enumerators: the format with
  // value 1 reads element 0.
  return kFormatRules[static_cast<std::size_t>(format) - 1];
}

}  // namespace vandrel
