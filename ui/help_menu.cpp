#include "ui/help_menu.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>

#include "ui/vandrel_icon.h"
#include "vandrel/version.h"

namespace vandrel::ui {
namespace {

const QString kReadingName = QStringLiteral("ReadingTheReport");
const QString kAboutName = QStringLiteral("AboutVandrel");

// The README's section, copied into the program when it is built (see ui/CMakeLists.txt).
QString ReadingTheReportText() {
  QFile section(QStringLiteral(":/vandrel/help/reading_the_report.md"));
  if (!section.open(QIODevice::ReadOnly)) {
    return QStringLiteral("The explanation of the report is missing from this build.");
  }
  return QString::fromUtf8(section.readAll());
}

QTextBrowser* OpenReadingTheReport(QWidget& owner) {
  auto* window = new QTextBrowser(&owner);
  window->setObjectName(kReadingName);
  window->setWindowFlag(Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Vandrel - Reading the Report"));
  window->setWindowIcon(VandrelIcon());
  window->setAccessibleName(QStringLiteral("Reading the Report"));
  window->setOpenLinks(false);
  window->setMarkdown(ReadingTheReportText());
  // Wide enough for a table of the report in the fixed-pitch font of its example.
  window->resize(720, 620);
  return window;
}

}  // namespace

QMenu& AddHelpMenu(QMenuBar& bar, QWidget& owner) {
  QMenu* menu = bar.addMenu(QStringLiteral("&Help"));
  menu->setObjectName(QStringLiteral("HelpMenu"));
  QObject::connect(menu->addAction(QStringLiteral("Reading the Report")), &QAction::triggered,
                   &owner, [&owner] { ShowReadingTheReport(owner); });
  QObject::connect(menu->addAction(QStringLiteral("About Vandrel")), &QAction::triggered, &owner,
                   [&owner] { ShowAboutVandrel(owner); });
  return *menu;
}

void ShowReadingTheReport(QWidget& owner) {
  auto* window = owner.findChild<QTextBrowser*>(kReadingName, Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = OpenReadingTheReport(owner);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void ShowAboutVandrel(QWidget& owner) {
  auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("About Vandrel"),
                              QStringLiteral("Vandrel " VANDREL_VERSION), QMessageBox::Ok, &owner);
  box->setObjectName(kAboutName);
  box->setInformativeText(
      QStringLiteral("Estimates how large a data file of the Btrieve record manager will be, for "
                     "each page size and record length.\n\nLicence: MIT"));
  box->setIconPixmap(VandrelIcon().pixmap(32, 32));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Modal to the input window, so that a second one cannot pile up on it.
  box->setWindowModality(Qt::WindowModal);
  box->show();
}

void CloseHelpWindows(QWidget& owner) {
  for (const QString& name : {kReadingName, kAboutName}) {
    for (QWidget* window : owner.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
      window->close();
    }
  }
}

}  // namespace vandrel::ui
