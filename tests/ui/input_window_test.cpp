// The input window: its layout, its lists, its tab order, the enabling of Calculate and Next as
// the user types, and Enter.

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QVariant>
#include <QtTest>
#include <functional>
#include <tuple>

#include "tests/ui/ui_test_support.h"
#include "ui/windows/caption_fit.h"
#include "ui/windows/twips_layout.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

// Drives the input window through its real widgets, found by object name, and checks its layout,
// captions, tooltips, lists, tab order and commands. Each test function builds its own InputWindow
// as a local, so no test or data row sees another's typing. Qt Test pairs a function X with X_data
// and calls X once for each row. Tests that depend on focus or on activation first wait until the
// window is active. Reports are compared with text computed from the model for the same inputs.
class InputWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void windowIsFixedWithCloseAndMinimise();
  void iconIs32By32In16Colours();
  void controlsStandAtTheirPositions_data();
  void controlsStandAtTheirPositions();
  void labelsShowTheirWholeCaption_data();
  void labelsShowTheirWholeCaption();
  void fieldsCarryTheirLabelsAsAccessibleNames_data();
  void fieldsCarryTheirLabelsAsAccessibleNames();
  void fieldsSayMeaningUnitAndRange_data();
  void fieldsSayMeaningUnitAndRange();
  void unitsStandBesideTheirFields_data();
  void unitsStandBesideTheirFields();
  void formLoadFillsTheLists();
  void keyRowsTwoToTenCannotBeFocusedOrEdited();
  void focusStartsInRecordCount();
  void tabOrder_data();
  void tabOrder();
  void commandTableFollowsTyping();
  void enterRunsCalculateOnlyWhileItIsEnabled_data();
  void enterRunsCalculateOnlyWhileItIsEnabled();
  void enterPressesTheFocusedCommand_data();
  void enterPressesTheFocusedCommand();
  void accessKeyOfADisabledCommandTypesNothing_data();
  void accessKeyOfADisabledCommandTypesNothing();
  void inputsAreTheFieldTextsAsTyped();
};

// Qt Test calls this slot by its name after each test function, and after each row of one that has
// data. The test's local InputWindow is destroyed by then, also when a failed QVERIFY returned
// early, so this call only has to deal with windows that outlive the form.
void InputWindowTest::cleanup() {
  DeleteClosedWindows();
}

void InputWindowTest::windowIsFixedWithCloseAndMinimise() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  QCOMPARE(form1.objectName(), QStringLiteral("Form1"));
  QCOMPARE(form1.windowTitle(), QStringLiteral("Vandrel"));
  // Client area 3900 x 6015 twips below the menu bar, which adds its own height to the window.
  const int bar = form1.menuBar().sizeHint().height();
  // A height of 0 would let the geometry checks below pass for a window without a usable menu bar,
  // so it is ruled out first.
  QVERIFY2(bar > 0, qPrintable(QString::number(bar)));
  QCOMPARE(form1.menuBar().geometry(), QRect(0, 0, 260, bar));
  // At 15 twips to the pixel, 3900 / 15 = 260 wide and 6015 / 15 = 401 high. The area begins where
  // the bar ends, so the bar covers none of the controls.
  QCOMPARE(form1.clientArea().geometry(), QRect(0, bar, 260, 401));
  QCOMPARE(form1.size(), QSize(260, 401 + bar));
  // Minimum, maximum and current size must be the same value: that is what fixes the window. If
  // only one bound matched, the user could still drag the border in the other direction.
  QCOMPARE(form1.minimumSize(), QSize(260, 401 + bar));
  QCOMPARE(form1.maximumSize(), QSize(260, 401 + bar));
  const Qt::WindowFlags flags = form1.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void InputWindowTest::iconIs32By32In16Colours() {
  const QImage icon(QStringLiteral(":/vandrel/vandrel.xpm"));
  QCOMPARE(icon.size(), QSize(32, 32));
  // The set keeps one entry for each distinct value among the 32 x 32 = 1024 pixels. A QRgb
  // includes alpha, so a transparent pixel counts as a colour of its own towards the 16.
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      colours.insert(icon.pixel(x, y));
    }
  }
  QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
  // The lower bound rejects a picture that loaded blank or in only two colours, which the upper
  // bound alone would accept.
  QVERIFY(colours.size() > 2);

  InputWindow form1;
  QVERIFY(!form1.windowIcon().isNull());
  // The comparison is of lists, so the order counts as well: the 32-pixel size comes first and the
  // 64-pixel one second, and a further size would fail it.
  QCOMPARE(form1.windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
}

