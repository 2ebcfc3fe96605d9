/*
 * Builds the File menu and carries its save, print and preview commands from the click to the
 * result. Each command opens a window-modal dialog and returns at once; the work runs later, from
 * the dialog's signal, and looks the answer window up again instead of keeping a pointer to it.
 * Printing and the preview set up one shared printer. An error from building, writing or printing
 * the report ends in a message box over the input window.
 */
#include "ui/menus/file_menu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/menus/report_file.h"
#include "ui/plan/plan_menu.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"
#include "ui/windows/warning_box.h"

namespace vandrel::ui {
namespace {

void ShowFileProblem(QWidget& over, const QString& message) {
  ShowWarning(over, message, QStringLiteral("FileMessage"), Qt::WindowModal);
}

}  // namespace

// The input window is the parent and so deletes this object. Its plan menu and window coupling are
// used here, so both must exist before this constructor runs.
FileMenu::FileMenu(QMenuBar& bar, InputWindow& owner)
    : QObject(&owner), owner_(owner), menu_(bar.addMenu(QStringLiteral("&File"))) {
  menu_->setObjectName(QStringLiteral("FileMenu"));
  // The plan first: the program's document.
  owner.planMenu().AddFileItems(*menu_);
  menu_->addSeparator();
  save_ = menu_->addAction(QStringLiteral("&Save Report As…"), this, &FileMenu::SaveReportAs);
  save_->setObjectName(QStringLiteral("SaveReportAction"));
  // Not Ctrl+E, which a text field takes as "to the end of the line" on Linux desktops.
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  print_ = menu_->addAction(QStringLiteral("&Print…"), this, &FileMenu::PrintReport);
  print_->setObjectName(QStringLiteral("PrintAction"));
  print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Has no shortcut, which is why it is not among the actions added to the input window below.
  preview_ = menu_->addAction(QStringLiteral("Print Pre&view…"), this, &FileMenu::PreviewReport);
  preview_->setObjectName(QStringLiteral("PrintPreviewAction"));
  menu_->addSeparator();
  quit_ = menu_->addAction(QStringLiteral("&Quit"), &owner, &QWidget::close);
  quit_->setObjectName(QStringLiteral("QuitAction"));
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The shortcuts work from the input window as from the menu.
  owner.addActions({save_, print_, quit_});
  // The signal tells only of later changes, and new actions start enabled, so the call after it
  // sets the first state.
  connect(&owner.coupling(), &WindowCoupling::AnswerWindowChanged, this, &FileMenu::UpdateActions);
  UpdateActions();
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the whole type
// to delete it.
FileMenu::~FileMenu() = default;

void FileMenu::UpdateActions() {
  const bool shown = owner_.coupling().ShownForm2() != nullptr;
  save_->setEnabled(shown);
  print_->setEnabled(shown);
  preview_->setEnabled(shown);
}

void FileMenu::SaveReportAs() {
  OpenSaveDialog(owner_, QStringLiteral("Save Report As"), QStringLiteral("SaveReportDialog"),
                 QStringLiteral("report.txt"),
                 [this](const QString& path) { static_cast<void>(SaveReportTo(path)); });
}

// Stops at the first step that fails. The bytes are complete before the file is touched, so a
// report that cannot be built leaves an existing file as it was. The path alone decides the kind:
// "a.JSON" gives JSON, "a.csv" gives text.
bool FileMenu::SaveReportTo(const QString& path) {
  const AnswerWindow* answer = owner_.coupling().ShownForm2();
  // The menu item is disabled in this state, but the method is public and also runs some time
  // after the dialog was opened.
  if (answer == nullptr) {
    ShowFileProblem(owner_, NoReportToSave());
    return false;
  }
  const Result<QByteArray, QString> bytes = ReportBytes(answer->Report(), ReportKindOf(path));
  if (!bytes.ok()) {
    ShowFileProblem(owner_, bytes.error());
    return false;
  }
  const Result<qint64, QString> written = WriteWholeFile(path, bytes.value());
  if (!written.ok()) {
    ShowFileProblem(owner_, written.error());
    return false;
  }
  return true;
}

QPrinter& FileMenu::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>();
    printer_->setDocName(QStringLiteral("Vandrel report"));
    // Margins of 15 mm to start with, more than most printers need; the dialogs change them.
    printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Without a printer the dialog offers a PDF file: one in the current folder, to start with.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      // The current folder is read once, when the printer is made; a later change of folder does
      // not move this path.
      printer_->setOutputFileName(QDir::current().absoluteFilePath(QStringLiteral("report.pdf")));
    }
  }
  return *printer_;
}

void FileMenu::PrintReport() {
  if (owner_.coupling().ShownForm2() == nullptr) {
    return;
  }
  auto* dialog = new QPrintDialog(&Printer(), &owner_);
  dialog->setObjectName(QStringLiteral("PrintDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Printer() was called for the dialog above, so printer_ is set by the time this handler runs.
  connect(dialog, &QDialog::accepted, this,
          [this] { static_cast<void>(PrintReportOn(*printer_)); });
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
}

void FileMenu::PreviewReport() {
  if (owner_.coupling().ShownForm2() == nullptr) {
    return;
  }
  // The preview draws the pages as Print does, on the same printer.
  auto* dialog = new QPrintPreviewDialog(&Printer(), &owner_);
  dialog->setObjectName(QStringLiteral("PrintPreviewDialog"));
  dialog->setWindowTitle(QStringLiteral("Print Preview"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Emitted whenever the preview needs its pages, again after a change of page setup for instance,
  // so one dialog can draw the report several times.
  connect(dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { static_cast<void>(PrintReportOn(*printer)); });
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
}

bool FileMenu::PrintReportOn(QPrinter& printer) {
  AnswerWindow* answer = owner_.coupling().ShownForm2();
  if (answer == nullptr) {
    return false;
  }
  const Result<int32_t, QString> printed = answer->Print(printer);
  if (!printed.ok()) {
    ShowFileProblem(owner_, printed.error());
    return false;
  }
  return true;
}

}  // namespace vandrel::ui
