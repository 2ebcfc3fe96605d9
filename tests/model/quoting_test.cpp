// The numbers and texts as messages and reports quote them.
#include "model/messages/quoting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vandrel {
namespace {

TEST(Grouped, GroupsEveryWholeNumberInThrees) {
  struct Case {
    int64_t value;
    const char* grouped;
  };
  // The sign of -999 must not count as a digit when commas are placed, and the int64_t minimum has
  // no positive counterpart, so negating it in 64 bits would overflow.
  for (const Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"},
                       Case{-1000, "-1,000"}, Case{-999, "-999"}, Case{1234567, "1,234,567"},
                       Case{std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
                       Case{std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}}) {
    // Names the failing value, since all cases share this one line.
    EXPECT_EQ(Grouped(c.value), c.grouped) << c.value;
  }
}

}  // namespace
}  // namespace vandrel
