// The number reader on any bytes: it never crashes, never gives NaN, and on every plain decimal
// number it agrees with strtod of the same text without its blanks.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/plain_decimal.h"
#include "model/arithmetic/number_reader.h"

namespace {

using vandrel::fuzz::IsPlainDecimal;
using vandrel::fuzz::WithoutBlanks;

// The fuzz process never sets a locale, so strtod reads "." as the decimal point.
void CheckAgainstStrtod(const std::string& text) {
  const std::optional<double> read = vandrel::ReadNumber(text);
  const std::string compact = WithoutBlanks(text);
  const double expected = std::strtod(compact.c_str(), nullptr);
  if (std::isinf(expected)) {
    FUZZ_CHECK(!read, "\"%s\": strtod overflows, the reader gave %.17g", compact.c_str(),
               read.value_or(0));
    return;
  }
  FUZZ_CHECK(read, "\"%s\": strtod gives %.17g, the reader nothing", compact.c_str(), expected);
  FUZZ_CHECK(*read == expected && std::signbit(*read) == std::signbit(expected),
             "\"%s\": strtod gives %.17g, the reader %.17g", compact.c_str(), expected, *read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> read = vandrel::ReadNumber(text);
  FUZZ_CHECK(!read || !std::isnan(*read), "the reader gave NaN");
  if (IsPlainDecimal(text)) {
    CheckAgainstStrtod(text);
  }
  const std::string plain = vandrel::fuzz::MakePlainDecimal(data, size);
  FUZZ_CHECK(IsPlainDecimal(plain), "built \"%s\", which is not a plain decimal", plain.c_str());
  CheckAgainstStrtod(plain);
  return 0;
}