// Positions in pixels within the client area below the menu bar: the design's twips divided by
// 15.
void InputWindowTest::controlsStandAtTheirPositions_data() {
  // The column names and types here must agree with the QFETCH lines of the test function, and
  // each row must give its values in this order. Qt checks this when the test runs, not when it is
  // compiled.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("Record_Count") << "Record_Count" << QRect(120, 8, 81, 18);
  QTest::newRow("Record_Size") << "Record_Size" << QRect(120, 32, 81, 18);
  QTest::newRow("Record_Type") << "Record_Type" << QRect(120, 56, 81, 20);
  // The ten key rows are 24 pixels apart, so Length_k stands at y = 104 + 24 * k: Length_9 is at
  // 104 + 216 = 320. Duplicate_k shares that y but is 20 high, which leaves 4 pixels before the
  // next row.
  QTest::newRow("Length_0") << "Length_0" << QRect(56, 104, 57, 18);
  QTest::newRow("Length_1") << "Length_1" << QRect(56, 128, 57, 18);
  QTest::newRow("Length_2") << "Length_2" << QRect(56, 152, 57, 18);
  QTest::newRow("Length_3") << "Length_3" << QRect(56, 176, 57, 18);
  QTest::newRow("Length_4") << "Length_4" << QRect(56, 200, 57, 18);
  QTest::newRow("Length_5") << "Length_5" << QRect(56, 224, 57, 18);
  QTest::newRow("Length_6") << "Length_6" << QRect(56, 248, 57, 18);
  QTest::newRow("Length_7") << "Length_7" << QRect(56, 272, 57, 18);
  QTest::newRow("Length_8") << "Length_8" << QRect(56, 296, 57, 18);
  QTest::newRow("Length_9") << "Length_9" << QRect(56, 320, 57, 18);
  QTest::newRow("Duplicate_0") << "Duplicate_0" << QRect(120, 104, 81, 20);
  QTest::newRow("Duplicate_1") << "Duplicate_1" << QRect(120, 128, 81, 20);
  QTest::newRow("Duplicate_2") << "Duplicate_2" << QRect(120, 152, 81, 20);
  QTest::newRow("Duplicate_3") << "Duplicate_3" << QRect(120, 176, 81, 20);
  QTest::newRow("Duplicate_4") << "Duplicate_4" << QRect(120, 200, 81, 20);
  QTest::newRow("Duplicate_5") << "Duplicate_5" << QRect(120, 224, 81, 20);
  QTest::newRow("Duplicate_6") << "Duplicate_6" << QRect(120, 248, 81, 20);
  QTest::newRow("Duplicate_7") << "Duplicate_7" << QRect(120, 272, 81, 20);
  QTest::newRow("Duplicate_8") << "Duplicate_8" << QRect(120, 296, 81, 20);
  QTest::newRow("Duplicate_9") << "Duplicate_9" << QRect(120, 320, 81, 20);
  // Both commands have the same left edge and width. Calculate ends at 352 + 17 = 369, 7 pixels
  // above Next, and Next ends at 393, inside the client area's 401.
  QTest::newRow("Calculate") << "Calculate" << QRect(40, 352, 129, 17);
  QTest::newRow("NextCalculate") << "NextCalculate" << QRect(40, 376, 129, 17);
}

void InputWindowTest::controlsStandAtTheirPositions() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  InputWindow form1;
  const QWidget* control = form1.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // geometry() is relative to the parent widget. The expected rectangles hold only if the parent
  // is the client area itself; a control placed directly in the window would be measured from
  // above the menu bar.
  QCOMPARE(control->parentWidget(), &form1.clientArea());
  QCOMPARE(control->geometry(), geometry);
}

// A label keeps its design position and height, and at least its design width; it widens only
// as far as its caption needs.
void InputWindowTest::labelsShowTheirWholeCaption_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("design");
  QTest::newRow("Label1") << "Label1"
                          << "&Max Record Count" << QRect(8, 12, 105, 17);
  QTest::newRow("Label2") << "Label2"
                          << "&Default Record Size" << QRect(8, 36, 105, 17);
  QTest::newRow("Label3") << "Label3"
                          << "Record T&ype" << QRect(8, 60, 89, 17);
  QTest::newRow("records") << "Record_Count_Unit"
                           << "records" << QRect(205, 12, 48, 17);
  QTest::newRow("bytes") << "Record_Size_Unit"
                         << "bytes" << QRect(205, 36, 48, 17);
  QTest::newRow("Label5") << "Label5"
                          << "&Length (bytes)" << QRect(32, 85, 81, 17);
  QTest::newRow("Label6") << "Label6"
                          << "D&uplicate" << QRect(128, 85, 73, 17);
  // The index captions stand 4 pixels below the top of their fields, at y = 108 + 24 * k. Each
  // uses its digit as access key; the tenth marks its 0, because 1 already belongs to the first
  // row.
  QTest::newRow("Label4_0") << "Label4_0"
                            << "Index &1" << QRect(8, 108, 41, 17);
  QTest::newRow("Label4_1") << "Label4_1"
                            << "Index &2" << QRect(8, 132, 41, 17);
  QTest::newRow("Label4_2") << "Label4_2"
                            << "Index &3" << QRect(8, 156, 41, 17);
  QTest::newRow("Label4_3") << "Label4_3"
                            << "Index &4" << QRect(8, 180, 41, 17);
  QTest::newRow("Label4_4") << "Label4_4"
                            << "Index &5" << QRect(8, 204, 41, 17);
  QTest::newRow("Label4_5") << "Label4_5"
                            << "Index &6" << QRect(8, 228, 41, 17);
  QTest::newRow("Label4_6") << "Label4_6"
                            << "Index &7" << QRect(8, 252, 41, 17);
  QTest::newRow("Label4_7") << "Label4_7"
                            << "Index &8" << QRect(8, 276, 41, 17);
  QTest::newRow("Label4_8") << "Label4_8"
                            << "Index &9" << QRect(8, 300, 41, 17);
  QTest::newRow("Label4_9") << "Label4_9"
                            << "Index 1&0" << QRect(8, 324, 49, 17);
}

