#include "ui/windows/answer_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model/report/classic_warnings.h"

#include "ui/menus/format_menu.h"
#include "ui/menus/view_menu.h"
#include "ui/print/report_printer.h"
#include "ui/windows/answer_font.h"
#include "ui/windows/answer_place.h"
#include "ui/windows/input_window.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/vandrel_icon.h"
#include "ui/windows/window_coupling.h"

namespace vandrel::ui {
namespace {

// Client area 10200 x 2895 twips at 15 twips to the pixel.
constexpr QSize kOpeningSize(680, 193);

}  // namespace

AnswerWindow::AnswerWindow(WindowCoupling& coupling)
    : coupling_(coupling), Answer_(new QPlainTextEdit(this)), ClassicLimit_(new QLabel(this)) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Vandrel - Answer"));
  setWindowIcon(VandrelIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kOpeningSize);

  Answer_->setObjectName(QStringLiteral("Answer"));
  Answer_->setAccessibleName(windowTitle());
  Answer_->setReadOnly(true);
  Answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Answer_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Answer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Answer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The report only grows; an undo history would keep a second copy of it.
  Answer_->document()->setUndoRedoEnabled(false);
  Answer_->setGeometry(0, 0, width(), height());
  Answer_->setFocus();
  ClassicLimit_->setObjectName(QStringLiteral("ClassicLimit"));
  ClassicLimit_->setAccessibleName(QStringLiteral("Classic estimate's limit"));
  ClassicLimit_->setWordWrap(true);
  ClassicLimit_->setTextFormat(Qt::PlainText);
  ClassicLimit_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ClassicLimit_->setContentsMargins(4, 2, 4, 2);
  ClassicLimit_->hide();
  // Next, Save Report As..., Print... and Quit reach the report from here as well.
  addActions(coupling.Form1().ReportActions());
  AddChartShortcut(*this, coupling_.Form1());
}

Status AnswerWindow::Form_Load() noexcept {
  Result<FirstTable> first = BuildFirstTable(coupling_.Form1().Inputs());
  if (!first.ok()) {
    report_.emplace(ReadInputs(coupling_.Form1().Inputs()));
    Answer_->clear();
    tableStarts_.clear();
    ShowClassicLimit();
    ShowChosenFormat(coupling_.Form1().ChosenFormat());
    return first.error();
  }
  Form_Load(std::move(first).value());
  return {};
}

void AnswerWindow::Form_Load(FirstTable first) noexcept {
  report_.emplace(std::move(first.report));
  Answer_->clear();
  tableStarts_.clear();
  AppendTables(first.text);
  ShowClassicLimit();
  ShowChosenFormat(coupling_.Form1().ChosenFormat());
  ChartTakesTable(coupling_.Form1(), *report_);
}

Status AnswerWindow::ShowNext() noexcept {
  if (!report_) {
    report_.emplace(ReadInputs(coupling_.Form1().Inputs()));
  }
  std::string text;
  // The text box keeps LF line ends.
  TextSink sink(text, LineEnd::Lf);
  Status built = report_->AddTable(sink);
  if (built.ok()) {
    AppendTables(text);
    ShowClassicLimit();
    ChartTakesTable(coupling_.Form1(), *report_);
  }
  return built;
}

Result<FirstTable> AnswerWindow::BuildFirstTable(const InputsRecord& fields) {
  FirstTable first{vandrel::Report(ReadInputs(fields)), {}};
  TextSink sink(first.text, LineEnd::Lf);
  const Status built = first.report.AddTable(sink);
  if (!built.ok()) {
    return built.error();
  }
  return first;
}

ReportSource AnswerWindow::Report() const {
  if (!report_) {
    return {};
  }
  return {report_->inputs(), report_->tables(), Answer_->toPlainText()};
}

