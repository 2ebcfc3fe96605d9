#pragma once

namespace vandrel::report {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteFailed = 1;   // the report could not be written out
inline constexpr int kExitUsage = 2;         // the command line is wrong
inline constexpr int kExitBeyondLimits = 3;  // a table lies beyond the limits of the arithmetic
inline constexpr int kExitPlanUnread = 4;    // the plan file cannot be read, or lacks the entry

}  // namespace vandrel::report