void InputWindowTest::labelsShowTheirWholeCaption() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QRect, design);
  InputWindow form1;
  const QLabel* label = form1.findChild<QLabel*>(name);
  QVERIFY(label != nullptr);
  // The caption with its access key marked: "&" before the key's letter.
  QCOMPARE(label->text(), caption);
  // The caption is measured without its access key mark, since the "&" takes no room on the
  // screen. Measuring the raw text would ask for more width than the label needs.
  const QString shown = ShownCaption(caption);
  QCOMPARE(label->pos(), design.topLeft());
  QCOMPARE(label->height(), design.height());
  // The design width is a lower bound, not an exact value: fonts differ, and the label may grow to
  // the right. The position and height above are compared exactly, so growth must not move the
  // label.
  QVERIFY2(label->width() >= design.width(), qPrintable(QString::number(label->width())));
  QVERIFY2(CaptionWidth(label->font(), shown) <= label->width(),
           qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                          .arg(shown)
                          .arg(CaptionWidth(label->font(), shown))
                          .arg(label->width())));
  // Labels must not take the focus, or Tab would stop on them between the fields.
  QVERIFY(label->focusPolicy() == Qt::NoFocus);
}

void InputWindowTest::fieldsCarryTheirLabelsAsAccessibleNames_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("accessibleName");
  QTest::addColumn<QString>("label");
  QTest::newRow("Record_Count") << "Record_Count"
                                << "Max Record Count"
                                << "Label1";
  QTest::newRow("Record_Size") << "Record_Size"
                               << "Default Record Size"
                               << "Label2";
  QTest::newRow("Record_Type") << "Record_Type"
                               << "Record Type"
                               << "Label3";
  QTest::newRow("Length_0") << "Length_0"
                            << "Index 1 Length"
                            << "Label4_0";
  // Label6 heads the whole Duplicate column, but a QLabel has a single buddy, so it belongs to the
  // first row's list.
  QTest::newRow("Duplicate_0") << "Duplicate_0"
                               << "Index 1 Duplicate"
                               << "Label6";
  QTest::newRow("Length_4") << "Length_4"
                            << "Index 5 Length"
                            << "Label4_4";
  QTest::newRow("Length_9") << "Length_9"
                            << "Index 10 Length"
                            << "Label4_9";
  // The empty label name says that no label is expected to have this list as its buddy; the test
  // then checks the accessible name alone.
  QTest::newRow("Duplicate_9") << "Duplicate_9"
                               << "Index 10 Duplicate"
                               << "";
}

void InputWindowTest::fieldsCarryTheirLabelsAsAccessibleNames() {
  QFETCH(QString, field);
  QFETCH(QString, accessibleName);
  QFETCH(QString, label);
  InputWindow form1;
  QWidget* control = form1.findChild<QWidget*>(field);
  QVERIFY(control != nullptr);
  QCOMPARE(control->accessibleName(), accessibleName);
  if (!label.isEmpty()) {
    // The buddy link is what makes a label's access key work: Alt with the marked letter moves the
    // focus to the buddy. A caption with the right text but the wrong buddy would lead the user to
    // another field.
    const QLabel* buddyLabel = form1.findChild<QLabel*>(label);
    QVERIFY(buddyLabel != nullptr);
    QCOMPARE(buddyLabel->buddy(), control);
  }
}

// Every input of the window, a format's too: its tooltip says what it means, its unit and its
// range (in Classic and in a format, as the model checks them), and a screen reader names it by
// its label.
void InputWindowTest::fieldsSayMeaningUnitAndRange_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("accessibleName");
  QTest::addColumn<QStringList>("tipHolds");
  QTest::newRow("Record_Count") << "Record_Count"
                                << "Max Record Count"
                                << QStringList{"largest number of records", "in records",
                                               "Classic: up to 2,147,483,647",
                                               "0 to 9,007,199,254,740,991",
                                               "at most 4,294,967,295"};
  QTest::newRow("Record_Size") << "Record_Size"
                               << "Default Record Size"
                               << QStringList{"record length", "in bytes", "Classic: up to 32,767",
                                              "0 to 65,535"};
  QTest::newRow("Record_Type") << "Record_Type"
                               << "Record Type"
                               << QStringList{"Fixed or Variable", "4 more bytes a slot in Classic",
                                              "8 bytes in 6.x and 7.x",
                                              "10 bytes in 8.x, 9.0 and 9.5"};
  // These are fragments that the tooltip must contain somewhere, in any order, not its whole text.
  // Rewording a tooltip is free as long as the unit, the ranges and the other phrases listed here
  // survive as written.
  const QStringList keyTip{"key's length",  "in bytes", "at most 492 bytes without duplicates",
                           "488 with them", "1 to 255", "empty: no key"};
  const QStringList duplicateTip{"allows duplicates", "No", "Yes, linked duplicates",
                                 "8 more bytes", "Repeating"};
  const QStringList distinctTip{"different values", "in values", "1 to the Max Record Count",
                                "at most 4,294,967,295", "empty: as many as records"};
  // The first, a middle and the last key row stand for all ten. The object names count from 0 and
  // the captions from 1, so row 4 gives "Length_4" and "Index 5 Length".
  for (const int row : {0, 4, 9}) {
    const QString index = QString::number(row);
    const QString caption = QStringLiteral("Index %1").arg(row + 1);
    QTest::addRow("Length_%d", row) << "Length_" + index << caption + " Length" << keyTip;
    QTest::addRow("Duplicate_%d", row)
        << "Duplicate_" + index << caption + " Duplicate" << duplicateTip;
    QTest::addRow("Distinct_%d", row)
        << "Distinct_" + index << caption + " Distinct" << distinctTip;
  }
  QTest::newRow("System_Data") << "System_Data"
                               << "System Data"
                               << QStringList{"system data", "8 more bytes a record"};
  QTest::newRow("Reserved_Pointers")
      << "Reserved_Pointers"
      << "Reserved Duplicate Pointers"
      << QStringList{"reserved in every record", "8 bytes each", "0 to 510 in 6.x to 9.0",
                     "0 to 2,046 in 9.5", "empty: 0"};
  QTest::newRow("Blank_Truncation")
      << "Blank_Truncation"
      << "Blank Truncation"
      << QStringList{"Variable-length records only", "trailing blanks", "2 more bytes a record",
                     "4 with variable-tail allocation tables"};
  QTest::newRow("Vats") << "Vats"
                        << "Variable-Tail Allocation Tables"
                        << QStringList{"Variable-length records only", "add no bytes"};
  QTest::newRow("Collating_Sequences") << "Collating_Sequences"
                                       << "Alternate Collating Sequences"
                                       << QStringList{"alternate collating sequence", "in pages",
                                                      "0 to the number of keys", "empty: 0"};
  QTest::newRow("Referential_Integrity")
      << "Referential_Integrity"
      << "Referential Integrity" << QStringList{"One page", "referential integrity definitions"};
}

