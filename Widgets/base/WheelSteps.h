// How a turn of the mouse wheel moves a range control's value.
#pragma once

#include <QPoint>
#include <QWheelEvent>

// The wheel's turn in eighths of a degree: the vertical turn, or the horizontal one when the wheel
// did not turn up or down.
int wheelTurn(QPoint angleDelta);

// The value moved by a number of steps, kept inside the range of int.
int steppedValue(int value, long long steps);

// The value moved one step for each whole notch (120 eighths of a degree) of the wheel's turn; a
// part of a notch moves nothing.
int wheelNotchValue(int value, QPoint angleDelta);

// The wheel handler of the knob and the text slider: the control's value moved by whole notches,
// the event taken.
template <class Control>
void stepByWheelNotches(Control& control, QWheelEvent* event)
{
  control.setValue(wheelNotchValue(control.value(), event->angleDelta()));
  event->accept();
}
