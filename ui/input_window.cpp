#include "ui/input_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <limits>
#include <vector>

#include "ui/answer_window.h"
#include "ui/caption_fit.h"
#include "ui/format_menu.h"
#include "ui/help_menu.h"
#include "ui/limit_warning.h"
#include "ui/vandrel_icon.h"
#include "ui/view_menu.h"

namespace vandrel::ui {
namespace {

// The window is laid out in twips, 15 to the pixel at 96 dots per inch; Qt's device-independent
// pixels scale it on other screens. Every position is a multiple of 15 twips, so none rounds.
constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// The key rows stand 360 twips apart; row 0 has its label at 1620 and its fields at 1560.
constexpr int kRowPitch = 360;

int RowLabelTop(int row) {
  return 1620 + kRowPitch * row;
}

int RowFieldTop(int row) {
  return 1560 + kRowPitch * row;
}

// A label takes its design width, or more when its caption needs more, up to `right` (in
// twips): the left edge of the next control on its right, less a small gap.
constexpr int kCaptionGap = 45;

struct PlacedLabel {
  QLabel* label;
  int room;  // pixels from the label's left edge
};

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 int right, std::vector<PlacedLabel>& labels) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  labels.push_back({label, std::max(geometry.width(), Pixels(right - kCaptionGap) - geometry.x())});
  return label;
}

QLineEdit* NewTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                      QRect geometry) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // A field holds whatever is typed or pasted, however long; Qt would cut it at 32,767.
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setAccessibleName(accessibleName);
  box->setGeometry(geometry);
  return box;
}

// A drop-down list of fixed items: the user chooses, never types.
QComboBox* NewList(QWidget* parent, const QString& name, const QString& accessibleName,
                   QRect geometry) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  list->setAccessibleName(accessibleName);
  list->setGeometry(geometry);
  return list;
}

QPushButton* NewCommand(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry) {
  auto* command = new QPushButton(caption, parent);
  command->setObjectName(name);
  command->setGeometry(geometry);
  command->setEnabled(false);
  // Enter presses the focused command, as Space does; outside a dialog Qt lets Enter pass.
  command->setAutoDefault(true);
  return command;
}

// Labels keep their design width where the font allows and widen where it does not; the font
// is made smaller only when a caption would not fit even then.
void FitCaptions(QWidget& area, const std::vector<PlacedLabel>& labels) {
  std::vector<CaptionRoom> rooms;
  rooms.reserve(labels.size());
  for (const PlacedLabel& placed : labels) {
    rooms.push_back({placed.label->text(), placed.room});
  }
  // The client area's font, which every control takes; no control has a font of its own. The
  // menu bar keeps the toolkit's font.
  const QFont fitting = FontThatFits(area.font(), rooms);
  if (fitting != area.font()) {
    area.setFont(fitting);
  }
  for (const PlacedLabel& placed : labels) {
    QLabel& label = *placed.label;
    const int needed = std::min(placed.room, CaptionWidth(fitting, label.text()));
    label.resize(std::max(label.width(), needed), label.height());
  }
}

// The third item of every duplicates list while a file format is chosen.
const QString kRepeating = QStringLiteral("Repeating");

bool IsEnterKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) {
    return false;
  }
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

InputWindow::InputWindow(QWidget* parent)
    : QWidget(parent),
      coupling_(*this),
      menuBar_(new QMenuBar(this)),
      formatMenu_(new FormatMenu(*menuBar_, this)),
      clientArea_(new QWidget(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Vandrel"));
  setWindowIcon(VandrelIcon());
  // Close and minimise, no maximise; with the fixed size the border cannot be dragged either.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  CreateMenus();
  // The controls keep their design positions in the area below the menu bar, as in a window
  // whose menu bar lies outside its client area: the window grows by the bar's height.
  const int bar = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, Pixels(3150), bar);
  clientArea_->setObjectName(QStringLiteral("ClientArea"));
  clientArea_->setGeometry(0, bar, Pixels(3150), Pixels(6015));
  setFixedSize(Pixels(3150), bar + Pixels(6015));

  CreateControls();
  SetTabOrder();
  Form_Load();
  Record_Count_->setFocus();
}

InputWindow::~InputWindow() = default;

void InputWindow::CreateMenus() {
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  // In the window on every desktop, also where a desktop would take menus into a bar of its own:
  // the controls stand below it.
  menuBar_->setNativeMenuBar(false);
  connect(formatMenu_, &FormatMenu::Changed, this, &InputWindow::Format_Change);
  AddViewMenu(*menuBar_, *this);
  AddHelpMenu(*menuBar_, *this);
}

