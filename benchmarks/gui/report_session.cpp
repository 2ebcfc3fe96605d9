#include "benchmarks/gui/report_session.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>

namespace vandrel::bench {
namespace {

template <typename T>
T& Control(const QObject& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) {
    std::fprintf(stderr, "no control %s in the window\n", name);
    std::exit(EXIT_FAILURE);
  }
  return *control;
}

}  // namespace

ReportSession::ReportSession(const QString& recordCount, const QString& recordSize,
                             const QString& keyLength) {
  input_.show();
  Settle();
  Control<QLineEdit>(input_, "Record_Count").setText(recordCount);
  Control<QLineEdit>(input_, "Record_Size").setText(recordSize);
  Control<QLineEdit>(input_, "Length_0").setText(keyLength);
}

void ReportSession::Calculate() {
  Control<QPushButton>(input_, "Calculate").click();
  Settle();
}

void ReportSession::Next() {
  Control<QPushButton>(input_, "NextCalculate").click();
  Settle();
}

void ReportSession::Settle() {
  // Deferred layout and paint requests are posted events: send them all before returning.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

int64_t ReportSession::ReportCharacters() {
  // The answer window is the shown top-level window named Form2; the hidden one that start-up
  // opens holds no report anyone sees.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("Form2") && window->isVisible()) {
      const auto& text = Control<QPlainTextEdit>(*window, "Answer");
      // characterCount() counts the final paragraph separator as well.
      return text.document()->characterCount() - 1;
    }
  }
  return 0;
}

}  // namespace vandrel::bench
