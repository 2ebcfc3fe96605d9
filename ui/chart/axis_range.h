#pragma once

// Setting a chart's value axis to a range. Qt Charts lays the whole chart out anew at every
// change of an axis's range or tick count, so each is set once, and only when it differs.

class QValueAxis;

namespace vandrel::ui {

// Sets axis to low..high widened to round numbers, with ticks at round numbers, as
// QValueAxis::applyNiceNumbers does, in one change of the axis at most.
void SetNiceRange(QValueAxis& axis, double low, double high);

}  // namespace vandrel::ui