PrintedReport AnswerWindow::Printed(QDate date) const {
  PrintedReport printed{.lines = {}, .tableStarts = tableStarts_, .inputs = {}, .date = date};
  printed.lines = Answer_->toPlainText().split(QLatin1Char('\n'));
  // The line end of the last line opens no line of its own.
  if (!printed.lines.isEmpty() && printed.lines.back().isEmpty()) {
    printed.lines.removeLast();
  }
  if (report_ && report_->estimate() && report_->tables() > 0) {
    printed.inputs = report_->estimate()->inputs();
  }
  return printed;
}

Result<int32_t, QString> AnswerWindow::Print(QPrinter& printer) const {
  return PrintReportPages(Printed(QDate::currentDate()), Answer_->font(), printer);
}

void AnswerWindow::ShowChosenFormat(FileFormat chosen) {
  const FileFormat format = report_ ? report_->format() : FileFormat::Classic;
  QString caption = QStringLiteral("Vandrel - Answer");
  if (RulesOf(format).namesFormat) {
    caption += QStringLiteral(" - ") + FormatCaption(format);
  }
  // Until the next Calculate, the report stays of the format it was made in.
  if (chosen != format) {
    caption += QStringLiteral(" (not the chosen format)");
  }
  setWindowTitle(caption);
}

void AnswerWindow::showEvent(QShowEvent* event) {
  // The font is settled when the report is first seen: the hidden window opened at start-up
  // never is, and finding a fixed-pitch face costs more than the rest of the start.
  if (!shownOnce_) {
    shownOnce_ = true;
    Answer_->setFont(AnswerFont(TableRoom()));
    PlaceOnScreen();
    if (QWindow* handle = windowHandle()) {
      handle->installEventFilter(this);
    }
  }
  QWidget::showEvent(event);
}

QSizeF AnswerWindow::TableRoom() const {
  // What Answer's frame and scroll bars take of the design size, and the margin before the
  // first column, are not for the report.
  const QSize chrome = Answer_->size() - Answer_->maximumViewportSize();
  const qreal margin = Answer_->document()->documentMargin();
  return QSizeF(kOpeningSize - chrome) - QSizeF(margin, 0);
}

QSize AnswerWindow::OpeningSize() const {
  if (!report_ || !RulesOf(report_->format()).namesFormat) {
    return kOpeningSize;
  }
  // A format's table is wider and longer than the design size shows: the window takes the
  // first table's lines, as many as it has and as long as the longest, with the margins of the
  // text box and what its frame and scroll bars take.
  const QTextDocument& document = *Answer_->document();
  int columns = 0;
  for (QTextBlock line = document.begin(); line.isValid(); line = line.next()) {
    columns = std::max(columns, line.length() - 1);
  }
  // The empty line after the last line end counts too: the view holds it below the table, and
  // so needs no scrolling at all.
  const int lines = document.blockCount();
  const QFontMetricsF metrics(Answer_->font());
  const qreal margins = 2 * document.documentMargin();
  const QSize chrome = Answer_->size() - Answer_->maximumViewportSize();
  const QSize table(
      static_cast<int>(std::ceil(margins + columns * metrics.horizontalAdvance(QLatin1Char('0')))),
      static_cast<int>(std::ceil(margins + lines * LineHeight(Answer_->font())) + 1));
  return (table + chrome).expandedTo(kOpeningSize);
}

QMargins AnswerWindow::PlacingFrame(const QWidget& framed) {
  // At a scale factor the frame's pixels on the screen are rounded to the windows' larger ones,
  // up or down: one more on each side keeps the framed window within its room either way.
  QMargins frame = FrameMargins(framed);
  if (framed.devicePixelRatioF() > 1) {
    frame += QMargins(1, 1, 1, 1);
  }
  return frame;
}

QRect AnswerWindow::FirstPlace(QMargins frame) const {
  const InputWindow& form1 = coupling_.Form1();
  return AnswerClientRect({.input = form1.frameGeometry(),
                           .commands = form1.CommandsArea(),
                           .opening = OpeningSize(),
                           .frame = frame,
                           .available = AvailableArea(form1)});
}

