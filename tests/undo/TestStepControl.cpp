/*
 * Turns wheel, arrow key and left-drag events into steps of one on the control's own value, each
 * written through writeMemAPIValue(). process() replaces that value with the one decoded from its
 * data, so the next step counts from there.
 */
#include "UndoFixtures.h"

#include <QKeyEvent>
#include <QWheelEvent>

void TestStepControl::process(const UINT8* data, int operation, UInt32)
{
  long v = 0;
  if (!valueForOperation(data, operation, v))
    return;
  TMemSilentHelper silent(m_silent, operation);
  value = v;
  writeMemAPIValue(v);
}

void TestStepControl::step(int direction)
{
  if (direction == 0)
    return;
  value += direction;
  writeMemAPIValue(value);
}

void TestStepControl::wheelEvent(QWheelEvent* e)
{
  // The size of the delta is dropped: 240 steps by one, like 120.
  step(e->angleDelta().y() > 0 ? 1 : e->angleDelta().y() < 0 ? -1 : 0);
}

void TestStepControl::keyPressEvent(QKeyEvent* e)
{
  step(e->key() == Qt::Key_Up ? 1 : e->key() == Qt::Key_Down ? -1 : 0);
}

void TestStepControl::mousePressEvent(QMouseEvent*)
{
  ++presses;
}

void TestStepControl::mouseMoveEvent(QMouseEvent* e)
{
  if (e->buttons() & Qt::LeftButton)
    step(e->position().x() > 2 ? 1 : e->position().x() < 2 ? -1 : 0);
}
