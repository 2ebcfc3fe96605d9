#pragma once

// What the widget tests share: the controls found by name, as a user or a test driver from
// outside finds them, typing into them, and the model's own report for the same inputs.

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "model/size_model.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"

namespace vandrel::ui::test_support {

inline QLineEdit* TextBox(QWidget& window, const QString& name) {
  return window.findChild<QLineEdit*>(name);
}

inline QComboBox* List(QWidget& window, const QString& name) {
  return window.findChild<QComboBox*>(name);
}

inline QPushButton* Command(QWidget& window, const QString& name) {
  return window.findChild<QPushButton*>(name);
}

inline QPlainTextEdit* AnswerBox(QWidget* answerWindow) {
  return answerWindow == nullptr
             ? nullptr
             : answerWindow->findChild<QPlainTextEdit*>(QStringLiteral("Answer"));
}

// The text of Answer as the user sees it, or a note that there is none.
inline QString AnswerText(QWidget* answerWindow) {
  const QPlainTextEdit* box = AnswerBox(answerWindow);
  return box == nullptr ? QStringLiteral("<no answer window>") : box->toPlainText();
}

// The answer window that the user sees, or nullptr.
inline AnswerWindow* ShownAnswerWindow(InputWindow& form1) {
  AnswerWindow* form2 = form1.coupling().Form2();
  return form2 != nullptr && form2->isVisible() ? form2 : nullptr;
}

// Replaces a text box's text by typing, as a user would after selecting all of it.
inline void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// What a test types into the input window: its first three fields.
struct TypedInputs {
  QString count;   // Record_Count
  QString size;    // Record_Size
  QString length;  // Length_0, the first key
};

// 1000 records of 100 bytes with one key of 10 bytes, the example most tests type.
inline TypedInputs FirstExampleTyped() {
  return {QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("10")};
}

inline void TypeInputs(InputWindow& form1, const TypedInputs& inputs) {
  Retype(TextBox(form1, QStringLiteral("Record_Count")), inputs.count);
  Retype(TextBox(form1, QStringLiteral("Record_Size")), inputs.size);
  Retype(TextBox(form1, QStringLiteral("Length_0")), inputs.length);
}

// The steps before most checks of a report: shows the input window, waits until it is exposed,
// types the inputs, presses Calculate and waits until the answer window is exposed. Returns
// that window, or nullptr when a step failed: the input window was never exposed, Calculate
// showed no answer window, or it was never exposed.
[[nodiscard]] inline AnswerWindow* ShowAndCalculate(InputWindow& form1, const TypedInputs& inputs) {
  form1.show();
  if (!QTest::qWaitForWindowExposed(&form1)) {
    return nullptr;
  }
  TypeInputs(form1, inputs);
  QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
  AnswerWindow* form2 = ShownAnswerWindow(form1);
  return form2 != nullptr && QTest::qWaitForWindowExposed(form2) ? form2 : nullptr;
}

// Report text of the model with the line ends a text box keeps: LF for the model's CR LF.
inline QString WithLineFeeds(const std::string& report) {
  QString text = QString::fromStdString(report);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// The model's report for a Calculate with `inputs` followed by `nexts` uses of Next.
inline QString ModelReport(const InputsRecord& inputs, int nexts) {
  std::string report;
  TextSink sink(report, LineEnd::CrLf);
  const ReportOutcome outcome = WriteReport(ReadInputs(inputs), nexts, sink);
  if (!outcome.failure.ok()) {
    return outcome.tables == 0 ? QStringLiteral("<model refused the first table>")
                               : QStringLiteral("<model refused a table>");
  }
  return WithLineFeeds(report);
}

// The model's message for the first table it refuses, after a Calculate with `inputs` and up to
// `nexts` uses of Next; empty when it refuses none.
inline QString ModelMessage(const InputsRecord& inputs, int nexts) {
  std::string report;
  TextSink sink(report, LineEnd::CrLf);
  const ReportOutcome outcome = WriteReport(ReadInputs(inputs), nexts, sink);
  return outcome.failure.ok() ? QString() : QString::fromStdString(outcome.failure.error().message);
}

inline QLineEdit* Length(InputWindow& form1, int k) {
  return TextBox(form1, QStringLiteral("Length_%1").arg(k));
}

inline QComboBox* Duplicate(InputWindow& form1, int k) {
  return List(form1, QStringLiteral("Duplicate_%1").arg(k));
}

// Chooses an item of a list with the keyboard, as a user does: Home, then Down.
inline void ChooseItem(QComboBox* list, const QString& text) {
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < list->count() && list->currentText() != text; ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
}

// The bytes of a file, or "<no file>" when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// Writes the bytes into a file, new or over an old one; false when that fails.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A menu's title or an item's text as it is shown, without the mark of its keyboard letter.
inline QString Shown(const QString& text) {
  QString shown = text;
  shown.remove(QLatin1Char('&'));
  return shown;
}

inline QMenu* Menu(InputWindow& form1, const QString& title) {
  for (QAction* entry : form1.menuBar().actions()) {
    if (entry->menu() != nullptr && Shown(entry->text()) == title) {
      return entry->menu();
    }
  }
  return nullptr;
}

inline QStringList ItemTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* item : menu->actions()) {
    texts << Shown(item->text());
  }
  return texts;
}

inline QAction* Item(InputWindow& form1, const QString& menuTitle, const QString& text) {
  QMenu* menu = Menu(form1, menuTitle);
  if (menu == nullptr) {
    return nullptr;
  }
  for (QAction* item : menu->actions()) {
    if (Shown(item->text()) == text) {
      return item;
    }
  }
  return nullptr;
}

// Chooses an item of the Format menu, as a click on it does.
inline bool ChooseFormat(InputWindow& form1, const QString& text) {
  QAction* item = Item(form1, QStringLiteral("Format"), text);
  if (item == nullptr) {
    return false;
  }
  item->trigger();
  return true;
}

// Windows closed by the program are deleted when control returns to the event loop.
inline void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vandrel::ui::test_support
