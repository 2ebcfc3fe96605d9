#pragma once

// Form2, the answer window: the report of the size model in one read-only text box of fixed
// pitch that fills the window, table after table.

#include <QDate>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/size_model.h"
#include "ui/menus/report_file.h"
#include "ui/print/report_pages.h"

class QLabel;
class QPlainTextEdit;
class QPrinter;

namespace vandrel::ui {

class WindowCoupling;

// The first table of a report, built before any window is touched: the report after it, and
// its text.
struct FirstTable {
  vandrel::Report report;
  std::string text;
};

class AnswerWindow : public QWidget {
  Q_OBJECT

 public:
  // Created closed to the user: the coupling opens it hidden or shows it, and runs Form_Load.
  explicit AnswerWindow(WindowCoupling& coupling);
  Q_DISABLE_COPY_MOVE(AnswerWindow)

  // The window being opened: empties the report, captures the key rows of the input window and
  // writes the first table. On failure the report stays empty.
  Status Form_Load() noexcept;
  // The same with the first table built already, by BuildFirstTable.
  void Form_Load(FirstTable first) noexcept;
  // Next: the record lengths move on by five and one more table is appended, of the inputs of
  // the report's Calculate (Next is disabled on any change of the form). On failure the report
  // keeps exactly the tables it had.
  Status ShowNext() noexcept;

  // The first table of a report of these inputs, or why there is none, found without a window.
  static Result<FirstTable> BuildFirstTable(const InputsRecord& fields);

  // The report as it stands, to be saved.
  ReportSource Report() const;
  // The report as it is printed on `date`: its lines, where its tables begin, its inputs.
  PrintedReport Printed(QDate date) const;
  // Prints the report's pages, dated today, in the report's font: the pages printed, or why
  // there are none.
  Result<int32_t, QString> Print(QPrinter& printer) const;
  // The caption names the report's format, and says so when another one is chosen now.
  void ShowChosenFormat(FileFormat chosen);
  // The place and size the user gave the shown window, in the screen's coordinates, where they
  // differ from those it opened with; none while it is minimised or maximised.
  std::optional<QRect> UserGeometry() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The room for the report in the first view at the design size.
  QSizeF TableRoom() const;
  // The design size in Classic; in a format, the size that shows its first table whole.
  QSize OpeningSize() const;
  // The frame the place of the window is found with: the frame of `framed`.
  static QMargins PlacingFrame(const QWidget& framed);
  // Next to the input window, at the opening size or as much of it as fits there with `frame`.
  QRect FirstPlace(QMargins frame) const;
  // Where the user last had an answer window in this run, else at the first place.
  void PlaceOnScreen();
  // The first place again, once the window system has framed the window.
  void PlaceInFrame();
  void Form_Resize();
  // The text box, and the line of a classic limit under it when there is one.
  void LayOut();
  void Form_Unload();
  // Puts the text of tables at the end of the report.
  void AppendTables(const std::string& text);
  // Under the text box: the first limit of the classic estimate that the latest table meets;
  // hidden when it meets none, in a format and before a table.
  void ShowClassicLimit();

  WindowCoupling& coupling_;
  QPlainTextEdit* Answer_;
  QLabel* ClassicLimit_;
  // The report shown, once Form_Load has read the input window.
  std::optional<vandrel::Report> report_;
  // The line of the report where each of its tables begins.
  std::vector<int32_t> tableStarts_;
  bool closed_ = false;
  bool shownOnce_ = false;
  // The client rectangle the window opened with.
  std::optional<QRect> placed_;
  // The frame its first place was found with, until the window system has framed it.
  std::optional<QMargins> placedFrame_;
};

}  // namespace vandrel::ui
