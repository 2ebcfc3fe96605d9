/*
 * Adds the Help menu and opens, finds and closes its two windows. No pointer to them is kept: each
 * is a direct child of the owner and is known only by its object name, so the name must be set
 * when the window is opened for the later searches to find it.
 */
#include "ui/menus/help_menu.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include "ui/menus/about_box.h"
#include "ui/menus/reading_window.h"

namespace vandrel::ui {
namespace {

const QString kReadingName = QStringLiteral("ReadingTheReport");
const QString kAboutName = QStringLiteral("AboutVandrel");

}  // namespace

QMenu& AddHelpMenu(QMenuBar& bar, QWidget& owner) {
  QMenu* menu = bar.addMenu(QStringLiteral("&Help"));
  menu->setObjectName(QStringLiteral("HelpMenu"));
  QAction* reading = menu->addAction(QStringLiteral("&Reading the Report"));
  reading->setObjectName(QStringLiteral("ReadingTheReportItem"));
  reading->setShortcut(Qt::Key_F1);
  // F1 in the answer window and in the help window too: every window of the program.
  reading->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(reading, &QAction::triggered, &owner, [&owner] { ShowReadingTheReport(owner); });
  QAction* about = menu->addAction(QStringLiteral("&About Vandrel"));
  about->setObjectName(QStringLiteral("AboutVandrelItem"));
  QObject::connect(about, &QAction::triggered, &owner, [&owner] { ShowAboutVandrel(owner); });
  return *menu;
}

void ShowReadingTheReport(QWidget& owner) {
  auto* window = owner.findChild<QTextBrowser*>(kReadingName, Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = OpenReadingWindow(owner);
    window->setObjectName(kReadingName);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

// Makes a new box each time without a search, since the box is modal to the owner and blocks its
// menu while open.
void ShowAboutVandrel(QWidget& owner) {
  QDialog* box = OpenAboutBox(owner);
  box->setObjectName(kAboutName);
  box->show();
}

void CloseHelpWindows(QWidget& owner) {
  for (const QString& name : {kReadingName, kAboutName}) {
    // Closing deletes these windows only later, from the event loop, so the pointers in the list
    // stay valid during the loop.
    for (QWidget* window : owner.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
      window->close();
    }
  }
}

}  // namespace vandrel::ui
