// The Help menu: "Reading the Report", the help for the window's user, opened by F1 from every
// window and closed by Ctrl+W or Escape, whose links lead to its own headings; and "About
// Vandrel", with the version, the LICENSE's copyright line, the licence and Qt's own About box.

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
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "model/arithmetic/format_estimate.h"
#include "model/arithmetic/most_records.h"
#include "model/inputs/format_inputs.h"
#include "model/messages/quoting.h"
#include "tests/ui/ui_test_support.h"
#include "ui/menus/reading_window.h"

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

// A heading as a link names it, worked out here on its own: small letters, a hyphen for each
// blank, no apostrophe.
QString AnchorOf(const QString& heading) {
  QString anchor = heading.toLower();
  anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
  anchor.remove(QLatin1Char('\''));
  return anchor;
}

// The help's "## " headings, in order.
QStringList Headings(const QString& help) {
  QStringList headings;
  for (const QString& line : help.split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("## "))) {
      headings << line.mid(3);
    }
  }
  return headings;
}

// The targets of the help's links, "[text](#target)", in order.
QStringList LinkTargets(const QString& text) {
  QStringList targets;
  const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
  for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
    targets << match.captured(1);
  }
  return targets;
}

QString GroupedText(int64_t value) {
  return QString::fromStdString(vandrel::Grouped(value));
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
  void contentsListIsTheHeadings();
  void everyReferenceLeadsToAHeading();
  void headingAnchors_data();
  void headingAnchors();
  void helpIsForTheWindowsUser();
  void helpStatesTheModelsLimits();
  void helpShowsTheReportAndTheFormats();
  void linkShowsItsHeading_data();
  void linkShowsItsHeading();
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

// The list at the top names every section, in order, each by a link to its heading.
void HelpMenuTest::contentsListIsTheHeadings() {
  const QString help = HelpText();
  const qsizetype contents = help.indexOf(QStringLiteral("\nContents:\n"));
  const qsizetype firstHeading = help.indexOf(QStringLiteral("\n## "));
  QVERIFY(contents > 0 && firstHeading > contents);
  QStringList titles;
  QStringList targets;
  const QRegularExpression entry(QStringLiteral("^- \\[([^\\]]+)\\]\\(#([^)]+)\\)$"));
  for (const QString& line : help.mid(contents, firstHeading - contents).split('\n')) {
    const QRegularExpressionMatch match = entry.match(line);
    if (match.hasMatch()) {
      titles << match.captured(1);
      targets << match.captured(2);
    } else {
      QVERIFY2(!line.startsWith(QStringLiteral("- ")), qPrintable(line));
    }
  }
  const QStringList headings = Headings(help);
  QCOMPARE(titles, headings);
  QStringList anchors;
  for (const QString& heading : headings) {
    anchors << AnchorOf(heading);
  }
  QCOMPARE(targets, anchors);
  // The sections a user of the window looks for.
  for (const char* section : {"The fields", "The Format menu", "A format's own inputs",
                              "Reading the report", "Beyond a format's limits", "The chart",
                              "The Formats window", "The File menu", "The command line"}) {
    QVERIFY2(headings.contains(QString::fromUtf8(section)), section);
  }
}

// Every link of the help, in the contents and in the text, leads to a heading that is there,
// and the text refers to no section but by a link.
void HelpMenuTest::everyReferenceLeadsToAHeading() {
  const QString help = HelpText();
  QStringList anchors;
  for (const QString& heading : Headings(help)) {
    anchors << AnchorOf(heading);
  }
  const QStringList targets = LinkTargets(help);
  // The contents list, and the references of the text besides.
  QVERIFY2(targets.size() > anchors.size() + 5, qPrintable(QString::number(targets.size())));
  for (const QString& target : targets) {
    QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
    QVERIFY2(anchors.contains(target.mid(1)), qPrintable(target));
  }
  // "see" is always followed by a link, never by a quoted name of a section.
  const QRegularExpression see(QStringLiteral("\\bsee\\s+(\\S+)"));
  for (const QRegularExpressionMatch& match : see.globalMatch(help)) {
    QVERIFY2(match.captured(1).startsWith(QLatin1Char('[')) ||
                 match.captured(1) == QStringLiteral("vandrel-report(1)."),
             qPrintable(match.captured(0)));
  }
}

void HelpMenuTest::headingAnchors_data() {
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("anchor");
  QTest::newRow("words") << "The File menu"
                         << "the-file-menu";
  QTest::newRow("apostrophe") << "A format's own inputs"
                              << "a-formats-own-inputs";
  QTest::newRow("digits and signs") << "Files of 9.5: (limits)"
                                    << "files-of-95-limits";
  QTest::newRow("hyphen") << "Variable-length records"
                          << "variable-length-records";
}

void HelpMenuTest::headingAnchors() {
  QFETCH(QString, heading);
  QFETCH(QString, anchor);
  QCOMPARE(HeadingAnchor(heading), anchor);
}

// The help speaks of the windows: the command line has one line, which names its manual page.
void HelpMenuTest::helpIsForTheWindowsUser() {
  const QString help = HelpText();
  for (const char* line : {"```sh", "exit status", "jq ", "standard output", "standard error"}) {
    QVERIFY2(!help.contains(QString::fromUtf8(line), Qt::CaseInsensitive), line);
  }
  // No option of the command line: "--count", "--file-format".
  const QRegularExpression option(QStringLiteral("(^|[\\s(`])--[a-z]"));
  QVERIFY2(!option.match(help).hasMatch(), qPrintable(option.match(help).captured(0)));
  QCOMPARE(help.count(QStringLiteral("vandrel-report")), 1);
  QVERIFY(help.contains(QStringLiteral("see vandrel-report(1).")));
  // It describes the fields a format adds, which the window has.
  for (const char* field :
       {"**Max Record Count** (records)", "**Default Record Size** (bytes)", "**Record Type**",
        "**Index 1 to Index 10, Length (bytes)**", "**Index 1 to Index 10, Duplicate**",
        "**Distinct** (values)", "**System Data**", "**Reserved Duplicate Pointers**",
        "**Blank Truncation**", "**Variable-Tail Allocation Tables**",
        "**Alternate Collating Sequences** (pages)", "**Referential Integrity**"}) {
    QVERIFY2(help.contains(QString::fromUtf8(field)), field);
  }
}

// The ranges the help gives are the ones the model checks.
void HelpMenuTest::helpStatesTheModelsLimits() {
  const QString help = HelpText();
  const QStringList limits{
      GroupedText(std::numeric_limits<int32_t>::max()),
      GroupedText(std::numeric_limits<int16_t>::max()),
      GroupedText(vandrel::kMostFormatRecords),
      GroupedText(vandrel::kMostFormatRecordSize),
      QStringLiteral("1 to %1").arg(vandrel::kLongestFormatKey),
      QStringLiteral("0 to %1 in 6.x")
          .arg(vandrel::MostReservedDuplicatePointers(vandrel::FileFormat::Format6x)),
      QStringLiteral("to %1 in 9.5")
          .arg(GroupedText(vandrel::MostReservedDuplicatePointers(vandrel::FileFormat::Format95))),
      QStringLiteral("at most %1")
          .arg(GroupedText(vandrel::FactsOf(vandrel::FileFormat::Format95).mostRecordCount)),
  };
  for (const QString& limit : limits) {
    QVERIFY2(help.contains(limit), qPrintable(limit));
  }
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
  QVERIFY(shown.startsWith(QStringLiteral("Vandrel help")));
  QVERIFY(!shown.contains(QStringLiteral("**")));
  // The example tables keep their columns, and the explanations their words without the marks.
  const QStringList expected{
      " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3",
      "\"Block\" heads the column of page sizes",
      "Answer       100   0        107   7        107   7        107   7        107   7 ",
      "The Format menu",
      "File format 9.5: 1,000 records of 100 bytes, fixed length; key 10",
      "  1024       * 159744    10       * 159744     9       * 159744     8",
      "Most    1,824,671,184",
      "\"!\" marks a cell whose file is larger than the format's largest file",
      "\"-\" in both fields of the Answer line",
      "The \"Most\" line",
      "View > Compare Formats (Ctrl+Shift+F",
      "Save Report As... (Ctrl+Shift+E)",
      "Add to Plan... (Ctrl+D)",
      "What the estimate leaves out",
  };
  for (const QString& text : expected) {
    QVERIFY2(shown.contains(text), qPrintable(text));
  }
  // The table of page sizes of each format is a table of the window's text.
  QVERIFY(shown.contains(QStringLiteral("1024, 2048, 4096, 8192, 16384")));
  // Its links are links of the window, one for each link of the text.
  int links = 0;
  for (QTextBlock block = window->document()->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextCharFormat format = part.fragment().charFormat();
      if (format.isAnchor()) {
        QVERIFY2(format.anchorHref().startsWith(QLatin1Char('#')), qPrintable(format.anchorHref()));
        ++links;
      }
    }
  }
  QCOMPARE(links, LinkTargets(HelpText()).size());
}

