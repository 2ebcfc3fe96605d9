#include "ui/menus/reading_window.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "ui/windows/screen_fit.h"
#include "ui/windows/vandrel_icon.h"

namespace vandrel::ui {
namespace {

// Scrolls the window to the heading that `anchor` names, its cursor at the heading's start; an
// anchor that names no heading leaves the window as it was.
void ShowHeading(QTextBrowser& window, const QString& anchor) {
  const QTextDocument& text = *window.document();
  for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || HeadingAnchor(block.text()) != anchor) {
      continue;
    }
    window.setTextCursor(QTextCursor(block));
    const QRectF place = text.documentLayout()->blockBoundingRect(block);
    window.verticalScrollBar()->setValue(static_cast<int>(std::floor(place.top())));
    return;
  }
}

// At most this wide, and this high, where the screen has room.
constexpr int kMostWidth = 1000;
constexpr int kHeight = 620;

// Wide enough for the text's widest line that cannot wrap (a table of the report), with the
// vertical scroll bar beside it.
QSize DesignSize(QTextBrowser& window) {
  // Laid out as narrow as it goes, the text is as wide as its widest line that cannot wrap.
  QTextDocument* text = window.document();
  const qreal shown = text->textWidth();
  text->setTextWidth(0);
  const qreal ideal = text->idealWidth();
  text->setTextWidth(shown);
  const int chrome = 2 * window.frameWidth() + window.verticalScrollBar()->sizeHint().width();
  // The view lays the text out a pixel wider than its ideal width: one more keeps it whole.
  const int width = static_cast<int>(std::ceil(ideal)) + 1 + chrome;
  return {std::min(width, kMostWidth), kHeight};
}

// The window system frames a window that can be resized differently from the input window (a
// wider bottom edge to drag, say): once the window's own frame is known, a window that does not
// fit with it is made smaller. The user's own moves and resizes leave the frame as it is, so
// they are not undone.
class ReadingWindow : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  void moveEvent(QMoveEvent* event) override {
    QTextBrowser::moveEvent(event);
    FitToFrame();
  }
  void resizeEvent(QResizeEvent* event) override {
    QTextBrowser::resizeEvent(event);
    FitToFrame();
  }

 private:
  void FitToFrame() {
    const QMargins frame = FrameMargins(*this);
    if (frame == fittedFrame_) {
      return;
    }
    fittedFrame_ = frame;
    const QSize fitted = FittedClientSize(size(), frame, AvailableArea(*this));
    if (fitted != size()) {
      resize(fitted);
    }
  }

  QMargins fittedFrame_;
};

}  // namespace

QString HelpText() {
  QFile text(QStringLiteral(":/vandrel/help/vandrel_help.md"));
  if (!text.open(QIODevice::ReadOnly)) {
    return QStringLiteral("The help is missing from this build.");
  }
  return QString::fromUtf8(text.readAll());
}

QString HeadingAnchor(const QString& heading) {
  QString anchor;
  for (const QChar c : heading.toLower()) {
    if (c.isLetterOrNumber()) {
      anchor += c;
    } else if (c == QLatin1Char(' ') || c == QLatin1Char('-')) {
      anchor += QLatin1Char('-');
    }
  }
  return anchor;
}

QTextBrowser* OpenReadingWindow(QWidget& owner) {
  auto* window = new ReadingWindow(&owner);
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Vandrel - Reading the Report"));
  window->setWindowIcon(VandrelIcon());
  window->setAccessibleName(QStringLiteral("Reading the Report"));
  window->setOpenLinks(false);
  window->setMarkdown(HelpText());
  // A link of the help leads to a heading of the help itself.
  QObject::connect(window, &QTextBrowser::anchorClicked, window,
                   [window](const QUrl& link) { ShowHeading(*window, link.fragment()); });
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
    QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, &QWidget::close);
  }
  // The input window is framed already; the window system frames this one much the same way.
  window->resize(FittedClientSize(DesignSize(*window), FrameMargins(owner), AvailableArea(owner)));
  return window;
}

}  // namespace vandrel::ui
