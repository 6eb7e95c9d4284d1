// The audit of one open window for value displays too small for what their controls can show: a
// display that shows a control's text (a knob's, a fader's, an aux bar's; a text slider shows its
// own) is given every text the control can give over its whole range (its display table's strings,
// its number format; an effect display reads the effect unit's current value whatever value it is
// handed, so there the current text) and each is measured, drawn in the display's own font, as the
// window audit measures every text (auditTexts, TWindowAudit.h). A display is found by the text
// its control sends it; what it showed is put back after.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// One line per shown display that cannot hold a text of its shown control, naming the window,
// the display, the control and the longest text that does not fit.
QStringList auditValueTexts(QWidget* window, const QString& windowName);

// Every text the control can show over its whole range, each once, in the order of its values
// (a knob that carries an on switch also reads "Off"); none for a control that is not bound or
// has no text.
QStringList valueTextsOf(const QWidget* control);

}  // namespace NS_WindowAudit
