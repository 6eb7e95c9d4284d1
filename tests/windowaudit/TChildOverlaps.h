// The audit of one open window for children drawn over each other where their form keeps them
// apart: two shown children of one parent whose places in the form's table do not meet, but whose
// places as the window shows them do (a knob that took the size of a larger picture than its
// place, over the key below it). Each failure names the window, the two children and both places.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

QStringList auditChildOverlaps(const QWidget* window, const QString& windowName);

}  // namespace NS_WindowAudit
