#pragma once

// Form1, the input window: the inputs of the size model, the commands Calculate and Next, and
// the program-wide reference to the answer window. Its menu bar saves and prints the report,
// chooses the file format of the report and opens the help. In a file format the window widens
// for the inputs that only a format has.

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include <QWidget>

#include "model/size_model.h"
#include "ui/windows/window_coupling.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vandrel::ui {

class FileMenu;
class FormatArea;
class FormatMenu;
class PlanMenu;

// A key row as Classic found it: its Length text and the index of its Duplicate list.
struct KeptRow {
  QString length;
  int duplicate = 0;
};

class InputWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InputWindow(QWidget* parent = nullptr);
  ~InputWindow() override;
  Q_DISABLE_COPY_MOVE(InputWindow)

  // The texts of the fields, as the size model reads them.
  InputsRecord Inputs() const;
  FileFormat ChosenFormat() const;
  // Chooses a format in the Format menu, as the user does there.
  void ChooseFormat(FileFormat format);
  // Shows the inputs in the window, their format chosen in the Format menu and every field
  // filled in, then calculates their report.
  void LoadInputs(const InputsRecord& inputs);
  // The answer window has closed: Next has no report to extend.
  void DisableNextCalculate();

  WindowCoupling& coupling() { return coupling_; }
  // The plan of the run, its window and the menu items that act on it.
  PlanMenu& planMenu() const { return *planMenu_; }
  // The area below the menu bar that holds the controls, laid out as the window was before it
  // had a menu bar.
  QWidget& clientArea() const { return *clientArea_; }
  QMenuBar& menuBar() const { return *menuBar_; }
  // Calculate and Next together, in the screen's coordinates.
  QRect CommandsArea() const;
  // The commands the answer window takes too, with their shortcuts: Next, Save Report As...,
  // Print... and Quit.
  QList<QAction*> ReportActions() const;
  // The commands that every window of the run takes, with their shortcuts: Next and Quit.
  QList<QAction*> RunActions() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void Record_Count_Change();
  void Record_Size_Change();
  void Record_Type_Change();
  void Length_Change(int index);
  void Duplicate_Change(int index);
  void Calculate_Click() noexcept;
  void NextCalculate_Click() noexcept;
  void Format_Change(vandrel::FileFormat chosen);

 private:
  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void CheckInputs();
  // Enter in a text box or list: Calculate, while it is enabled.
  void EnterPressed();

  void CreateMenus();
  void CreateControls();
  // The window's size and caption for a format: Classic's design size, or wider by the area of
  // a format's inputs.
  void LayOut(FileFormat format);
  void SetTabOrder();
  // A format: every key row can be filled in and its list offers repeating duplicates too.
  void OpenKeyRows();
  // Classic: key rows 2 to 10 empty, "No" and disabled again, and no list offers "Repeating".
  // What they held comes back with the next format.
  void CloseKeyRows();

  WindowCoupling coupling_;
  bool shownOnce_ = false;

  QMenuBar* menuBar_;
  FileMenu* fileMenu_ = nullptr;
  FormatMenu* formatMenu_ = nullptr;
  PlanMenu* planMenu_ = nullptr;
  QAction* nextAction_ = nullptr;
  QWidget* clientArea_;
  FormatArea* formatArea_ = nullptr;
  // The key rows as Classic found them, while Classic is chosen.
  std::optional<std::array<KeptRow, kKeyRows>> keptRows_;
  QLabel* Label1_;
  QLabel* Label2_;
  QLabel* Label3_;
  QLineEdit* Record_Count_;
  QLineEdit* Record_Size_;
  QComboBox* Record_Type_;
  QLabel* Label5_;
  QLabel* Label6_;
  std::array<QLabel*, kKeyRows> Label4_{};
  std::array<QLineEdit*, kKeyRows> Length_{};
  std::array<QComboBox*, kKeyRows> Duplicate_{};
  QPushButton* Calculate_;
  QPushButton* NextCalculate_;
};

}  // namespace vandrel::ui
