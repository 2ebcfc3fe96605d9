#pragma once

// The File menu of the input window, first in its menu bar: the plan's items (PlanMenu), then
// "Save Report As..." (the report as text, or as JSON as vandrel-report writes it), "Print...",
// "Print Preview..." and "Quit". Saving, printing and the preview act on the report of the
// answer window, and are offered only while one is shown.

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;

namespace vandrel::ui {

class InputWindow;

class FileMenu : public QObject {
  Q_OBJECT

 public:
  FileMenu(QMenuBar& bar, InputWindow& owner);
  ~FileMenu() override;
  Q_DISABLE_COPY_MOVE(FileMenu)

  QMenu& menu() const { return *menu_; }
  QAction& saveAction() const { return *save_; }
  QAction& printAction() const { return *print_; }
  QAction& previewAction() const { return *preview_; }
  QAction& quitAction() const { return *quit_; }

  // What the dialogs lead to, for the file name or printer the user chose; false when there is
  // no report or it could not be saved, which a message tells the user.
  bool SaveReportTo(const QString& path);
  bool PrintReportOn(QPrinter& printer);

 private:
  void SaveReportAs();
  void PrintReport();
  // The pages that Print prints, in the toolkit's preview dialog.
  void PreviewReport();
  // The printer of the dialogs, made on first use.
  QPrinter& Printer();
  // Offers Save and Print while the answer window shows a report.
  void UpdateActions();

  InputWindow& owner_;
  QMenu* menu_;
  QAction* save_;
  QAction* print_;
  QAction* preview_;
  QAction* quit_;
  // The printer the print and preview dialogs set up, kept for the next Print.
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace vandrel::ui
