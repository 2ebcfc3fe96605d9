#include "model/arithmetic/integer_rules.h"

#include <cmath>
#include <limits>

namespace vandrel {
namespace {

// Rounds half to even without depending on the floating-point environment. x - floor(x) is
// exact for doubles, so the comparison with 0.5 is exact as well.
double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction > 0.5) {
    return below + 1;
  }
  if (fraction < 0.5) {
    return below;
  }
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename T>
std::optional<T> ToInteger(double value) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  const double rounded = RoundHalfEven(value);
  if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<T>::max())) {
    return std::nullopt;
  }
  return static_cast<T>(rounded);
}

}  // namespace

std::optional<int16_t> ToInt16(double value) {
  return ToInteger<int16_t>(value);
}
std::optional<int32_t> ToInt32(double value) {
  return ToInteger<int32_t>(value);
}

}  // namespace vandrel
