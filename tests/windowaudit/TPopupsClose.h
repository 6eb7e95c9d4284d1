// The audit of a window's popups as a user leaves them: each list, grid and menu the window opens
// (a choice popup's grid, a picture pull-down's menu, a combo box's list) that a press can reach is
// opened as the press opens it, then Escape is typed on the window. A popup still open after Escape fails, and so does
// one whose Escape changed a value: a change that reached the device or the popup's shown entry. Each failure is one
// line naming the window and the opener.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace NS_WindowAudit {

// changes: how many parameter changes the device has taken so far (the device's own count).
QStringList auditPopupsClose(QWidget* window, const QString& windowName, const std::function<int()>& changes);

}  // namespace NS_WindowAudit
