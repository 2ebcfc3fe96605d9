#include "ui/answer_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace vandrel::ui {

bool IsFixedPitch(const QFont& font) {
  // QFontInfo::fixedPitch() trusts what the face says of itself; the advances tell the truth.
  // Narrow "i" and wide "W" tell most proportional faces apart; the report's own characters
  // settle the rest.
  static const QString kCharacters = QStringLiteral("iW BlockAnswer0123456789*#-");
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(kCharacters.front());
  for (const QChar character : kCharacters) {
    if (qAbs(metrics.horizontalAdvance(character) - width) > 0.01) {
      return false;
    }
  }
  return width > 0;
}

QFont AnswerFontFrom(const QFont& requested) {
  QFont font = requested;
  // QFont's constructor takes whole points; 9.75 needs the floating-point setter.
  font.setPointSizeF(kAnswerPointSize);
  if (IsFixedPitch(font)) {
    return font;
  }
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(kAnswerPointSize);
  return fixed;
}

QFont AnswerFont() {
  // The installed fonts do not change while the program runs: one search serves every window.
  static const QFont font = [] {
    QFont courier(QStringLiteral("Courier"));
    courier.setWeight(QFont::Normal);
    return AnswerFontFrom(courier);
  }();
  return font;
}

}  // namespace vandrel::ui
