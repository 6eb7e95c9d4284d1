// The audit of one open window for frames broken by what is drawn over them: a built-in picture
// that draws sunken wells (the frames round a meter, a display, a group of controls) has them
// whole, unless a child drawn after it lies over a well's frame line without covering the well
// whole (a meter's band reaching over the frame it stands in). Each failure names the window, the
// child, the picture and the well.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

QStringList auditWellFrames(const QWidget* window, const QString& windowName);

}  // namespace NS_WindowAudit
