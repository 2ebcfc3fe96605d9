// The pieces of a plan's summary that the text writes: file sizes in binary units, and names cut
// to their column.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "writers/plan_summary_writer.h"
#include "writers/text_columns.h"

namespace vandrel::report {
namespace {

// Worked out by hand: tenths of the unit, rounded half up, in the largest unit whose figure
// stays below 1,024.0 once rounded.
TEST(BinarySize, UnitsAndRounding) {
  const struct {
    int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0.0 KiB"},
      {512, "0.5 KiB"},
      {1023, "1.0 KiB"},  // 0.999 KiB
      {1536, "1.5 KiB"},
      {110592, "108.0 KiB"},
      {1048524, "1,023.9 KiB"},  // 1023 KiB and 972 bytes: 1,023.949
      {1048525, "1.0 MiB"},      // 1,023.950 KiB rounds to 1,024.0
      {1048576, "1.0 MiB"},
      {150126592, "143.2 MiB"},  // 143.17
      {1073741824, "1.0 GiB"},
      {4294967295, "4.0 GiB"},
      {274877906944, "256.0 GiB"},
      {1099511627776, "1.0 TiB"},
      {INT64_MAX, "8,388,608.0 TiB"},  // 2^23 TiB less one byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BinarySize(c.bytes), c.text) << c.bytes;
  }
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) {
    repeated += text;
  }
  return repeated;
}

TEST(NameCell, CutToThirtyBytes) {
  const struct {
    std::string name;
    std::string cell;
  } cases[] = {
      {"", ""},
      {"CUSTOMER", "CUSTOMER"},
      {"A name of exactly thirty bytes", "A name of exactly thirty bytes"},
      {"A name of thirty-one bytes, cut", "A name of thirty-one bytes,..."},
      {"tab\there\nand\rthere\x7f", "tab?here?and?there?"},
      // "Ü" is bytes 26 and 27, which the cut after 27 bytes would part.
      {"B\xC3\xBC"
       "cherei: \xC3\x9C"
       "berl\xC3\xA4"
       "nge, x \xC3\x9C"
       "bergr\xC3\xB6\xC3\x9F"
       "e",
       "B\xC3\xBC"
       "cherei: \xC3\x9C"
       "berl\xC3\xA4"
       "nge, x ..."},
      // Thirty bytes of two-byte letters stand whole.
      {Repeated("\xC3\xA4", 15), Repeated("\xC3\xA4", 15)},
      // Thirty-two bytes of them: cut after 13 letters, 26 bytes.
      {Repeated("\xC3\xA4", 16), Repeated("\xC3\xA4", 13) + "..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameCell(c.name), c.cell) << c.name;
  }
}

// A share is written with one decimal, the double's own value rounded to the nearest, a tie to
// even; a share of more than 30 characters is "-". Worked out from each double's exact value:
// 0.05 is a little above, 0.15 and 0.35 a little below, 0.25 exactly a tie, 99.95 a little above.
TEST(ShareText, OneDecimalOfTheDoublesOwnValue) {
  const struct {
    double share;
    const char* text;
  } cases[] = {
      {0.0, "0.0%"},
      {0.04, "0.0%"},
      {0.05, "0.1%"},
      {0.15, "0.1%"},
      {0.25, "0.2%"},
      {0.35, "0.3%"},
      {0.45, "0.5%"},
      {0.95, "0.9%"},
      {12.345, "12.3%"},
      {99.95, "100.0%"},
      {100.0, "100.0%"},
      // 10^28 is the double 9,999,999,999,999,999,583,119,736,832: 30 characters with ".0".
      {1e28, "9999999999999999583119736832.0%"},
      {1e29, "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShareText(c.share), c.text) << c.share;
  }
}

}  // namespace
}  // namespace vandrel::report
