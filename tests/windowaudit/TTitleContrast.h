// The audit of an editor window's title as the workspace draws it on the window's frame: the
// title's letters must stand out from the title bar at the least contrast of small text, on the
// frame of the active window and on that of a window in the background. Each failure names the
// window, the state of its frame, the colours and the contrast.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// Nothing for a window that is not in a workspace frame. The window is active again after.
QStringList auditTitle(QWidget* window, const QString& windowName);

}  // namespace NS_WindowAudit
