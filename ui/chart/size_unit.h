#pragma once

// The units a chart writes file sizes in, chosen by the largest size it draws, and the exact
// byte count that its tooltips give.

#include <QString>
#include <cstdint>

namespace vandrel::ui {

struct SizeUnit {
  QString name;       // "KiB", "MiB", ...
  int64_t bytes = 1;  // a power of 1024: sizes divided by it are exact in a double below 2^53
};

// The largest of KiB, MiB, GiB, TiB, PiB and EiB that is not larger than `largest` bytes (its
// magnitude, for a negative size); KiB for anything smaller.
SizeUnit UnitFor(int64_t largest);

// "148,992 bytes".
QString ExactBytes(int64_t bytes);

// A size in its own unit, to four digits: "4 GiB", "145.5 KiB".
QString ReadableSize(int64_t bytes);

}  // namespace vandrel::ui