void InputWindowTest::fieldsSayMeaningUnitAndRange() {
  QFETCH(QString, field);
  QFETCH(QString, accessibleName);
  QFETCH(QStringList, tipHolds);
  // No format is chosen and the window is not shown, yet the rows also name a format's own inputs.
  // They must therefore exist as children of the window from the start, with tooltip and
  // accessible name already set.
  InputWindow form1;
  const QWidget* control = form1.findChild<QWidget*>(field);
  QVERIFY(control != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QCOMPARE(control->accessibleName(), accessibleName);
  // The label that names it on the screen says the same: its own, or its row's and column's.
  QStringList shownLabels;
  // The search goes from the labels to the field, because a buddy link is stored in the label and
  // a field does not know which labels point at it.
  for (const QLabel* label : form1.findChildren<QLabel*>()) {
    if (label->buddy() == control) {
      shownLabels << ShownCaption(label->text());
    }
  }
  // A button such as a check box carries its caption itself, so its own text is compared. Other
  // fields depend on a label beside them.
  const auto* box = qobject_cast<const QAbstractButton*>(control);
  if (box != nullptr) {
    QCOMPARE(ShownCaption(box->text()), accessibleName);
  } else if (!accessibleName.startsWith(QStringLiteral("Index "))) {
    // Comparing whole lists demands exactly one buddy label with exactly this text: none, or a
    // second one, fails. Fields of the key rows are left out, as their names join a row's label
    // with a column's heading, and no single label shows that.
    QCOMPARE(shownLabels, QStringList{accessibleName});
  }
  const QString tip = control->toolTip();
  for (const QString& part : tipHolds) {
    QVERIFY2(tip.contains(part), qPrintable(QStringLiteral("%1 in \"%2\"").arg(part, tip)));
  }
}

// The unit of a number stands on its line, right of its field, and shows whole in Classic and
// in a format, whose own inputs leave it room.
void InputWindowTest::unitsStandBesideTheirFields_data() {
  QTest::addColumn<QString>("format");
  QTest::newRow("Classic") << "Classic";
  QTest::newRow("9.5") << "9.5";
  QTest::newRow("6.x") << "6.x";
}

void InputWindowTest::unitsStandBesideTheirFields() {
  QFETCH(QString, format);
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  // The format is chosen after the window is shown, so the checks below see the layout as it
  // stands after a switch made by the user, including the inputs that the format adds.
  QVERIFY(ChooseFormat(form1, format));
  const QRect area = form1.clientArea().rect();
  for (const auto& [unitName, fieldName, unit] :
       {std::tuple{"Record_Count_Unit", "Record_Count", "records"},
        std::tuple{"Record_Size_Unit", "Record_Size", "bytes"}}) {
    const auto* label = form1.findChild<QLabel*>(QString::fromUtf8(unitName));
    const auto* field = form1.findChild<QWidget*>(QString::fromUtf8(fieldName));
    QVERIFY(label != nullptr && field != nullptr);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
    QCOMPARE(label->text(), QString::fromUtf8(unit));
    QVERIFY(label->isVisible());
    const QRect place = label->geometry();
    QVERIFY2(area.contains(place), qPrintable(unitName));
    // QRect::right() is the last pixel inside the rectangle. In the design, Record_Count covers x
    // from 120 to 200 and its unit starts at 205.
    QVERIFY(place.left() > field->geometry().right());
    // Being on the same line means that the two vertical spans overlap; the tops need not match.
    // In the design, the field covers y from 8 to 25 and its unit from 12 to 28.
    QVERIFY(place.top() < field->geometry().bottom() && place.bottom() > field->geometry().top());
    QVERIFY(CaptionWidth(label->font(), label->text()) <= place.width());
    // No visible input of the window covers it.
    for (const QWidget* other : form1.clientArea().findChildren<QWidget*>()) {
      // Only widgets that are visible and can take the focus count as inputs. Labels and plain
      // containers are passed over, since a container that holds the unit would overlap it by
      // nature.
      if (other == label || !other->isVisible() || other->focusPolicy() == Qt::NoFocus) {
        continue;
      }
      // findChildren also returns widgets nested in other widgets, whose own geometry is relative
      // to their parent. Mapping the top left corner to the client area puts both rectangles in
      // the same coordinates before they are compared.
      const QRect otherPlace(other->mapTo(&form1.clientArea(), QPoint(0, 0)), other->size());
      QVERIFY2(!otherPlace.intersects(place), qPrintable(other->objectName()));
    }
  }
  // The key lengths have their unit in their heading, whose text ends above the fields' right
  // edge and covers no other heading.
  const auto* heading = form1.findChild<QLabel*>(QStringLiteral("Label5"));
  const auto* length = form1.findChild<QWidget*>(QStringLiteral("Length_0"));
  const auto* duplicate = form1.findChild<QLabel*>(QStringLiteral("Label6"));
  if (heading == nullptr || length == nullptr || duplicate == nullptr) {
    QFAIL("the key lengths' heading, the first Length field or the Duplicate heading is missing");
  }
  QVERIFY(ShownCaption(heading->text()).endsWith(QStringLiteral(" (bytes)")));
  // In the design both edges fall on the same pixel: the heading's on 32 + 81 - 1 = 112 and the
  // field's on 56 + 57 - 1 = 112. The heading is aligned to the right, so its text ends above the
  // field's edge too.
  QCOMPARE(heading->geometry().right(), length->geometry().right());
  QVERIFY(heading->alignment() & Qt::AlignRight);
  QVERIFY(CaptionWidth(heading->font(), ShownCaption(heading->text())) <= heading->width());
  // The Duplicate heading starts at x = 128 in the design, so the Length heading has little room
  // to widen before it would run into it.
  QVERIFY(!heading->geometry().intersects(duplicate->geometry()));
}

void InputWindowTest::formLoadFillsTheLists() {
  InputWindow form1;
  const QComboBox* type = List(form1, QStringLiteral("Record_Type"));
  QVERIFY(type != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(!type->isEditable());
  QCOMPARE(type->count(), 2);
  QCOMPARE(type->itemText(0), QStringLiteral("Fixed"));
  QCOMPARE(type->itemText(1), QStringLiteral("Variable"));
  // The list starts on its first item, so the order of the items also decides the default. Adding
  // an item in front of "Fixed" would change what an untouched window hands to the model.
  QCOMPARE(type->currentText(), QStringLiteral("Fixed"));
  // Each item carries what it means as its data; the window hands the model that, never the
  // text.
  QCOMPARE(type->itemData(0), QVariant(static_cast<int>(vandrel::RecordType::Fixed)));
  QCOMPARE(type->itemData(1), QVariant(static_cast<int>(vandrel::RecordType::Variable)));
  // All ten rows are checked, also those the user cannot reach yet: their lists must be filled and
  // their defaults set, because Inputs() reads them as well.
  for (int k = 0; k < 10; ++k) {
    const QComboBox* duplicate = List(form1, QStringLiteral("Duplicate_%1").arg(k));
    QVERIFY(duplicate != nullptr);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
    QVERIFY(!duplicate->isEditable());
    QCOMPARE(duplicate->count(), 2);
    QCOMPARE(duplicate->itemText(0), QStringLiteral("No"));
    QCOMPARE(duplicate->itemText(1), QStringLiteral("Yes"));
    QCOMPARE(duplicate->currentText(), QStringLiteral("No"));
    QCOMPARE(duplicate->itemData(0), QVariant(static_cast<int>(vandrel::DuplicateKind::None)));
    QCOMPARE(duplicate->itemData(1), QVariant(static_cast<int>(vandrel::DuplicateKind::Linked)));
    QCOMPARE(TextBox(form1, QStringLiteral("Length_%1").arg(k))->text(), QString());
  }
  QCOMPARE(TextBox(form1, QStringLiteral("Record_Count"))->text(), QString());
  QCOMPARE(TextBox(form1, QStringLiteral("Record_Size"))->text(), QString());
  // Nothing has been typed, so the three fields that Calculate needs are empty and no report
  // exists for Next to continue.
  QVERIFY(!Command(form1, QStringLiteral("Calculate"))->isEnabled());
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  QCOMPARE(Command(form1, QStringLiteral("Calculate"))->text(), QStringLiteral("&Calculate"));
  QCOMPARE(Command(form1, QStringLiteral("NextCalculate"))->text(), QStringLiteral("&Next"));
}

// k is the index in the names and in the keys array, so k = 1 is the row captioned "Index 2". The
// loop starts there because row 0 is the one that stays open for input.
void InputWindowTest::keyRowsTwoToTenCannotBeFocusedOrEdited() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  QVERIFY(TextBox(form1, QStringLiteral("Length_0"))->isEnabled());
  QVERIFY(List(form1, QStringLiteral("Duplicate_0"))->isEnabled());
  for (int k = 1; k < 10; ++k) {
    QLineEdit* length = TextBox(form1, QStringLiteral("Length_%1").arg(k));
    QComboBox* duplicate = List(form1, QStringLiteral("Duplicate_%1").arg(k));
    QVERIFY(!length->isEnabled());
    QVERIFY(!duplicate->isEnabled());
    // The keys are sent straight to the disabled widgets, without a click or Tab first. This
    // checks that they ignore input, which goes further than the isEnabled() flag.
    QTest::keyClicks(length, QStringLiteral("25"));
    QTest::keyClick(duplicate, Qt::Key_Down);
    QCOMPARE(length->text(), QString());
    QCOMPARE(duplicate->currentText(), QStringLiteral("No"));
    // The inputs are read back through the window as well, so a value that reached the model
    // without showing in a field would also be caught.
    const vandrel::InputsRecord inputs = form1.Inputs();
    QCOMPARE(inputs.keys[k].length, std::string());
    QCOMPARE(inputs.keys[k].duplicate, vandrel::DuplicateKind::None);
  }
}

void InputWindowTest::focusStartsInRecordCount() {
  InputWindow form1;
  form1.show();
  // Being exposed is not enough here: QApplication::focusWidget() names a widget only while a
  // window of the program is active.
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  QCOMPARE(QApplication::focusWidget(), TextBox(form1, QStringLiteral("Record_Count")));
}

void InputWindowTest::tabOrder_data() {
  QTest::addColumn<bool>("filled");
  QTest::addColumn<bool>("calculated");
  QTest::addColumn<QStringList>("order");
  // Each order starts after Record_Count, where the test puts the focus, and ends with it, so the
  // round trip is checked too. Disabled controls are no tab stops: this row has 5 stops, the next
  // 6 with Calculate, and the last 7 with Next.
  QTest::newRow("at start: both commands disabled")
      << false << false
      << QStringList{"Record_Size", "Record_Type", "Length_0", "Duplicate_0", "Record_Count"};
  QTest::newRow("fields filled: Calculate enabled")
      << true << false << QStringList{"Record_Size", "Record_Type", "Length_0",
                                      "Duplicate_0", "Calculate",   "Record_Count"};
  QTest::newRow("after Calculate: both enabled")
      << true << true << QStringList{"Record_Size", "Record_Type",   "Length_0",    "Duplicate_0",
                                     "Calculate",   "NextCalculate", "Record_Count"};
}

void InputWindowTest::tabOrder() {
  QFETCH(bool, filled);
  QFETCH(bool, calculated);
  QFETCH(QStringList, order);
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  if (filled) {
    TypeInputs(form1, FirstExampleTyped());
  }
  // This step relies on the fields having been filled: a click on a disabled Calculate would do
  // nothing. A row with calculated set must therefore have filled set too.
  if (calculated) {
    QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
    QVERIFY(ShownAnswerWindow(form1) != nullptr);
    // The answer window has opened and may have become the active one. Without bringing the form
    // back, QApplication::focusWidget() could name a widget of the other window, and the Tab keys
    // would go there.
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
  }
  TextBox(form1, QStringLiteral("Record_Count"))->setFocus();
  QStringList visited;
  // One Tab is pressed for each expected stop, and the name is noted after the move. The focus is
  // asked for anew each time, since the key has to go to the widget that has it now.
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, order);
}