void AnswerWindow::PlaceOnScreen() {
  const std::optional<QRect> kept = coupling_.KeptAnswerGeometry();
  if (kept) {
    setGeometry(*kept);
  } else {
    // The input window is framed already; this one is placed with its frame until the window
    // system has framed it too.
    placedFrame_ = PlacingFrame(coupling_.Form1());
    setGeometry(FirstPlace(*placedFrame_));
  }
  placed_ = geometry();
}

bool AnswerWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window system has framed the window by the time it shows it.
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    PlaceInFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void AnswerWindow::PlaceInFrame() {
  // A window system frames a window that can be resized with more than the input window (a
  // grip at the bottom), known once it is shown: the first place is found again with that
  // frame, unless the window has left it already.
  if (!placedFrame_ || !placed_ || geometry() != *placed_ ||
      FormStateOf(windowState()) != FormState::Normal || FrameMargins(*this).isNull()) {
    return;
  }
  const QMargins frame = PlacingFrame(*this);
  const bool same = frame == *placedFrame_;
  placedFrame_.reset();
  if (!same) {
    setGeometry(FirstPlace(frame));
    placed_ = geometry();
  }
}

std::optional<QRect> AnswerWindow::UserGeometry() const {
  if (!placed_) {
    return std::nullopt;
  }
  // Qt learns no normal geometry of a window that the window manager maximised: only a normal
  // window tells where the user had it.
  if (FormStateOf(windowState()) != FormState::Normal || geometry() == *placed_) {
    return std::nullopt;
  }
  return geometry();
}

void AnswerWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void AnswerWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A closed window waits for its deletion apart from the others: it takes no part any more.
  if (!closed_ && WindowCoupling::IsFormStateChange(*event)) {
    Form_Resize();
  }
}

void AnswerWindow::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void AnswerWindow::LayOut() {
  const int limitHeight = ClassicLimit_->isHidden() ? 0 : ClassicLimit_->heightForWidth(width());
  Answer_->setGeometry(0, 0, width(), height() - limitHeight);
  ClassicLimit_->setGeometry(0, height() - limitHeight, width(), limitHeight);
}

void AnswerWindow::Form_Resize() {
  LayOut();
  // A closed window waits for its deletion apart from the others: it takes no part any more.
  if (!closed_) {
    coupling_.AnswerForm_Resize();
  }
}

void AnswerWindow::Form_Unload() {
  if (closed_) {
    return;
  }
  closed_ = true;
  coupling_.AnswerWindowClosed(*this);
  ChartLosesReport(coupling_.Form1());
  coupling_.Form1().DisableNextCalculate();
}

void AnswerWindow::ShowClassicLimit() {
  std::vector<std::string> limits;
  if (report_ && report_->tables() > 0) {
    limits = ClassicWarnings(report_->inputs(), report_->latestTable());
  }
  const bool shown = !limits.empty();
  ClassicLimit_->setText(shown ? QString::fromStdString(limits.front()) : QString());
  if (shown != !ClassicLimit_->isHidden()) {
    ClassicLimit_->setVisible(shown);
  }
  LayOut();
}

void AnswerWindow::AppendTables(const std::string& tables) {
  const QString text = QString::fromStdString(tables);
  // Inserted at the end, so that a table costs the same however long the report has grown.
  QTextDocument& document = *Answer_->document();
  const int blockLine = document.blockCount();  // the new table's "Block" line
  // The table's own first line, its blank one, is the last (empty) line of the text so far.
  tableStarts_.push_back(static_cast<int32_t>(blockLine - 1));
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  end.insertText(text);
  // The new table comes into view; the user's own cursor and selection stay where they were.
  Answer_->verticalScrollBar()->setValue(blockLine);
}

}  // namespace vandrel::ui
