#pragma once

// The input window is laid out for an 8-point font. The toolkit's default font is often wider
// (DejaVu Sans 9 points on Debian, larger on many desktops), and a label's caption would be cut
// off at the edge of its label. The window keeps the toolkit's default font where it fits and
// makes it just small enough where it does not.

#include <QFont>
#include <QString>
#include <vector>

namespace vandrel::ui {

// A caption and the width, in pixels, it may take: the room from its label's left edge to the
// next control on its right.
struct CaptionRoom {
  QString caption;
  int room = 0;
};

// The width of a caption in this font, in whole pixels, as a label draws it.
int CaptionWidth(const QFont& font, const QString& caption);

// The font itself when every caption fits its room; else the same font made smaller, a quarter
// point at a time, until they all fit or it reaches 6 points.
QFont FontThatFits(const QFont& font, const std::vector<CaptionRoom>& captions);

}  // namespace vandrel::ui
