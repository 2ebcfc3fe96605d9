#include "ui/menus/file_menu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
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
  menu_->addSeparator();
  quit_ = menu_->addAction(QStringLiteral("&Quit"), &owner, &QWidget::close);
  quit_->setObjectName(QStringLiteral("QuitAction"));
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The shortcuts work from the input window as from the menu.
  owner.addActions({save_, print_, quit_});
  connect(&owner.coupling(), &WindowCoupling::AnswerWindowChanged, this, &FileMenu::UpdateActions);
  UpdateActions();
}

FileMenu::~FileMenu() = default;

void FileMenu::UpdateActions() {
  const bool shown = owner_.coupling().ShownForm2() != nullptr;
  save_->setEnabled(shown);
  print_->setEnabled(shown);
}

void FileMenu::SaveReportAs() {
  OpenSaveDialog(owner_, QStringLiteral("Save Report As"), QStringLiteral("SaveReportDialog"),
                 QStringLiteral("report.txt"),
                 [this](const QString& path) { static_cast<void>(SaveReportTo(path)); });
}

bool FileMenu::SaveReportTo(const QString& path) {
  const AnswerWindow* answer = owner_.coupling().ShownForm2();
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

void FileMenu::PrintReport() {
  if (owner_.coupling().ShownForm2() == nullptr) {
    return;
  }
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>();
    printer_->setDocName(QStringLiteral("Vandrel report"));
    // Without a printer the dialog offers a PDF file: one in the current folder, to start with.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      printer_->setOutputFileName(QDir::current().absoluteFilePath(QStringLiteral("report.pdf")));
    }
  }
  auto* dialog = new QPrintDialog(printer_.get(), &owner_);
  dialog->setObjectName(QStringLiteral("PrintDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this,
          [this] { static_cast<void>(PrintReportOn(*printer_)); });
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
}

bool FileMenu::PrintReportOn(QPrinter& printer) {
  AnswerWindow* answer = owner_.coupling().ShownForm2();
  if (answer == nullptr) {
    return false;
  }
  answer->Print(printer);
  return true;
}

}  // namespace vandrel::ui
