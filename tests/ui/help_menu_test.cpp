// The Help menu: "Reading the Report", the README's explanation of the report and of the file
// formats, opened by F1 from every window and closed by Ctrl+W or Escape; and "About Vandrel",
// with the version, the LICENSE's copyright line, the licence and Qt's own About box.

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "tests/ui/ui_test_support.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

QMenu* HelpMenu(InputWindow& form1) {
  return form1.findChild<QMenu*>(QStringLiteral("HelpMenu"));
}

QAction* HelpItem(InputWindow& form1, const QString& name) {
  return form1.findChild<QAction*>(name);
}

QTextBrowser* ReadingWindow(InputWindow& form1) {
  return form1.findChild<QTextBrowser*>(QStringLiteral("ReadingTheReport"));
}

QDialog* AboutBox(InputWindow& form1) {
  return form1.findChild<QDialog*>(QStringLiteral("AboutVandrel"));
}

QString LabelText(QWidget* box, const QString& name) {
  const auto* label = box == nullptr ? nullptr : box->findChild<QLabel*>(name);
  return label == nullptr ? QStringLiteral("<no label %1>").arg(name) : label->text();
}

QString SourceFile(const QString& path) {
  QFile file(QStringLiteral(VANDREL_SOURCE_DIR "/") + path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A section of the README from its "## " heading up to the next, without the blank lines that
// end it.
QString ReadmeSection(const QString& readme, const QString& heading) {
  const qsizetype start = readme.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
  if (start < 0) {
    return QStringLiteral("<no section %1>").arg(heading);
  }
  const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
  return readme.mid(start + 1, end < 0 ? -1 : end - start - 1).trimmed();
}

// Presses keys in a window as a user does, and lets the program answer.
void Press(QWidget* window, QKeyCombination keys) {
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
}

}  // namespace

class HelpMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void itemsHaveMnemonicsAndF1();
  void helpTextIsTheReadmesSections();
  void helpShowsTheReportAndTheFormats();
  void f1ReachesTheOneHelpWindow_data();
  void f1ReachesTheOneHelpWindow();
  void keysCloseTheHelpWindow_data();
  void keysCloseTheHelpWindow();
  void helpOpensWideEnoughForTheFormatTable();
  void aboutShowsVersionCopyrightAndLicence();
  void aboutQtShowsQtsBoxAndKeepsAbout();
  void closingTheInputWindowClosesTheHelpWindows();
  void manualPageNamesEveryMenuItem();

 private:
  std::unique_ptr<InputWindow> form1_;
};

