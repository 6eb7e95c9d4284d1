// The audit of one open window for labels that stand over empty space: a caption or value that is
// shown (in a font, or on a picture) names the control nearest below it or beside it on its right
// (within a few pixels); when that control has hidden itself (a control the bound channel lacks)
// and nothing shown covers its place, the label names nothing a user can reach, and fails. A
// section the window covers whole (a plain cover over it) hides its labels with its controls.
#pragma once

#include "TTextOverlaps.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// One line per shown label whose control is hidden and not covered.
QStringList auditHiddenControls(const QWidget* window, const QString& windowName, const QList<TShownText>& texts);

}  // namespace NS_WindowAudit
