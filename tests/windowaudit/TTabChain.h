// The Tab key's way round a window as a user presses it: each Tab moves the focus on to a control
// that is shown in the window, never stays where it is, never leaves the window nor lands on a
// widget that only holds controls (a scrolled view), and comes round to the first control having
// reached every control the Tab key can reach; Shift+Tab walks the same way back. In screen order,
// the controls follow one another as they stand: the children of each widget in reading order
// (rows from the top, a row from the left; two widgets stand in one row when each reaches the
// other's middle height), each part of the window walked whole before the next: every Tab goes on
// down the screen but the one from the last control on screen round to the first, wherever the
// walk began. Each failure is one line naming the window and the controls.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

enum class ETabOrder { kOnScreen, kOfItsForm };

// Walks the chain from the control that holds the focus (the window must be shown and active),
// once round with Tab and once back with Shift+Tab. kOfItsForm leaves the order to the window's
// form and checks the rest. reached, when given, receives the names (pathOf) of the controls the Tab
// key reached, in order.
QStringList auditTabChain(QWidget* window, const QString& windowName, ETabOrder order, QStringList* reached = nullptr);

// Whether b stands before a in screen order (widgets of one window, neither inside the other).
bool standsBefore(const QWidget* b, const QWidget* a);

}  // namespace NS_WindowAudit
