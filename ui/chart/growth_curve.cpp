#include "ui/chart/growth_curve.h"

#include <algorithm>
#include <optional>

namespace vandrel::ui {
namespace {

std::optional<double> FileSizeAt(const CellGrowth& growth, int64_t RecordCount) {
  TableCell cell;
  if (growth.CellAt(RecordCount, cell) || !cell.fits) {
    return std::nullopt;
  }
  return static_cast<double>(cell.FileSize);
}

void Append(QList<QPointF>& points, const CellGrowth& growth, int64_t RecordCount) {
  if (const std::optional<double> size = FileSizeAt(growth, RecordCount)) {
    points.append({static_cast<double>(RecordCount), *size});
  }
}

// The steps of the file from 0 to last: the first count and the last of each run of counts with
// one file. Nothing when there are more runs than pixels.
std::optional<QList<QPointF>> Steps(const CellGrowth& growth, int64_t last, int pixels) {
  QList<QPointF> points;
  int runs = 0;
  int64_t first = 0;
  for (;;) {
    if (++runs > pixels) {
      return std::nullopt;
    }
    const int64_t end = std::min(growth.LastOfSameFile(first), last);
    Append(points, growth, first);
    if (end > first) {
      Append(points, growth, end);
    }
    if (end >= last) {
      return points;
    }
    first = end + 1;
  }
}

}  // namespace

QList<QPointF> GrowthCurve(const CellGrowth& growth, int64_t last, int pixels) {
  pixels = std::max(pixels, 1);
  if (last >= 0) {
    if (std::optional<QList<QPointF>> steps = Steps(growth, last, pixels)) {
      return *steps;
    }
  }
  // The count at pixel p of pixels, last x p / pixels, in two parts so that no product leaves 64
  // bits: last is at most 2^53, pixels a few thousand.
  QList<QPointF> points;
  points.reserve(pixels + 1);
  const int64_t whole = last / pixels;
  const int64_t part = last % pixels;
  for (int p = 0; p <= pixels; ++p) {
    Append(points, growth, whole * p + part * p / pixels);
  }
  return points;
}

}  // namespace vandrel::ui