// A link shows its heading: the window scrolls to it and its cursor stands there.
void HelpMenuTest::linkShowsItsHeading_data() {
  QTest::addColumn<QString>("link");
  QTest::addColumn<QString>("heading");
  QTest::newRow("the last section") << "#the-command-line"
                                    << "The command line";
  QTest::newRow("a middle section") << "#the-chart"
                                    << "The chart";
  QTest::newRow("the first section") << "#the-input-window"
                                     << "The input window";
}

void HelpMenuTest::linkShowsItsHeading() {
  QFETCH(QString, link);
  QFETCH(QString, heading);
  Press(form1_.get(), Qt::Key_F1);
  QTextBrowser* window = ReadingWindow(*form1_);
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  // From the far end of the text, so that every link has to move it.
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QScrollBar& bar = *window->verticalScrollBar();
  const int end = bar.maximum();
  QVERIFY(end > 0);
  bar.setValue(link == QStringLiteral("#the-command-line") ? 0 : end);
  const int before = bar.value();
  emit window->anchorClicked(QUrl(link));
  QCOMPARE(window->textCursor().block().text(), heading);
  QVERIFY(window->textCursor().block().blockFormat().headingLevel() == 2);
  QVERIFY(bar.value() != before);
  // The heading stands in the view.
  const QRect cursor = window->cursorRect();
  QVERIFY2(window->viewport()->rect().contains(cursor),
           qPrintable(QStringLiteral("cursor at %1").arg(cursor.top())));
  // A link to no heading leaves the view where it is.
  const int shown = bar.value();
  emit window->anchorClicked(QUrl(QStringLiteral("#no-such-section")));
  QCOMPARE(bar.value(), shown);
  QCOMPARE(window->textCursor().block().text(), heading);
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
