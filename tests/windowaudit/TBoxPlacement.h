// The audit of where a box or dialog opens: over the window the user acted in, as that window's
// child (the window is its transient parent, so that a window manager keeps it above the window and
// places it there) and centred on it, inside the screen; a box that stands beside another window that stays open
// behind it (a failed synchronisation's beside its progress dialog) instead stands clear of that
// window and next to it. Each failure names the box, where it stands and where its window stands.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// The box, shown, over the window (a top-level window, shown).
QStringList auditBoxOverWindow(const QWidget* box, const QWidget* window, const QString& boxName);
// The box, shown, beside the other window (shown) and the window's child.
QStringList auditBoxBeside(const QWidget* box, const QWidget* other, const QWidget* window, const QString& boxName);

}  // namespace NS_WindowAudit
