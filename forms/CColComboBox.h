// The Library window's chooser of an effect entry's LCD back colour: a 46 x 18 combo box whose
// five items are colour swatches; the item index is the colour value. It draws itself: its frame,
// then the current swatch; when disabled only a grey frame.
#pragma once

#include "Widgets/base/TPaintedWidget.h"

#include <QComboBox>

class CColComboBox : public TPaintedWidget<QComboBox> {
public:
  static constexpr int kNumColours = 5;
  // Swatch pictures in value order: green, yellow, magenta, cyan, white.
  static const char* const kSwatches[kNumColours];
  static const char* const kFrame;
  static const char* const kGreyFrame;

  explicit CColComboBox(QWidget* parent, const char* name = nullptr);

  void repaintScreenPrimitive(QPainter& painter, const QRect* clip) override;
  // Over an editor page in a host's window the list pops up as a window of its own.
  void showPopup() override;
};
