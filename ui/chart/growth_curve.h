#pragma once

// The points of the curve of one cell's file as its record count grows, as many as a plot of a
// given width can show.

#include <QList>
#include <QPointF>
#include <cstdint>

#include "model/table/cell_growth.h"

namespace vandrel::ui {

// The points (record count, file size in bytes) of the cell's file from 0 to `last` records, for
// a plot `pixels` wide, each the cell's arithmetic at its count. The file grows in steps; where
// it grows at no more counts than the plot has pixels, the curve has a point at each step and at
// the count before it, so that every step shows as it is. Where it grows more often, steps lie
// closer than a pixel, and one count at each pixel shows all a pixel can. A count whose
// arithmetic fails has no point; so has a `last` below 0, but at one count a pixel.
QList<QPointF> GrowthCurve(const CellGrowth& growth, int64_t last, int pixels);

}  // namespace vandrel::ui
