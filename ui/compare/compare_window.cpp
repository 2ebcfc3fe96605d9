/*
 * Shows a comparison of file formats as a table in a window of its own, and lets the user choose,
 * copy, save or print its rows. The ComparisonTable model holds the comparison, and the view, the
 * clipboard text, the saved file and the printout are all made from it. ShowComparison therefore
 * fills the model first and only then sets the head text, the spans and the column widths. A
 * double click and the Return key both end in Row_Choose, which emits FormatChosen for the owner
 * to act on.
 */
#include "ui/compare/compare_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ui/compare/comparison_table.h"
#include "ui/menus/report_file.h"
#include "ui/windows/answer_font.h"
#include "ui/windows/vandrel_icon.h"
#include "ui/windows/warning_box.h"
#include "writers/comparison_writer.h"

namespace vandrel::ui {
namespace {

// The room a cell's text leaves on either side.
constexpr int kCellPadding = 8;

}  // namespace

CompareWindow::CompareWindow(QWidget& owner)
    : QWidget(&owner, Qt::Window),
      menuBar_(new QMenuBar(this)),
      inputs_(new QLabel(this)),
      view_(new QTableView(this)),
      rows_(new ComparisonTable(this)) {
  setObjectName(QStringLiteral("CompareWindow"));
  setWindowTitle(QStringLiteral("Vandrel - Formats"));
  setWindowIcon(VandrelIcon());
  // Closing the window deletes it, so it has to be created with new, and a plain pointer to it
  // dangles after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  CreateMenus();

  inputs_->setObjectName(QStringLiteral("ComparedInputs"));
  inputs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  inputs_->setContentsMargins(kCellPadding, kCellPadding / 2, kCellPadding, 0);
  view_->setObjectName(QStringLiteral("Formats"));
  view_->setAccessibleName(windowTitle());
  view_->setModel(rows_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->setTextElideMode(Qt::ElideRight);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // The filter sees a key before the view does, which lets Return choose a row.
  view_->installEventFilter(this);
  connect(view_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { Row_Choose(index.row()); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(inputs_);
  layout->addWidget(view_, 1);
  // An empty comparison gives the window its spans, widths and size before the first real one
  // arrives. It comes after the layout is filled, because adjustSize takes the size from the
  // layout.
  ShowComparison(Comparison{});
  view_->setFocus();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::CreateMenus() {
  menuBar_->setObjectName(QStringLiteral("CompareMenuBar"));
  menuBar_->setNativeMenuBar(false);
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  QAction* save =
      file->addAction(QStringLiteral("&Save Formats As…"), this, &CompareWindow::SaveFormatsAs);
  save->setObjectName(QStringLiteral("SaveFormatsAs"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* print = file->addAction(QStringLiteral("&Print…"), this, &CompareWindow::PrintFormats);
  print->setObjectName(QStringLiteral("PrintFormats"));
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("&Close"), this, &QWidget::close);
  close->setObjectName(QStringLiteral("CloseFormats"));
  // Escape has to be bound here, since a plain QWidget does not close on it as a QDialog does.
  close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
  QMenu* edit = menuBar_->addMenu(QStringLiteral("&Edit"));
  QAction* copy = edit->addAction(QStringLiteral("&Copy Rows"), this, &CompareWindow::CopyRows);
  copy->setObjectName(QStringLiteral("CopyRows"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // The shortcuts work wherever the focus is in the window, the table included.
  addActions({save, print, close, copy});
}

void CompareWindow::ShowComparison(Comparison comparison) {
  rows_->Show(std::move(comparison));
  // The last head line names the columns, which the table's own heading shows.
  QStringList head = rows_->HeadLines();
  // removeLast must not be called on an empty list.
  if (!head.isEmpty()) {
    head.removeLast();
  }
  inputs_->setText(head.join(QLatin1Char('\n')));
  SpanReasons();
  FitToTable();
}

// Lets a reason run from the file size column through the last one. The old spans are cleared
// first, since other rows may have reasons in the new comparison and a leftover span would hide
// their figures.
void CompareWindow::SpanReasons() {
  view_->clearSpans();
  const int span = ComparisonTable::kColumnCount - ComparisonTable::FileSizeColumn;
  for (int row = 0; row < ComparisonTable::kRowCount; ++row) {
    if (rows_->HasReason(row)) {
      view_->setSpan(row, ComparisonTable::FileSizeColumn, 1, span);
    }
  }
}

// Makes each column as wide as its heading or its widest cell, whichever is wider, plus the
// padding on both sides: a widest text of 100 pixels gives a column of 116. The window is then
// resized to suit.
void CompareWindow::FitToTable() {
  // A reason, which may be long, takes the width the figures leave it; its tool tip has it all.
  const QFontMetrics plain(view_->font());
  QFont boldFont = view_->font();
  boldFont.setBold(true);
  const QFontMetrics bold(boldFont);
  for (int column = 0; column < ComparisonTable::kColumnCount; ++column) {
    const QString heading = rows_->headerData(column, Qt::Horizontal).toString();
    int width = plain.horizontalAdvance(heading);
    for (int row = 0; row < ComparisonTable::kRowCount; ++row) {
      if (rows_->HasReason(row) && column >= ComparisonTable::FileSizeColumn) {
        continue;
      }
      const QModelIndex index = rows_->index(row, column);
      // A cell for which the model gives any font at all is measured as bold, so a model font that
      // is wider than bold would need its own metrics here.
      const QFontMetrics& metrics = rows_->data(index, Qt::FontRole).isValid() ? bold : plain;
      width = std::max(width, metrics.horizontalAdvance(index.data().toString()));
    }
    view_->setColumnWidth(column, width + 2 * kCellPadding);
  }
  adjustSize();
}

// The heading line and the selected rows, each ended by a newline, or an empty string when no row
// is selected.
QString CompareWindow::ChosenRowsText() const {
  QList<int> chosen;
  for (const QModelIndex& index : view_->selectionModel()->selectedRows()) {
    chosen.append(index.row());
  }
  if (chosen.isEmpty()) {
    return {};
  }
  // selectedRows follows the selection, not the table, so the rows are sorted to come out from top
  // to bottom.
  std::sort(chosen.begin(), chosen.end());
  const QStringList head = rows_->HeadLines();
  QString text = head.isEmpty() ? QString() : head.constLast() + QLatin1Char('\n');
  for (int row : chosen) {
    text += rows_->RowLine(row) + QLatin1Char('\n');
  }
  return text;
}

void CompareWindow::CopyRows() {
  const QString text = ChosenRowsText();
  // With no row selected, the clipboard keeps what it had.
  if (!text.isEmpty()) {
    QGuiApplication::clipboard()->setText(text);
  }
}

// Returning true ends the handling of Return and Enter here, so the view never gets them; other
// events go on as usual. The cast to QKeyEvent relies on the type check before it.
bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Row_Choose(view_->currentIndex().row());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A row for which the model has no format emits nothing.
void CompareWindow::Row_Choose(int row) {
  if (const std::optional<FileFormat> format = rows_->FormatOfRow(row)) {
    emit FormatChosen(*format);
  }
}

// The result of SaveFormatsTo is dropped because it has already shown its own warning on failure.
void CompareWindow::SaveFormatsAs() {
  OpenSaveDialog(*this, QStringLiteral("Save Formats As"), QStringLiteral("SaveFormatsDialog"),
                 QStringLiteral("formats.txt"),
                 [this](const QString& path) { static_cast<void>(SaveFormatsTo(path)); });
}

// The path decides the form: JSON where ReportKindOf says so, and the plain text in UTF-8 for any
// other kind. False means that the write failed and the user has been told.
bool CompareWindow::SaveFormatsTo(const QString& path) {
  // The writer of vandrel-report --compare makes both, so that the two cannot differ.
  const QByteArray bytes =
      ReportKindOf(path) == ReportKind::Json
          ? QByteArray::fromStdString(report::ComparisonJson(rows_->comparison()))
          : rows_->text().toUtf8();
  const Result<qint64, QString> written = WriteWholeFile(path, bytes);
  if (!written.ok()) {
    ShowWarning(*this, written.error(), QStringLiteral("FileMessage"), Qt::WindowModal);
    return false;
  }
  return true;
}

// The printer is made on first use and kept, so later prints start from the settings chosen
// before. It also has to be a member because open returns at once, and the dialog and the accepted
// handler use the printer after this method has ended.
void CompareWindow::PrintFormats() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>();
    printer_->setDocName(QStringLiteral("Vandrel formats"));
    // Without a printer the dialog offers a PDF file: one in the current folder, to start with.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      printer_->setOutputFileName(QDir::current().absoluteFilePath(QStringLiteral("formats.pdf")));
    }
  }
  auto* dialog = new QPrintDialog(printer_.get(), this);
  dialog->setObjectName(QStringLiteral("PrintDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this] { PrintFormatsOn(*printer_); });
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
}

void CompareWindow::PrintFormatsOn(QPrinter& printer) const {
  // The text as it is saved, in the report's font of fixed pitch, so that its columns line up.
  QTextDocument document;
  document.setDefaultFont(AnswerFontFrom(QFont(QStringLiteral("Courier"))));
  document.setPlainText(rows_->text());
  document.print(&printer);
}

}  // namespace vandrel::ui
