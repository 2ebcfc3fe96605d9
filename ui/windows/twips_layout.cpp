#include "ui/windows/twips_layout.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "ui/windows/caption_fit.h"

namespace vandrel::ui {

QString ShownCaption(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
      ++i;  // the character after "&" is shown; a second "&" is that character
    }
    shown += caption[i];
  }
  return shown;
}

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

void FitCaptions(QWidget& area, const std::vector<PlacedLabel>& labels) {
  std::vector<CaptionRoom> rooms;
  rooms.reserve(labels.size());
  for (const PlacedLabel& placed : labels) {
    rooms.push_back({ShownCaption(placed.label->text()), placed.room});
  }
  // The area's font, which every control in it takes; no control has a font of its own. The
  // menu bar keeps the toolkit's font.
  const QFont fitting = FontThatFits(area.font(), rooms);
  if (fitting != area.font()) {
    area.setFont(fitting);
  }
  for (const PlacedLabel& placed : labels) {
    QLabel& label = *placed.label;
    const int needed = std::min(placed.room, CaptionWidth(fitting, ShownCaption(label.text())));
    label.resize(std::max(label.width(), needed), label.height());
  }
}

bool IsEnterKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) {
    return false;
  }
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace vandrel::ui
