#include "ui/windows/input_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QShowEvent>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "ui/menus/file_menu.h"
#include "ui/menus/format_menu.h"
#include "ui/menus/help_menu.h"
#include "ui/menus/view_menu.h"
#include "ui/plan/plan_menu.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/field_tips.h"
#include "ui/windows/format_area.h"
#include "ui/windows/twips_layout.h"
#include "ui/windows/vandrel_icon.h"
#include "ui/windows/warning_box.h"

namespace vandrel::ui {
namespace {

// The third item of every duplicates list while a file format is chosen.
const QString kRepeating = QStringLiteral("Repeating");
const QString kLinked = QStringLiteral("Yes");

// The window's size in twips below its menu bar: that of its classic controls and the units
// on their right. A file format's own inputs stand right of the controls, where the units of
// the top rows have room above them.
constexpr int kControlsWidth = 3150;
constexpr int kUnitsLeft = 3075;
constexpr int kClassicWidth = 3900;
constexpr int kClientHeight = 6015;

// What a Duplicate list's chosen item means.
DuplicateKind DuplicatesShown(const QComboBox& list) {
  return static_cast<DuplicateKind>(list.currentData().toInt());
}

// Alt with the access key of a command that is disabled: no shortcut takes it, so it would reach
// the focused field as a typed letter.
bool IsAccessKeyOfDisabledCommand(const QEvent& event,
                                  std::initializer_list<const QPushButton*> commands) {
  if (event.type() != QEvent::KeyPress) {
    return false;
  }
  const QKeySequence pressed(static_cast<const QKeyEvent&>(event).keyCombination());
  for (const QPushButton* command : commands) {
    if (!command->isEnabled() && QKeySequence::mnemonic(command->text()) == pressed) {
      return true;
    }
  }
  return false;
}

}  // namespace

InputWindow::InputWindow(QWidget* parent)
    : QWidget(parent),
      coupling_(*this),
      menuBar_(new QMenuBar(this)),
      clientArea_(new QWidget(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(VandrelIcon());
  // Close and minimise, no maximise; with the fixed size the border cannot be dragged either.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  CreateMenus();
  clientArea_->setObjectName(QStringLiteral("ClientArea"));
  CreateControls();
  SetTabOrder();
  Form_Load();
  LayOut(FileFormat::Classic);
  Record_Count_->setFocus();
}

InputWindow::~InputWindow() = default;

void InputWindow::CreateMenus() {
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  // In the window on every desktop, also where a desktop would take menus into a bar of its own:
  // the controls stand below it.
  menuBar_->setNativeMenuBar(false);
  // The File menu opens with the plan's items.
  planMenu_ = new PlanMenu(*this);
  fileMenu_ = new FileMenu(*menuBar_, *this);
  formatMenu_ = new FormatMenu(*menuBar_, this);
  connect(formatMenu_, &FormatMenu::Changed, this, &InputWindow::Format_Change);
  planMenu_->AddPlanMenu(*menuBar_);
  AddViewMenu(*menuBar_, *this);
  AddHelpMenu(*menuBar_, *this);

  // Next is also a command of the answer window, which takes this action too: the keyboard
  // reaches it from either window.
  nextAction_ = new QAction(QStringLiteral("Next"), this);
  nextAction_->setObjectName(QStringLiteral("NextAction"));
  nextAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  addAction(nextAction_);
  connect(nextAction_, &QAction::triggered, this, [this] {
    if (NextCalculate_->isEnabled()) {
      NextCalculate_Click();
    }
  });
}

QList<QAction*> InputWindow::ReportActions() const {
  return {nextAction_, &fileMenu_->saveAction(), &fileMenu_->printAction(),
          &fileMenu_->quitAction()};
}

QList<QAction*> InputWindow::RunActions() const {
  return {nextAction_, &fileMenu_->quitAction()};
}

QRect InputWindow::CommandsArea() const {
  const QRect calculate(Calculate_->mapToGlobal(QPoint(0, 0)), Calculate_->size());
  const QRect next(NextCalculate_->mapToGlobal(QPoint(0, 0)), NextCalculate_->size());
  return calculate.united(next);
}

void InputWindow::LayOut(FileFormat format) {
  // The controls keep their design positions in the area below the menu bar, as in a window
  // whose menu bar lies outside its client area: the window grows by the bar's height. A file
  // format adds its own inputs on the right.
  const bool classic = !RulesOf(format).ownInputs;
  const int width = Pixels(classic ? kClassicWidth : kControlsWidth + FormatArea::kWidthTwips);
  const int bar = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width, bar);
  clientArea_->setGeometry(0, bar, width, Pixels(kClientHeight));
  formatArea_->setVisible(!classic);
  setFixedSize(width, bar + Pixels(kClientHeight));
  setWindowTitle(classic ? QStringLiteral("Vandrel")
                         : QStringLiteral("Vandrel - ") + FormatCaption(format));
}

void InputWindow::CreateControls() {
  QWidget* const area = clientArea_;
  std::vector<PlacedLabel> labels;
  Label1_ = NewLabel(area, QStringLiteral("Label1"), QStringLiteral("&Max Record Count"),
                     TwipsRect(120, 180, 1575, 255), 1800, labels);
  Label2_ = NewLabel(area, QStringLiteral("Label2"), QStringLiteral("&Default Record Size"),
                     TwipsRect(120, 540, 1575, 255), 1800, labels);
  Label3_ = NewLabel(area, QStringLiteral("Label3"), QStringLiteral("Record T&ype"),
                     TwipsRect(120, 900, 1335, 255), 1800, labels);
  Record_Count_ = NewTextBox(area, QStringLiteral("Record_Count"), ShownCaption(Label1_->text()),
                             TwipsRect(1800, 120, 1215, 270));
  Record_Size_ = NewTextBox(area, QStringLiteral("Record_Size"), ShownCaption(Label2_->text()),
                            TwipsRect(1800, 480, 1215, 270));
  Record_Type_ = NewList(area, QStringLiteral("Record_Type"), ShownCaption(Label3_->text()),
                         TwipsRect(1800, 840, 1215, 300));
  Label1_->setBuddy(Record_Count_);
  Label2_->setBuddy(Record_Size_);
  Label3_->setBuddy(Record_Type_);
  Record_Count_->setToolTip(RecordCountTip());
  Record_Size_->setToolTip(RecordSizeTip());
  Record_Type_->setToolTip(RecordTypeTip());
  // The units of the two numbers, on their right.
  QLabel* countUnit = NewLabel(area, QStringLiteral("Record_Count_Unit"), QStringLiteral("records"),
                               TwipsRect(kUnitsLeft, 180, 720, 255), kClassicWidth, labels);
  QLabel* sizeUnit = NewLabel(area, QStringLiteral("Record_Size_Unit"), QStringLiteral("bytes"),
                              TwipsRect(kUnitsLeft, 540, 720, 255), kClassicWidth, labels);

  // The heading of the key lengths gives their unit, ending where the Length fields end: beside
  // each field there is no room for it.
  Label5_ = NewLabel(area, QStringLiteral("Label5"), QStringLiteral("&Length (bytes)"),
                     TwipsRect(480, 1275, 1215, 255), 1920, labels);
  Label5_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label6_ = NewLabel(area, QStringLiteral("Label6"), QStringLiteral("D&uplicate"),
                     TwipsRect(1920, 1275, 1095, 255), kControlsWidth - 120 + kCaptionGap, labels);

  for (int k = 0; k < kKeyRows; ++k) {
    const QString index = QString::number(k);
    const QString caption = QStringLiteral("Index %1").arg(k + 1);
    // Alt with the row's last digit reaches its Length: Alt+1 to Alt+9, and Alt+0 for row 10.
    QString keyed = caption;
    keyed.insert(keyed.size() - 1, QLatin1Char('&'));
    Label4_[k] = NewLabel(area, QStringLiteral("Label4_") + index, keyed,
                          TwipsRect(120, RowLabelTop(k), k == 9 ? 735 : 615, 255), 840, labels);
    // A row's fields are named by their row and their column: "Index 1 Length".
    Length_[k] =
        NewTextBox(area, QStringLiteral("Length_") + index, caption + QStringLiteral(" Length"),
                   TwipsRect(840, RowFieldTop(k), 855, 270));
    Duplicate_[k] = NewList(area, QStringLiteral("Duplicate_") + index,
                            caption + QLatin1Char(' ') + ShownCaption(Label6_->text()),
                            TwipsRect(1800, RowFieldTop(k), 1215, 300));
    Label4_[k]->setBuddy(Length_[k]);
    Length_[k]->setToolTip(KeyLengthTip());
    Duplicate_[k]->setToolTip(DuplicateTip());
    // Only the first key row can be filled in, until a file format is chosen.
    Length_[k]->setEnabled(k == 0);
    Duplicate_[k]->setEnabled(k == 0);
    connect(Length_[k], &QLineEdit::textChanged, this, [this, k] { Length_Change(k); });
    connect(Length_[k], &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
    connect(Duplicate_[k], &QComboBox::currentIndexChanged, this,
            [this, k] { Duplicate_Change(k); });
  }
  Label5_->setBuddy(Length_[0]);
  Label6_->setBuddy(Duplicate_[0]);

  Calculate_ = NewCommand(area, QStringLiteral("Calculate"), QStringLiteral("&Calculate"),
                          TwipsRect(600, 5280, 1935, 255));
  NextCalculate_ = NewCommand(area, QStringLiteral("NextCalculate"), QStringLiteral("&Next"),
                              TwipsRect(600, 5640, 1935, 255));

  formatArea_ = new FormatArea(area, kControlsWidth, Pixels(kClientHeight), labels);
  // Over the format's area, whose top left corner is empty.
  countUnit->raise();
  sizeUnit->raise();
  connect(formatArea_, &FormatArea::Changed, this, &InputWindow::CheckInputs);
  connect(formatArea_, &FormatArea::EnterPressed, this, &InputWindow::EnterPressed);

  connect(Record_Count_, &QLineEdit::textChanged, this, &InputWindow::Record_Count_Change);
  connect(Record_Size_, &QLineEdit::textChanged, this, &InputWindow::Record_Size_Change);
  connect(Record_Type_, &QComboBox::currentIndexChanged, this, &InputWindow::Record_Type_Change);
  connect(Record_Count_, &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
  connect(Record_Size_, &QLineEdit::returnPressed, this, &InputWindow::EnterPressed);
  connect(Calculate_, &QPushButton::clicked, this, &InputWindow::Calculate_Click);
  connect(NextCalculate_, &QPushButton::clicked, this, &InputWindow::NextCalculate_Click);

  FitCaptions(*area, labels);

  // Every control that takes the focus, those of a format too, hands its keys to eventFilter
  // first.
  for (QWidget* control : area->findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) {
      control->installEventFilter(this);
    }
  }
}

void InputWindow::SetTabOrder() {
  // Labels take no focus and disabled or hidden controls are skipped, so the order is the one
  // the user meets: Record_Count, Record_Size, Record_Type, the key rows (in a format with their
  // distinct values), the file's options of a format, Calculate, Next.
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
    follow(&formatArea_->Distinct(k));
  }
  for (QWidget* option : formatArea_->Options()) {
    follow(option);
  }
  follow(Calculate_);
  follow(NextCalculate_);
}

InputsRecord InputWindow::Inputs() const {
  InputsRecord inputs;
  inputs.recordCount = Record_Count_->text().toStdString();
  inputs.recordSize = Record_Size_->text().toStdString();
  inputs.recordType = static_cast<RecordType>(Record_Type_->currentData().toInt());
  for (int k = 0; k < kKeyRows; ++k) {
    inputs.keys[k].length = Length_[k]->text().toStdString();
    inputs.keys[k].duplicate = DuplicatesShown(*Duplicate_[k]);
  }
  inputs.fileFormat = formatMenu_->Chosen();
  // The estimate reads what it takes: the classic one none of the format's own inputs.
  formatArea_->FillInputs(inputs);
  return inputs;
}

FileFormat InputWindow::ChosenFormat() const {
  return formatMenu_->Chosen();
}

void InputWindow::ChooseFormat(FileFormat format) {
  formatMenu_->Choose(format);
}

void InputWindow::LoadInputs(const InputsRecord& inputs) {
  ChooseFormat(inputs.fileFormat);
  Record_Count_->setText(QString::fromStdString(inputs.recordCount));
  Record_Size_->setText(QString::fromStdString(inputs.recordSize));
  Record_Type_->setCurrentIndex(
      std::max(0, Record_Type_->findData(static_cast<int>(inputs.recordType))));
  // The classic estimate reads the first key row only; the others stay closed and empty.
  const int rows = RulesOf(inputs.fileFormat).ownInputs ? kKeyRows : 1;
  for (int k = 0; k < rows; ++k) {
    Length_[k]->setText(QString::fromStdString(inputs.keys[k].length));
    Duplicate_[k]->setCurrentIndex(
        std::max(0, Duplicate_[k]->findData(static_cast<int>(inputs.keys[k].duplicate))));
  }
  formatArea_->ShowInputs(inputs);
  CheckInputs();
  if (Calculate_->isEnabled()) {
    Calculate_Click();
  }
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
  // Unsaved changes to the plan are saved or discarded first, or the window stays open.
  if (!planMenu_->MayDiscardPlan()) {
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
  // The access key of a disabled command does nothing, as that of an enabled one types nothing.
  if (IsAccessKeyOfDisabledCommand(*event, {Calculate_, NextCalculate_})) {
    return true;
  }
  // A list lets Enter pass unused; a text box reports it as returnPressed.
  if (IsEnterKey(*event) && qobject_cast<QComboBox*>(watched) != nullptr) {
    EnterPressed();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void InputWindow::Form_Load() {
  // Each item carries what it means; the model never reads a list's text.
  Record_Type_->addItem(QStringLiteral("Fixed"), static_cast<int>(RecordType::Fixed));
  Record_Type_->addItem(QStringLiteral("Variable"), static_cast<int>(RecordType::Variable));
  Record_Type_->setCurrentIndex(0);
  for (QComboBox* list : Duplicate_) {
    list->addItem(QStringLiteral("No"), static_cast<int>(DuplicateKind::None));
    list->addItem(kLinked, static_cast<int>(DuplicateKind::Linked));
    list->setCurrentIndex(0);
  }
}

void InputWindow::Form_Resize() {
  coupling_.InputForm_Resize();
}

void InputWindow::Form_Unload() {
  coupling_.CloseAnswerWindow();
  CloseFormats(*this);
  CloseHelpWindows(*this);
  planMenu_->CloseWindow();
}

void InputWindow::Record_Count_Change() {
  CheckInputs();
}

void InputWindow::Record_Size_Change() {
  CheckInputs();
}

void InputWindow::Record_Type_Change() {
  formatArea_->SetVariableRecords(Record_Type_->currentIndex() == 1);
  CheckInputs();
}

void InputWindow::Length_Change(int /*index*/) {
  CheckInputs();
}

void InputWindow::Duplicate_Change(int index) {
  formatArea_->SetLinked(index, Duplicate_[index]->isEnabled() &&
                                    DuplicatesShown(*Duplicate_[index]) == DuplicateKind::Linked);
  CheckInputs();
}

void InputWindow::Format_Change(FileFormat chosen) {
  // The tables of one report share one format: Next would append a table of another.
  NextCalculate_->setEnabled(false);
  // Only an estimate with a format's own inputs has keys beyond the first row.
  if (RulesOf(chosen).ownInputs) {
    OpenKeyRows();
  } else {
    CloseKeyRows();
  }
  LayOut(chosen);
  if (AnswerWindow* answer = coupling_.Form2()) {
    answer->ShowChosenFormat(chosen);
  }
  ChartFollowsFormat(*this, chosen);
}

void InputWindow::OpenKeyRows() {
  for (int k = 0; k < kKeyRows; ++k) {
    QComboBox& list = *Duplicate_[k];
    Length_[k]->setEnabled(true);
    list.setEnabled(true);
    if (list.findText(kRepeating) < 0) {
      list.addItem(kRepeating, static_cast<int>(DuplicateKind::Repeating));
    }
  }
  if (!keptRows_) {
    return;  // from one format to another: the rows stay as they are
  }
  // What the rows held when Classic closed them comes back; the first row's list only when it
  // still shows the "No" that Classic gave it.
  for (int k = 0; k < kKeyRows; ++k) {
    const KeptRow& kept = (*keptRows_)[k];
    if (k > 0) {
      Length_[k]->setText(kept.length);
    }
    if (k > 0 || Duplicate_[k]->currentIndex() == 0) {
      Duplicate_[k]->setCurrentIndex(kept.duplicate);
    }
    Duplicate_Change(k);
  }
  keptRows_.reset();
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
  // Kept out of the classic estimate's reach, which reads only the first row, for the next
  // format.
  keptRows_.emplace();
  for (int k = 0; k < kKeyRows; ++k) {
    QComboBox& list = *Duplicate_[k];
    KeptRow& kept = (*keptRows_)[k];
    if (k > 0) {
      kept = {Length_[k]->text(), list.currentIndex()};
    } else if (list.currentText() == kRepeating) {
      kept.duplicate = list.currentIndex();
    }
    if (k > 0) {
      Length_[k]->clear();
      list.setCurrentIndex(0);
    } else if (list.currentText() == kRepeating) {
      list.setCurrentIndex(0);
    }
    list.removeItem(list.findText(kRepeating));
    Length_[k]->setEnabled(k == 0);
    list.setEnabled(k == 0);
    formatArea_->SetLinked(k, false);
  }
}

void InputWindow::CheckInputs() {
  // Only the empty text fails: blanks or letters count as filled in.
  const bool filled = !Record_Count_->text().isEmpty() && !Record_Size_->text().isEmpty() &&
                      !Length_[0]->text().isEmpty();
  Calculate_->setEnabled(filled);
  // Whatever changes, the report no longer shows these inputs: Next would append a table of
  // others.
  NextCalculate_->setEnabled(false);
}

void InputWindow::EnterPressed() {
  if (Calculate_->isEnabled()) {
    Calculate_Click();
  }
}

void InputWindow::Calculate_Click() noexcept {
  // The formats side by side follow the inputs, whatever the classic estimate makes of them.
  FormatsFollowCalculate(*this);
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
