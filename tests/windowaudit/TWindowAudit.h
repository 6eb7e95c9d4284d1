// The audit of one open window as a user sees it: every visible child's texts must fit the child's
// contents rectangle as the pixels they light when drawn in their font (the tails of g, j, p, q
// and y included), a panel font must be drawn large enough for its dots to show and with its dots
// on whole pixels (TDotFontPixels.h), every visible
// child must lie wholly inside its parent and the window, every popup's entries must fit its
// box, every row of a list must hold its texts and pictures whole, clear of the frames drawn
// round it (TItemRows.h), no two texts may be drawn over each other (TTextOverlaps.h), every
// text must stand out from what lies round it (TTextContrast.h), no label may stand over the empty
// place of a control that hid itself (THiddenControls.h) and no two children the form keeps apart
// may be drawn over each other (TChildOverlaps.h), nor a child over the frame of a well a picture
// draws (TWellFrames.h). Each failure is one line naming the window, the child and the text.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

QStringList audit(const QWidget* window, const QString& windowName);
// The text checks of the audit for one visible child of the window; fitOnly: only whether each
// text fits the child (not whether its font is drawn large enough).
QStringList auditTexts(const QWidget* child, const QWidget* window, const QString& windowName, bool fitOnly = false);

// The messages of missing pictures and failed checks the toolkit's warning output has carried
// since the last call (installs its handler on the first call).
QStringList takeReports();

}  // namespace NS_WindowAudit
