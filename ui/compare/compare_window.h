#pragma once

// The window of the formats side by side, "Vandrel - Formats": for the input window's inputs,
// a row for each file format with the best page size of the Default Record Size and its
// figures, the smallest file of the rows marked. Save writes the comparison as text or, for a
// name ending in ".json", as JSON, as vandrel-report --compare writes them; Print prints its
// text; Ctrl+C copies the chosen rows. Enter or a double click on a format's row chooses that
// format in the input window.

#include <QString>
#include <QWidget>
#include <memory>

#include "model/file_format.h"
#include "model/report/format_comparison.h"

class QLabel;
class QMenuBar;
class QPrinter;
class QTableView;

namespace vandrel::ui {

class ComparisonTable;

class CompareWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over owner; deleted when closed.
  explicit CompareWindow(QWidget& owner);
  ~CompareWindow() override;
  Q_DISABLE_COPY_MOVE(CompareWindow)

  // Shows the rows of another comparison.
  void ShowComparison(Comparison comparison);

  const ComparisonTable& rows() const { return *rows_; }
  QTableView& view() const { return *view_; }
  // The chosen rows as text: the heading of the columns, then each row's line of the text.
  QString ChosenRowsText() const;

  // What the dialogs lead to, for the file name or the printer the user chose; false when the
  // file could not be written, which a message tells the user.
  bool SaveFormatsTo(const QString& path);
  void PrintFormatsOn(QPrinter& printer) const;

 signals:
  // The user chose a format's row with Enter or a double click.
  void FormatChosen(vandrel::FileFormat format);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void SaveFormatsAs();
  void PrintFormats();
  void CopyRows();
  void Row_Choose(int row);

 private:
  void CreateMenus();
  // The rows that give a reason span it over the columns of the figures.
  void SpanReasons();
  // The columns as wide as their texts, and the window as large as the table.
  void FitToTable();

  QMenuBar* menuBar_;
  QLabel* inputs_;
  QTableView* view_;
  ComparisonTable* rows_;
  // The printer the print dialog sets up, kept for the next Print.
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace vandrel::ui
