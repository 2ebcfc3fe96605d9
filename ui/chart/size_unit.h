#pragma once

// The units a chart writes file sizes in, chosen by the largest size it draws, and the exact
// byte count that its tooltips give.

#include <QString>
#include <cstdint>

namespace vandrel::ui {

struct SizeUnit {
  QString name;       // "bytes", "KiB", "MiB", ...
  int64_t bytes = 1;  // a power of 1024: sizes divided by it are exact in a double below 2^53
};

// The largest of bytes, KiB, MiB, GiB and TiB that is not larger than `largest` bytes (its
// magnitude, for a negative size); bytes for anything smaller than a KiB.
SizeUnit UnitFor(int64_t largest);

// "148,992 bytes".
QString ExactBytes(int64_t bytes);

// A size in its own unit, to four digits and never with an exponent: "4 GiB", "145.5 KiB",
// "512 bytes", "12,288 TiB".
QString ReadableSize(int64_t bytes);

}  // namespace vandrel::ui
