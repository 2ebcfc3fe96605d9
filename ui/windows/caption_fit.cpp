#include "ui/windows/caption_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace vandrel::ui {
namespace {

constexpr double kSmallestPoints = 6.0;
constexpr double kStepPoints = 0.25;

bool AllFit(const QFont& font, const std::vector<CaptionRoom>& captions) {
  for (const CaptionRoom& caption : captions) {
    if (CaptionWidth(font, caption.caption) > caption.room) {
      return false;
    }
  }
  return true;
}

}  // namespace

int CaptionWidth(const QFont& font, const QString& caption) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(caption)));
}

QFont FontThatFits(const QFont& font, const std::vector<CaptionRoom>& captions) {
  if (AllFit(font, captions)) {
    return font;
  }
  // A font given in pixels has no point size of its own; its resolved size is the start.
  QFont smaller = font;
  double points = QFontInfo(font).pointSizeF();
  while (points > kSmallestPoints && !AllFit(smaller, captions)) {
    points = std::max(kSmallestPoints, points - kStepPoints);
    smaller.setPointSizeF(points);
  }
  return smaller;
}

}  // namespace vandrel::ui
