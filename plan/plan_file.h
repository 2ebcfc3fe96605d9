#pragma once

// The plan file: UTF-8 JSON, extension .vandrel, written with two-space indentation and the
// members in one order, so that two versions of a plan diff well:
//
//   {
//     "vandrelPlan": 1,
//     "name": "Orders",
//     "files": [
//       {
//         "name": "CUSTOMER",
//         "fileFormat": "9.5",
//         "count": "1,000,000",
//         "size": "100",
//         "type": "fixed",
//         "keys": [
//           {"length": "10", "duplicates": "none"},
//           {"length": "20", "duplicates": "linked", "distinct": "50,000"}
//         ],
//         "systemData": false,
//         "reservedDupPointers": "0",
//         "blankTruncation": false,
//         "vats": false,
//         "acsPages": "0",
//         "referentialIntegrity": false,
//         "growthPerYear": "100,000"
//       }
//     ]
//   }
//
// The members mirror vandrel-report's options: "fileFormat" as --file-format, "type" as --type,
// "duplicates" none, linked or repeating as --key, --dup-key and --repeating-key, "distinct" as
// the --distinct of a linked key, and so on. Every number is the text as typed (a JSON number
// stands for its digits), read by the rules of the entry's estimate. "name", "count" and "size"
// are required of an entry; every other member takes the option's default when left out. A
// classic entry has none of the members that only a file format reads, and is written without
// them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/model_error.h"
#include "plan/plan.h"

namespace vandrel::plan {

// Why a plan cannot be read: one line that names the file and where in it the fault lies.
struct PlanError {
  std::string message;
};

// The largest plan file read: far more than a hundred thousand entries take, and a bound on
// the memory a file can make the reader take.
inline constexpr int64_t kMostPlanBytes = int64_t{256} << 20;

// The plan of a plan file's text. fileName names the file in messages. Nothing is half-read:
// either the whole plan, or why not.
Result<Plan, PlanError> ReadPlan(std::string_view text, std::string_view fileName);

// The plan's file: read whole, then ReadPlan; a file that cannot be opened or read, or is larger
// than kMostPlanBytes, is a PlanError too.
Result<Plan, PlanError> ReadPlanFile(const std::string& path);

// What a plan file gives besides its entries.
struct PlanHead {
  std::optional<std::string> name;  // nothing when the file gives none
};

// Takes each entry of a plan as it is read and checked.
using EntryTaker = std::function<void(PlanEntry&& entry)>;

// The plan of a plan file's text, its entries handed to take one by one, in order, as they are
// read, rather than kept: what sizes or writes a plan as it is read needs no room for its
// entries. The checks are those of ReadPlan, and so are the messages. Unlike ReadPlan, this hands
// on entries before it knows whether the plan reads: where it fails, what take was handed is no
// plan, and the caller drops it.
Result<PlanHead, PlanError> ReadPlanEntries(std::string_view text, std::string_view fileName,
                                            const EntryTaker& take);

// ReadPlanEntries of a plan's file, read as ReadPlanFile reads it.
Result<PlanHead, PlanError> ReadPlanFileEntries(const std::string& path, const EntryTaker& take);

// The text of the plan's file. A plan read from the text of a file that this wrote is written
// back byte for byte.
std::string PlanText(const Plan& plan);

}  // namespace vandrel::plan