// The command table, driven by typing: each step and the enabled states of Calculate and Next
// after it.
void InputWindowTest::commandTableFollowsTyping() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  QLineEdit* count = TextBox(form1, QStringLiteral("Record_Count"));
  QLineEdit* size = TextBox(form1, QStringLiteral("Record_Size"));
  QLineEdit* length = TextBox(form1, QStringLiteral("Length_0"));
  QComboBox* type = List(form1, QStringLiteral("Record_Type"));
  QComboBox* duplicate = List(form1, QStringLiteral("Duplicate_0"));
  QPushButton* calculate = Command(form1, QStringLiteral("Calculate"));
  QPushButton* next = Command(form1, QStringLiteral("NextCalculate"));

  // One line of the table: the action, and the enabled states it must leave behind. The text in
  // what is printed when the step fails, as the loop has no data rows to name it.
  struct Step {
    const char* what;
    std::function<void()> act;
    bool calculateEnabled;
    bool nextEnabled;
  };
  // The steps build on each other in one window, so their order matters and one cannot be moved
  // alone. Calculate needs some text in all three fields, whether or not it is a number: a blank
  // or "x" is enough. Next also needs a report made from the present inputs, so each change after
  // Calculate turns it off until Calculate runs again.
  const Step steps[] = {
      {"nothing typed yet", [] {}, false, false},
      {"1000 typed in Record_Count", [&] { QTest::keyClicks(count, "1000"); }, false, false},
      {"100 typed in Record_Size", [&] { QTest::keyClicks(size, "100"); }, false, false},
      {"1 typed in Length_0: all three filled", [&] { QTest::keyClicks(length, "1"); }, true,
       false},
      {"0 typed in Length_0", [&] { QTest::keyClicks(length, "0"); }, true, false},
      {"Calculate clicked", [&] { QTest::mouseClick(calculate, Qt::LeftButton); }, true, true},
      // A choice in a list changes the inputs as typing does: the report cannot go on.
      {"Variable chosen in Record_Type", [&] { QTest::keyClick(type, Qt::Key_Down); }, true, false},
      {"Calculate clicked for Variable", [&] { QTest::mouseClick(calculate, Qt::LeftButton); },
       true, true},
      {"Yes chosen in Duplicate_0", [&] { QTest::keyClick(duplicate, Qt::Key_Down); }, true, false},
      {"0 typed in Record_Count: still valid", [&] { QTest::keyClicks(count, "0"); }, true, false},
      {"Calculate clicked again", [&] { QTest::mouseClick(calculate, Qt::LeftButton); }, true,
       true},
      {"Record_Size emptied by Backspace",
       [&] {
         // Record_Size holds "100" here, so it takes three presses to empty it. After two, one
         // character would remain and Calculate would stay enabled.
         for (int i = 0; i < 3; ++i) {
           QTest::keyClick(size, Qt::Key_Backspace);
         }
       },
       false, false},
      {"a blank typed in Record_Size", [&] { QTest::keyClicks(size, " "); }, true, false},
      {"Length_0 emptied",
       [&] {
         // Length_0 holds "10", typed in two earlier steps, so two presses empty it.
         QTest::keyClick(length, Qt::Key_Backspace);
         QTest::keyClick(length, Qt::Key_Backspace);
       },
       false, false},
      {"a letter typed in Length_0", [&] { QTest::keyClicks(length, "x"); }, true, false},
      {"Record_Count emptied by cutting its text",
       [&] {
         // Cutting empties the field in one go without typing in it. The commands must follow
         // changes of the text, not single keys.
         count->selectAll();
         QTest::keyClick(count, Qt::Key_X, Qt::ControlModifier);
       },
       false, false},
  };
  for (const Step& step : steps) {
    step.act();
    // Both states are checked after each step, so a step that wrongly touches the other command
    // fails at once and is reported under its own name.
    QVERIFY2(calculate->isEnabled() == step.calculateEnabled, step.what);
    QVERIFY2(next->isEnabled() == step.nextEnabled, step.what);
  }
  // Emptying a field disables the commands, but the open report stays as it was.
  QVERIFY(ShownAnswerWindow(form1) != nullptr);
  QVERIFY(AnswerText(ShownAnswerWindow(form1)).startsWith(QStringLiteral("\nBlock")));
}

