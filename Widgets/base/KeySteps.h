// How the keys move a range control: each control gives a table from key to step, and one key
// handler makes the step and takes the key.
#pragma once

#include <QKeyEvent>

#include <cstddef>

enum class TKeyStep {
  None,  // the key is taken and moves nothing
  ToMinimum,
  ToMaximum,
  AddLine,
  SubtractLine,
  AddPage,
  SubtractPage,
};

struct TKeyStepRow {
  int key;
  TKeyStep step;
};

namespace keysteps {

// The ends of the control's range: its own range where it has one, the base class's otherwise.
template <class Control>
int lowest(const Control& control)
{
  if constexpr (requires { control.minValue(); })
    return control.minValue();
  else
    return control.minimum();
}

template <class Control>
int highest(const Control& control)
{
  if constexpr (requires { control.maxValue(); })
    return control.maxValue();
  else
    return control.maximum();
}

}  // namespace keysteps

// Makes the step the table gives for the event's key with the control's own step operations and
// accepts the event; false, with nothing done and the event untouched, for a key the table does
// not hold.
template <class Control, std::size_t N>
bool stepByKey(Control& control, QKeyEvent* event, const TKeyStepRow (&table)[N])
{
  for (const TKeyStepRow& row : table) {
    if (row.key != event->key())
      continue;
    switch (row.step) {
    case TKeyStep::None:
      break;
    case TKeyStep::ToMinimum:
      control.setValue(keysteps::lowest(control));
      break;
    case TKeyStep::ToMaximum:
      control.setValue(keysteps::highest(control));
      break;
    case TKeyStep::AddLine:
      control.addLine();
      break;
    case TKeyStep::SubtractLine:
      control.subtractLine();
      break;
    case TKeyStep::AddPage:
      control.addPage();
      break;
    case TKeyStep::SubtractPage:
      control.subtractPage();
      break;
    }
    event->accept();
    return true;
  }
  return false;
}
