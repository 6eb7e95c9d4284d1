// The keyboard focus as a user sees it: every control the Tab key reaches in a window shows that it
// holds the focus, by a mark (a frame or a colour) that stands at 3:1 or more against the control's
// unfocused picture and is large enough to be seen: more than a text cursor. Each failure is one
// line naming the window and the control.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace NS_WindowAudit {

// The least contrast of a focus mark against what the control shows without the focus.
constexpr double kFocusContrast = 3.0;
// The least number of pixels of a focus mark: a one-pixel frame round a box of ten pixels a side.
// A line edit's text cursor alone is fewer.
constexpr int kLeastFocusMark = 40;

// The pixels of the focused picture that stand at kFocusContrast or more from the same pixel of
// the unfocused picture (pictures of one size; -1 when the sizes differ).
int focusMarkPixels(const QImage& unfocused, const QImage& focused);
// Walks the window's Tab chain once round, from the control that holds the focus, with the Tab key
// as a user presses it; fails each control the key gives the focus to whose mark is too faint or
// too small, and a Tab key that leaves the window. The window must be shown and active. reached,
// when given, receives the names of the controls the key reached, in order (pathOf).
QStringList auditFocusMarks(QWidget* window, const QString& windowName, QStringList* reached = nullptr);

}  // namespace NS_WindowAudit
