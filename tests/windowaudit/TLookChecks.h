// The look of a window as a user sees it, beside its texts: a greyed-out window is its own picture
// faded once (never lighter), a group of exclusive keys shows one key lit at most, the toolkit's own
// widgets of a dark window (and a menu, popup or dialog itself) are dark, and a box is wide enough
// for its caption to show whole on its title bar. Each failure is one line naming the window and
// the child.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// The mean HSV value (0-255) of a picture's pixels.
double meanValue(const QImage& picture);

// A window greyed out (its cover shown) whose cover is lighter than one fade of the window's own
// picture. The window is restored to read its own picture and greyed out again after.
QStringList auditGreyed(QWidget* window, const QString& windowName);
// Every button group of the window whose visible keys show more than one lit.
QStringList auditLitKeys(const QWidget* window, const QString& windowName);
// Every visible widget of the toolkit's own in a dark window that is light; with ownFace, also the
// window itself when it is light (a menu, a popup, a dialog).
QStringList auditLightWidgets(const QWidget* window, const QString& windowName, bool ownFace);
// A message box, or a dialog whose size is not fixed, narrower than its caption needs on a title
// bar.
QStringList auditCaption(const QWidget* box, const QString& windowName);

}  // namespace NS_WindowAudit