void InputWindowTest::enterRunsCalculateOnlyWhileItIsEnabled_data() {
  QTest::addColumn<QString>("focus");
  // The name of a field to clear once all are filled; an empty name leaves all three filled, and
  // then Enter is expected to calculate.
  QTest::addColumn<QString>("leftEmpty");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("calculates");
  QTest::newRow("Return in Record_Count") << "Record_Count"
                                          << "" << int(Qt::Key_Return) << true;
  QTest::newRow("Return in Record_Size") << "Record_Size"
                                         << "" << int(Qt::Key_Return) << true;
  QTest::newRow("Return in Length_0") << "Length_0"
                                      << "" << int(Qt::Key_Return) << true;
  // Qt gives the keypad's Enter a key code of its own, Key_Enter, apart from Key_Return. A window
  // that handles one does not handle the other by itself, so both have rows.
  QTest::newRow("keypad Enter in Length_0") << "Length_0"
                                            << "" << int(Qt::Key_Enter) << true;
  QTest::newRow("Return in Record_Type") << "Record_Type"
                                         << "" << int(Qt::Key_Return) << true;
  QTest::newRow("Return in Duplicate_0") << "Duplicate_0"
                                         << "" << int(Qt::Key_Return) << true;
  QTest::newRow("Return in Record_Count, Length_0 empty")
      << "Record_Count"
      << "Length_0" << int(Qt::Key_Return) << false;
  QTest::newRow("Return in Length_0, Record_Size empty")
      << "Length_0"
      << "Record_Size" << int(Qt::Key_Return) << false;
  QTest::newRow("Return in Record_Type, Record_Count empty")
      << "Record_Type"
      << "Record_Count" << int(Qt::Key_Return) << false;
  QTest::newRow("keypad Enter in Duplicate_0, Length_0 empty")
      << "Duplicate_0"
      << "Length_0" << int(Qt::Key_Enter) << false;
}

