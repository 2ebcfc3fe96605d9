#include "ui/windows/answer_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <optional>
#include <vector>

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

qreal LineHeight(const QFont& font) {
  // Laid out as the text box lays out each of its lines, leading and rounding included.
  QTextLayout layout(QStringLiteral("Block"), font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLeadingIncluded(true);
  layout.endLayout();
  return line.height();
}

bool TableFits(const QFont& font, QSizeF room) {
  const qreal width = kTableViewColumns * QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  return kTableViewLines * LineHeight(font) <= room.height() && width <= room.width();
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

QFont AnswerFont(QSizeF room) {
  // The installed fonts do not change while the program runs, nor does the room of the opening
  // size: one search serves every window.
  static std::optional<QSizeF> searchedRoom;
  static QFont chosen;
  if (searchedRoom == room) {
    return chosen;
  }
  std::vector<QFont> candidates;
  for (const QString& family : {QStringLiteral("Courier"), QStringLiteral("Courier New"),
                                QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}) {
    QFont font(family);
    // A face that is not installed gives way to a fixed-pitch one rather than to any face.
    font.setStyleHint(QFont::TypeWriter);
    candidates.push_back(font);
  }
  candidates.push_back(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  std::optional<QFont> best;  // the first that fits, else the one with the shortest lines
  for (QFont& font : candidates) {
    font.setPointSizeF(kAnswerPointSize);
    font.setWeight(QFont::Normal);
    if (!IsFixedPitch(font)) {
      continue;
    }
    if (TableFits(font, room)) {
      best = font;
      break;
    }
    if (!best || LineHeight(font) < LineHeight(*best)) {
      best = font;
    }
  }
  chosen = best ? *best : candidates.back();
  searchedRoom = room;
  return chosen;
}

}  // namespace vandrel::ui