void HelpMenuTest::init() {
  form1_ = std::make_unique<InputWindow>();
  form1_->show();
  QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void HelpMenuTest::cleanup() {
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

void HelpMenuTest::itemsHaveMnemonicsAndF1() {
  QMenu* menu = HelpMenu(*form1_);
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->title(), QStringLiteral("&Help"));
  QStringList texts;
  QSet<QChar> letters;
  for (const QAction* item : menu->actions()) {
    texts << item->text();
    const QRegularExpressionMatch mnemonic =
        QRegularExpression(QStringLiteral("&([^&])")).match(item->text());
    QVERIFY2(mnemonic.hasMatch(), qPrintable(item->text()));
    letters.insert(mnemonic.captured(1).at(0).toUpper());
  }
  QCOMPARE(texts, (QStringList{"&Reading the Report", "&About Vandrel"}));
  QCOMPARE(letters.size(), texts.size());
  const QAction* reading = HelpItem(*form1_, QStringLiteral("ReadingTheReportItem"));
  QVERIFY(reading != nullptr);
  QCOMPARE(reading->shortcut(), QKeySequence(Qt::Key_F1));
  QCOMPARE(reading->shortcutContext(), Qt::ApplicationShortcut);
}

// The program's copy is the README's two sections, whole and in order: one text for both.
void HelpMenuTest::helpTextIsTheReadmesSections() {
  const QString readme = SourceFile(QStringLiteral("README.md"));
  QVERIFY(!readme.isEmpty());
  QFile copyFile(QStringLiteral(":/vandrel/help/reading_the_report.md"));
  QVERIFY(copyFile.open(QIODevice::ReadOnly));
  const QString copy = QString::fromUtf8(copyFile.readAll());
  const QString reading = ReadmeSection(readme, QStringLiteral("Reading the report"));
  const QString formats = ReadmeSection(readme, QStringLiteral("File formats"));
  QVERIFY(reading.contains(QStringLiteral("The \"Answer\" line")));
  QVERIFY(formats.contains(QStringLiteral("**\"Most\"**")));
  QCOMPARE(copy, reading + QStringLiteral("\n\n") + formats + QLatin1Char('\n'));
  // The example is given as inputs in words: no command line comes before its table.
  const QString opening = reading.left(reading.indexOf(QStringLiteral("```text")));
  QVERIFY2(!opening.contains(QStringLiteral("```sh")), qPrintable(opening));
  QVERIFY2(opening.contains(QStringLiteral("Max Record Count 1000")), qPrintable(opening));
}

void HelpMenuTest::helpShowsTheReportAndTheFormats() {
  HelpItem(*form1_, QStringLiteral("ReadingTheReportItem"))->trigger();
  QTextBrowser* window = ReadingWindow(*form1_);
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(window->isWindow());
  QVERIFY(window->isReadOnly());
  QCOMPARE(window->windowTitle(), QStringLiteral("Vandrel - Reading the Report"));
  const QString shown = window->toPlainText();
  QVERIFY(shown.startsWith(QStringLiteral("Reading the report")));
  QVERIFY(!shown.contains(QStringLiteral("**")));
  // The example tables keep their columns, and the explanations their words without the marks.
  const QStringList expected{
      " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3",
      "\"Block\" heads the column of page sizes",
      "File formats",
      "File format 9.5: 1,000 records of 100 bytes, fixed length; key 10",
      "  1024       * 159744    10       * 159744     9       * 159744     8",
      "Most    1,824,671,184",
      "\"!\" marks a cell whose file is larger than the format's largest file",
      "proposes nothing: \"-\" in both its fields",
      "Linked against repeating duplicates",
      "What it leaves out",
  };
  for (const QString& text : expected) {
    QVERIFY2(shown.contains(text), qPrintable(text));
  }
  // The table of page sizes of each format is a table of the window's text.
  QVERIFY(shown.contains(QStringLiteral("1024, 2048, 4096, 8192, 16384")));
}

// F1 pressed in each window of the program shows the one help window: opened by the first F1,
// brought forward by the next.
void HelpMenuTest::f1ReachesTheOneHelpWindow_data() {
  QTest::addColumn<QString>("from");
  QTest::newRow("the input window") << "input";
  QTest::newRow("the answer window") << "answer";
  QTest::newRow("the help window itself") << "help";
}

void HelpMenuTest::f1ReachesTheOneHelpWindow() {
  QFETCH(QString, from);
  AnswerWindow* form2 = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  Press(form1_.get(), Qt::Key_F1);
  QTextBrowser* first = ReadingWindow(*form1_);
  QVERIFY(first != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(first));

  QWidget* window = from == "input"    ? static_cast<QWidget*>(form1_.get())
                    : from == "answer" ? static_cast<QWidget*>(form2)
                                       : static_cast<QWidget*>(first);
  Press(window, Qt::Key_F1);
  QTRY_COMPARE(QApplication::activeWindow(), first);
  QCOMPARE(form1_->findChildren<QTextBrowser*>(QStringLiteral("ReadingTheReport")).size(), 1);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(first->isVisible());
  // The answer window keeps its report.
  QCOMPARE(ShownAnswerWindow(*form1_), form2);
}

void HelpMenuTest::keysCloseTheHelpWindow_data() {
  QTest::addColumn<QKeyCombination>("keys");
  QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
  QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
}

void HelpMenuTest::keysCloseTheHelpWindow() {
  QFETCH(QKeyCombination, keys);
  Press(form1_.get(), Qt::Key_F1);
  QPointer<QTextBrowser> window = ReadingWindow(*form1_);
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // A key pressed in its text, as where the user reads, closes it as well as in the window.
  window->viewport()->setFocus();
  Press(window, keys);
  QTRY_VERIFY(window.isNull());
  QVERIFY(form1_->isVisible());
  // F1 opens it again.
  Press(form1_.get(), Qt::Key_F1);
  QVERIFY(ReadingWindow(*form1_) != nullptr);
}

// On a screen with room, the help opens wide enough that the widest table of a format shows
// whole, without a horizontal scroll bar.
void HelpMenuTest::helpOpensWideEnoughForTheFormatTable() {
  Press(form1_.get(), Qt::Key_F1);
  QTextBrowser* window = ReadingWindow(*form1_);
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(window->width() < 1280 - 4);
  QCOMPARE(window->height(), 620);
  QVERIFY2(window->horizontalScrollBar()->maximum() == 0,
           qPrintable(QStringLiteral("%1 x %2, scrolls %3")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(window->horizontalScrollBar()->maximum())));
}

void HelpMenuTest::aboutShowsVersionCopyrightAndLicence() {
  HelpItem(*form1_, QStringLiteral("AboutVandrelItem"))->trigger();
  QDialog* box = AboutBox(*form1_);
  QVERIFY(box != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(box));
  QCOMPARE(box->windowTitle(), QStringLiteral("About Vandrel"));
  QCOMPARE(box->windowModality(), Qt::WindowModal);
  QCOMPARE(LabelText(box, QStringLiteral("AboutVersion")),
           QStringLiteral("Vandrel " VANDREL_VERSION));
  QCOMPARE(LabelText(box, QStringLiteral("AboutPurpose")),
           QStringLiteral("Estimates how large a data file of the Btrieve record manager will be, "
                          "for each page size and record length."));
  // The copyright line is the LICENSE's, as the LICENSE says it now.
  const QStringList licence = SourceFile(QStringLiteral("LICENSE")).split(QLatin1Char('\n'));
  QCOMPARE(licence.value(0), QStringLiteral("MIT License"));
  const QStringList copyright = licence.filter(QRegularExpression(QStringLiteral("^Copyright ")));
  QCOMPARE(copyright.size(), 1);
  QCOMPARE(LabelText(box, QStringLiteral("AboutCopyright")), copyright.first());
  QCOMPARE(LabelText(box, QStringLiteral("AboutCopyright")),
           QStringLiteral("Copyright (c) 2026 The Vandrel developers"));
  QCOMPARE(LabelText(box, QStringLiteral("AboutLicence")), QStringLiteral("Licence: MIT"));
  // At a scale factor of 1 the icon is the 32 x 32 picture, pixel for pixel.
  const auto* icon = box->findChild<QLabel*>(QStringLiteral("AboutIcon"));
  QVERIFY(icon != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QCOMPARE(icon->pixmap().devicePixelRatio(), 1.0);
  QCOMPARE(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
           QImage(QStringLiteral(":/vandrel/vandrel.xpm")).convertToFormat(QImage::Format_ARGB32));
  // Every text shows whole in the box.
  for (const QLabel* label : box->findChildren<QLabel*>()) {
    QVERIFY2(label->isVisible() && box->rect().contains(label->geometry()),
             qPrintable(label->objectName()));
  }
  // Its default button closes it, and nothing else has changed.
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_VERIFY(AboutBox(*form1_) == nullptr);
  QVERIFY(form1_->isVisible());
}

void HelpMenuTest::aboutQtShowsQtsBoxAndKeepsAbout() {
  HelpItem(*form1_, QStringLiteral("AboutVandrelItem"))->trigger();
  QDialog* box = AboutBox(*form1_);
  QVERIFY(box != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(box));
  auto* aboutQt = box->findChild<QPushButton*>(QStringLiteral("AboutQt"));
  QVERIFY(aboutQt != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QCOMPARE(aboutQt->text(), QStringLiteral("About &Qt"));
  // Qt's box is modal and waits for its user: it is read, then closed, once it is up.
  QString shownTitle;
  QString shownText;
  QTimer::singleShot(0, this, [&] {
    auto* qtBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (qtBox != nullptr) {
      shownTitle = qtBox->windowTitle();
      shownText = qtBox->text();
      qtBox->close();
    }
  });
  QTest::mouseClick(aboutQt, Qt::LeftButton);
  QCOMPARE(shownTitle, QStringLiteral("About Qt"));
  QVERIFY2(shownText.contains(QStringLiteral("Qt version")), qPrintable(shownText));
  // The About box stays open for its own button.
  QCOMPARE(AboutBox(*form1_), box);
  QVERIFY(box->isVisible());
  QTest::keyClick(box, Qt::Key_Escape);
  QTRY_VERIFY(AboutBox(*form1_) == nullptr);
}

void HelpMenuTest::closingTheInputWindowClosesTheHelpWindows() {
  HelpItem(*form1_, QStringLiteral("ReadingTheReportItem"))->trigger();
  HelpItem(*form1_, QStringLiteral("AboutVandrelItem"))->trigger();
  QTextBrowser* reading = ReadingWindow(*form1_);
  QDialog* about = AboutBox(*form1_);
  QVERIFY(reading != nullptr && reading->isVisible());
  QVERIFY(about != nullptr && about->isVisible());
  form1_->close();
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(!reading->isVisible());
  QVERIFY(!about->isVisible());
}

// vandrel(1) keeps up with the menus: it names every menu, every item and every item's shortcut
// of the input window's menu bar.
void HelpMenuTest::manualPageNamesEveryMenuItem() {
  QString page = SourceFile(QStringLiteral("packaging/vandrel.1"));
  QVERIFY(!page.isEmpty());
  // The page as it reads: groff's thin spaces, dashes and line breaks out of the way.
  page.replace(QStringLiteral("\\|"), QString());
  page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  page.replace(QRegularExpression(QStringLiteral("\\s*\\n\\.[A-Z]+ ")), QStringLiteral(" "));
  const auto shown = [](QString text) {
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x2026), QStringLiteral("..."));
  };
  int items = 0;
  for (const QAction* entry : form1_->menuBar().actions()) {
    QVERIFY(entry->menu() != nullptr);
    QVERIFY2(page.contains(shown(entry->text())), qPrintable(entry->text()));
    for (const QAction* item : entry->menu()->actions()) {
      if (item->isSeparator()) {
        continue;
      }
      ++items;
      QVERIFY2(page.contains(shown(item->text())), qPrintable(item->text()));
      const QString keys = item->shortcut().toString(QKeySequence::PortableText);
      QVERIFY2(page.contains(keys), qPrintable(item->text() + QStringLiteral(": ") + keys));
    }
  }
  QVERIFY(items >= 8);  // the six formats and the two items of Help at the least
}

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