void InputWindowTest::enterRunsCalculateOnlyWhileItIsEnabled() {
  QFETCH(QString, focus);
  QFETCH(QString, leftEmpty);
  QFETCH(int, key);
  QFETCH(bool, calculates);
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  TypeInputs(form1, FirstExampleTyped());
  if (!leftEmpty.isEmpty()) {
    // All fields are filled first and one is then cleared, so exactly one is missing. The clearing
    // comes from the program and not from a key, and must disable Calculate all the same.
    TextBox(form1, leftEmpty)->clear();
  }
  QWidget* target = form1.findChild<QWidget*>(focus);
  target->setFocus();
  QTest::keyClick(target, Qt::Key(key));
  // The same flag is expected twice, as a run of Calculate shows in two places: a visible answer
  // window and an enabled Next. When Enter does nothing, neither may appear.
  QCOMPARE(ShownAnswerWindow(form1) != nullptr, calculates);
  QCOMPARE(Command(form1, QStringLiteral("NextCalculate"))->isEnabled(), calculates);
}

// Tab reaches Calculate and Next; Enter (or keypad Enter) there presses the focused command.
void InputWindowTest::enterPressesTheFocusedCommand_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void InputWindowTest::enterPressesTheFocusedCommand() {
  QFETCH(int, key);
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  TypeInputs(form1, FirstExampleTyped());
  // The model's inputs are written out here to match what FirstExampleTyped() puts in the fields:
  // 1000 records of 100 bytes and a key of 10. If the typed example changes, these have to change
  // with it, or the reports will differ.
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";

  // Duplicate_0 is the last stop before the commands, so a single Tab has to land on Calculate.
  List(form1, QStringLiteral("Duplicate_0"))->setFocus();
  QTest::keyClick(form1.focusWidget(), Qt::Key_Tab);
  QCOMPARE(form1.focusWidget()->objectName(), QStringLiteral("Calculate"));
  QTest::keyClick(form1.focusWidget(), Qt::Key(key));
  // The second argument is how many times Next has been pressed: 0 right after Calculate, and 2 at
  // the end of this test.
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), ModelReport(inputs, 0));

  form1.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  // The form keeps Calculate as its focus widget while the answer window is in front, so Tab
  // continues from there. Next is a stop only because Calculate has just enabled it.
  QTest::keyClick(form1.focusWidget(), Qt::Key_Tab);
  QCOMPARE(form1.focusWidget()->objectName(), QStringLiteral("NextCalculate"));
  // Next appends to the open report, twice; Calculate would start it again from one table.
  QTest::keyClick(form1.focusWidget(), Qt::Key(key));
  // The second press goes to whatever has the focus after the first. It appends another table only
  // if Next is still enabled and focused; had the focus fallen back to Calculate, the final
  // comparison would fail.
  QTest::keyClick(form1.focusWidget(), Qt::Key(key));
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), ModelReport(inputs, 2));
}

