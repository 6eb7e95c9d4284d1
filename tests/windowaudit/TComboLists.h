// The lists of a window's combo boxes as a user drops them down: each opens whole, every entry in
// full view in the list, none behind a scroll arrow or half outside the list, and the list inside
// the screen. A list of more entries than the combo box shows at once (its most visible items) may
// scroll; the entries it shows are whole. Each failure is one line naming the window, the combo box
// and the entry cut.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace NS_WindowAudit {

// The failures of one combo box's list, dropped down as a press drops it, then closed.
QStringList auditComboList(QComboBox* combo, const QString& name);
// Every shown and enabled combo box of the window.
QStringList auditComboLists(QWidget* window, const QString& windowName);

}  // namespace NS_WindowAudit
