#include "ui/menus/reading_window.h"

#include <QFile>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "ui/windows/screen_fit.h"
#include "ui/windows/vandrel_icon.h"

namespace vandrel::ui {
namespace {

// The README's sections, copied into the program when it is built (see ui/CMakeLists.txt).
QString HelpText() {
  QFile text(QStringLiteral(":/vandrel/help/reading_the_report.md"));
  if (!text.open(QIODevice::ReadOnly)) {
    return QStringLiteral("The explanation of the report is missing from this build.");
  }
  return QString::fromUtf8(text.readAll());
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
  const int width = static_cast<int>(std::ceil(ideal)) + chrome;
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

QTextBrowser* OpenReadingWindow(QWidget& owner) {
  auto* window = new ReadingWindow(&owner);
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Vandrel - Reading the Report"));
  window->setWindowIcon(VandrelIcon());
  window->setAccessibleName(QStringLiteral("Reading the Report"));
  window->setOpenLinks(false);
  window->setMarkdown(HelpText());
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
    QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, &QWidget::close);
  }
  // The input window is framed already; the window system frames this one much the same way.
  window->resize(FittedClientSize(DesignSize(*window), FrameMargins(owner), AvailableArea(owner)));
  return window;
}

}  // namespace vandrel::ui