void InputWindow::CreateControls() {
  QWidget* const area = clientArea_;
  std::vector<PlacedLabel> labels;
  Label1_ = NewLabel(area, QStringLiteral("Label1"), QStringLiteral("Max Record Count"),
                     TwipsRect(120, 180, 1575, 255), 1800, labels);
  Label2_ = NewLabel(area, QStringLiteral("Label2"), QStringLiteral("Default Record Size"),
                     TwipsRect(120, 540, 1575, 255), 1800, labels);
  Label3_ = NewLabel(area, QStringLiteral("Label3"), QStringLiteral("Record Type"),
                     TwipsRect(120, 900, 1335, 255), 1800, labels);
  Record_Count_ = NewTextBox(area, QStringLiteral("Record_Count"), Label1_->text(),
                             TwipsRect(1800, 120, 1215, 270));
  Record_Size_ = NewTextBox(area, QStringLiteral("Record_Size"), Label2_->text(),
                            TwipsRect(1800, 480, 1215, 270));
  Record_Type_ = NewList(area, QStringLiteral("Record_Type"), Label3_->text(),
                         TwipsRect(1800, 840, 1215, 300));
  Label1_->setBuddy(Record_Count_);
  Label2_->setBuddy(Record_Size_);
  Label3_->setBuddy(Record_Type_);

  Label5_ = NewLabel(area, QStringLiteral("Label5"), QStringLiteral("Length"),
                     TwipsRect(960, 1275, 495, 255), 1920, labels);
  Label6_ = NewLabel(area, QStringLiteral("Label6"), QStringLiteral("Duplicate"),
                     TwipsRect(1920, 1275, 1095, 255), 3150 - 120 + kCaptionGap, labels);

  for (int k = 0; k < kKeyRows; ++k) {
    const QString index = QString::number(k);
    const QString caption = QStringLiteral("Index %1").arg(k + 1);
    Label4_[k] = NewLabel(area, QStringLiteral("Label4_") + index, caption,
                          TwipsRect(120, RowLabelTop(k), k == 9 ? 735 : 615, 255), 840, labels);
    // A row's fields are named by their row and their column: "Index 1 Length".
    Length_[k] = NewTextBox(area, QStringLiteral("Length_") + index,
                            caption + QLatin1Char(' ') + Label5_->text(),
                            TwipsRect(840, RowFieldTop(k), 855, 270));
    Duplicate_[k] = NewList(area, QStringLiteral("Duplicate_") + index,
                            caption + QLatin1Char(' ') + Label6_->text(),
                            TwipsRect(1800, RowFieldTop(k), 1215, 300));
    Label4_[k]->setBuddy(Length_[k]);
    // Only the first key row can be filled in, until a file format is chosen.
    Length_[k]->setEnabled(k == 0);
    Duplicate_[k]->setEnabled(k == 0);
    connect(Length_[k], &QLineEdit::textChanged, this, [this, k] { Length_Change(k); });
    connect(Length_[k], &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
    Duplicate_[k]->installEventFilter(this);
  }
  Label5_->setBuddy(Length_[0]);
  Label6_->setBuddy(Duplicate_[0]);

  Calculate_ = NewCommand(area, QStringLiteral("Calculate"), QStringLiteral("Calculate"),
                          TwipsRect(600, 5280, 1935, 255));
  NextCalculate_ = NewCommand(area, QStringLiteral("NextCalculate"), QStringLiteral("Next"),
                              TwipsRect(600, 5640, 1935, 255));

  connect(Record_Count_, &QLineEdit::textChanged, this, &InputWindow::Record_Count_Change);
  connect(Record_Size_, &QLineEdit::textChanged, this, &InputWindow::Record_Size_Change);
  connect(Record_Count_, &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
  connect(Record_Size_, &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
  Record_Type_->installEventFilter(this);
  connect(Calculate_, &QPushButton::clicked, this, &InputWindow::Calculate_Click);
  connect(NextCalculate_, &QPushButton::clicked, this, &InputWindow::NextCalculate_Click);

  FitCaptions(*area, labels);
}

void InputWindow::SetTabOrder() {
  // Labels take no focus and disabled controls are skipped, so the order is the one the user
  // meets: Record_Count, Record_Size, Record_Type, the first key row, Calculate, Next.
  QWidget* previous = Record_Count_;
  const auto follow = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  follow(Record_Size_);
  follow(Record_Type_);
  for (int k = 0; k < kKeyRows; ++k) {
    follow(Length_[k]);
    follow(Duplicate_[k]);
  }
  follow(Calculate_);
  follow(NextCalculate_);
}

InputsRecord InputWindow::Inputs() const {
  InputsRecord inputs;
  inputs.recordCount = Record_Count_->text().toStdString();
  inputs.recordSize = Record_Size_->text().toStdString();
  inputs.recordType = Record_Type_->currentText().toStdString();
  for (int k = 0; k < kKeyRows; ++k) {
    inputs.keys[k].length = Length_[k]->text().toStdString();
    inputs.keys[k].duplicate = Duplicate_[k]->currentText().toStdString();
  }
  inputs.fileFormat = formatMenu_->Chosen();
  return inputs;
}

void InputWindow::DisableNextCalculate() {
  NextCalculate_->setEnabled(false);
}

void InputWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restoring from the taskbar shows the window again, spontaneously; only the first showing
  // by the program runs Form_Resize here (state changes come through changeEvent).
  if (!event->spontaneous() && !shownOnce_) {
    shownOnce_ = true;
    coupling_.InputWindowShown();
    Form_Resize();
  }
}

void InputWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (WindowCoupling::IsFormStateChange(*event)) {
    Form_Resize();
  }
}

void InputWindow::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
  // A list lets Enter pass unused; a text box reports it as returnPressed.
  if (IsEnterKey(*event) && qobject_cast<QComboBox*>(watched) != nullptr) {
    EnterPressed();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void InputWindow::Form_Load() {
  Record_Type_->addItem(QStringLiteral("Fixed"));
  Record_Type_->addItem(QStringLiteral("Variable"));
  Record_Type_->setCurrentIndex(0);
  for (QComboBox* list : Duplicate_) {
    list->addItem(QStringLiteral("No"));
    list->addItem(QStringLiteral("Yes"));
    list->setCurrentIndex(0);
  }
}

void InputWindow::Form_Resize() {
  coupling_.InputForm_Resize();
}

void InputWindow::Form_Unload() {
  coupling_.CloseAnswerWindow();
  CloseHelpWindows(*this);
}

void InputWindow::Record_Count_Change() {
  CheckInputs();
}

void InputWindow::Record_Size_Change() {
  CheckInputs();
}

void InputWindow::Length_Change(int /*index*/) {
  CheckInputs();
}

void InputWindow::Format_Change(FileFormat chosen) {
  // The tables of one report share one format: Next would append a table of another.
  NextCalculate_->setEnabled(false);
  if (chosen == FileFormat::Classic) {
    CloseKeyRows();
  } else {
    OpenKeyRows();
  }
}

void InputWindow::OpenKeyRows() {
  for (int k = 0; k < kKeyRows; ++k) {
    Length_[k]->setEnabled(true);
    Duplicate_[k]->setEnabled(true);
    if (Duplicate_[k]->findText(kRepeating) < 0) {
      Duplicate_[k]->addItem(kRepeating);
    }
  }
}

void InputWindow::CloseKeyRows() {
  // The focus leaves a row that closes for the first key's length, not for wherever Qt would
  // send it.
  const QWidget* focus = focusWidget();
  for (int k = 1; k < kKeyRows; ++k) {
    if (focus == Length_[k] || focus == Duplicate_[k]) {
      Length_[0]->setFocus();
    }
  }
  for (int k = 0; k < kKeyRows; ++k) {
    QComboBox& list = *Duplicate_[k];
    if (k > 0) {
      Length_[k]->clear();
      list.setCurrentIndex(0);
    } else if (list.currentText() == kRepeating) {
      list.setCurrentIndex(0);
    }
    list.removeItem(list.findText(kRepeating));
    Length_[k]->setEnabled(k == 0);
    list.setEnabled(k == 0);
  }
}

void InputWindow::CheckInputs() {
  // Only the empty text fails: blanks or letters count as filled in.
  const bool filled = !Record_Count_->text().isEmpty() && !Record_Size_->text().isEmpty() &&
                      !Length_[0]->text().isEmpty();
  Calculate_->setEnabled(filled);
  NextCalculate_->setEnabled(false);
}

void InputWindow::EnterPressed() {
  if (Calculate_->isEnabled()) {
    Calculate_Click();
  }
}

void InputWindow::Calculate_Click() noexcept {
  // The first table is built before the open report is touched: when it lies beyond the limits,
  // the report loses nothing.
  Result<FirstTable> first = AnswerWindow::BuildFirstTable(Inputs());
  if (!first.ok()) {
    ShowLimitWarning(*this, first.error());
    return;
  }
  coupling_.CloseAnswerWindow();
  coupling_.ShowAnswerWindow(std::move(first).value());
  NextCalculate_->setEnabled(true);
}

void InputWindow::NextCalculate_Click() noexcept {
  AnswerWindow* answer = coupling_.Form2();
  if (answer == nullptr) {
    return;
  }
  const Status next = answer->ShowNext();
  if (!next.ok()) {
    ShowLimitWarning(*this, next.error());
  }
}

}  // namespace vandrel::ui