// Alt with the access key of a disabled command (Alt+C, Alt+N) leaves the focused field as it
// was; with the command enabled it presses the command. A plain letter is still typed.
void InputWindowTest::accessKeyOfADisabledCommandTypesNothing_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("leftEmpty");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  // The text expected in the focused field after the key. Where that field is also the cleared one
  // it is empty; otherwise it is the example's own text, such as "10" in Length_0.
  QTest::addColumn<QString>("textAfter");
  QTest::addColumn<bool>("calculates");
  const int alt = int(Qt::AltModifier);
  const int none = int(Qt::NoModifier);
  QTest::newRow("Alt+C in an empty Record_Count")
      << ""
      << "Record_Count"
      << "Record_Count" << int(Qt::Key_C) << alt << "" << false;
  QTest::newRow("Alt+C in Length_0, Record_Size empty")
      << ""
      << "Length_0"
      << "Record_Size" << int(Qt::Key_C) << alt << "10" << false;
  QTest::newRow("Alt+N in Record_Size, Next disabled")
      << ""
      << "Record_Size"
      << "" << int(Qt::Key_N) << alt << "100" << false;
  QTest::newRow("Alt+N in Length_0, Next and Calculate disabled")
      << ""
      << "Length_0"
      << "Record_Count" << int(Qt::Key_N) << alt << "10" << false;
  QTest::newRow("Alt+C in Reserved_Pointers of 9.5, Length_0 empty")
      << "9.5"
      << "Reserved_Pointers"
      << "Length_0" << int(Qt::Key_C) << alt << "" << false;
  QTest::newRow("Alt+C in Record_Count, Calculate enabled")
      << ""
      << "Record_Count"
      << "" << int(Qt::Key_C) << alt << "1000" << true;
  // The counterpart without Alt: the letter must arrive as text, so "1000" becomes "1000c". It
  // shows that the window holds back only the access key, not the letter itself.
  QTest::newRow("c in Record_Count, Calculate disabled")
      << ""
      << "Record_Count"
      << "Length_0" << int(Qt::Key_C) << none << "1000c" << false;
}

void InputWindowTest::accessKeyOfADisabledCommandTypesNothing() {
  QFETCH(QString, format);
  QFETCH(QString, focus);
  QFETCH(QString, leftEmpty);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, textAfter);
  QFETCH(bool, calculates);
  InputWindow form1;
  // The format is chosen before the fields are filled, so that Reserved_Pointers can take the
  // focus later on. An empty format leaves the window as it starts.
  if (format == QStringLiteral("9.5")) {
    form1.ChooseFormat(vandrel::FileFormat::Format95);
  }
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  TypeInputs(form1, FirstExampleTyped());
  if (!leftEmpty.isEmpty()) {
    TextBox(form1, leftEmpty)->clear();
  }
  QLineEdit* target = TextBox(form1, focus);
  QVERIFY(target != nullptr);
  target->setFocus();
  // A hidden or disabled field would not take the focus, and an unchanged text would then prove
  // nothing about the access key.
  QVERIFY(target->hasFocus());
  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(target->text(), textAfter);
  if (calculates) {
    // A command pressed by its access key shows its press briefly before it acts.
    QTRY_VERIFY(ShownAnswerWindow(form1) != nullptr);
  } else {
    QVERIFY(ShownAnswerWindow(form1) == nullptr);
  }
}

// The window hands the model the field texts exactly as they stand.
void InputWindowTest::inputsAreTheFieldTextsAsTyped() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  // None of the three is a plain whole number: one has blanks, one a decimal point, one a "&H"
  // prefix. Any trimming, conversion or filtering in the window would change at least one of them.
  TypeInputs(form1, {QStringLiteral(" 1 000"), QStringLiteral("100.5"), QStringLiteral("&H1F")});
  // Down moves each list from its first item to its second, so the inputs read below should carry
  // Variable and Linked, the meanings stored with those items.
  QTest::keyClick(List(form1, QStringLiteral("Record_Type")), Qt::Key_Down);
  QTest::keyClick(List(form1, QStringLiteral("Duplicate_0")), Qt::Key_Down);
  const vandrel::InputsRecord inputs = form1.Inputs();
  QCOMPARE(inputs.recordCount, std::string(" 1 000"));
  QCOMPARE(inputs.recordSize, std::string("100.5"));
  QCOMPARE(inputs.recordType, vandrel::RecordType::Variable);
  QCOMPARE(inputs.keys[0].length, std::string("&H1F"));
  QCOMPARE(inputs.keys[0].duplicate, vandrel::DuplicateKind::Linked);
}

// Supplies main(), which creates the QApplication that widgets need and runs the slots. The
// include after it brings in moc's output for the Q_OBJECT class, which is needed here because the
// class is defined in a .cpp file and not in a header.
QTEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
