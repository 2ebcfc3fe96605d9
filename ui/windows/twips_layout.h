#pragma once

// The input window's controls stand at fixed places given in twips, 15 to the pixel at 96 dots
// per inch; Qt's device-independent pixels scale them on other screens. What the controls of
// the window share: their places, how each kind is made, and captions that fit their labels.

#include <QRect>
#include <QString>
#include <vector>

class QComboBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vandrel::ui {

inline constexpr int kTwipsPerPixel = 15;

// Every position is a multiple of 15 twips, so none rounds.
constexpr int Pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// The key rows stand 360 twips apart; row 0 has its label at 1620 and its fields at 1560.
inline constexpr int kRowPitch = 360;

constexpr int RowLabelTop(int row) {
  return 1620 + kRowPitch * row;
}

constexpr int RowFieldTop(int row) {
  return 1560 + kRowPitch * row;
}

// A label takes its design width, or more when its caption needs more, up to `right` (in
// twips): the left edge of the next control on its right, less a small gap.
inline constexpr int kCaptionGap = 45;

struct PlacedLabel {
  QLabel* label;
  int room;  // pixels from the label's left edge
};

// A caption as a label shows it: "&" marks the next character as the label's access key and is
// not drawn, "&&" is drawn as one "&".
QString ShownCaption(const QString& caption);

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 int right, std::vector<PlacedLabel>& labels);
QLineEdit* NewTextBox(QWidget* parent, const QString& name, const QString& accessibleName,
                      QRect geometry);
// A drop-down list of fixed items: the user chooses, never types.
QComboBox* NewList(QWidget* parent, const QString& name, const QString& accessibleName,
                   QRect geometry);
QPushButton* NewCommand(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry);

// Labels keep their design width where the font allows and widen where it does not; the font
// of `area`, which all its controls share, is made smaller only when a caption would not fit
// even then.
void FitCaptions(QWidget& area, const std::vector<PlacedLabel>& labels);

bool IsEnterKey(const QEvent& event);

}  // namespace vandrel::ui
