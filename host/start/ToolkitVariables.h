// The toolkit's variables of the environment, checked at start before the session's lock is taken:
// the toolkit takes them as they are, and aborts the process on a platform it does not have, or
// draws the windows at a size it cannot (a crash) or lays their text out at a resolution it cannot
// get through (a main loop that no longer answers a quit). Each check answers false with the
// sentence that names the variable, its value and what the toolkit can take.
#pragma once

#include <QString>

namespace ToolkitVariables {

// QT_SCALE_FACTOR and QT_FONT_DPI, each unset or empty or within ToolkitVariableRanges, and the
// resolution of the text on screen they give together within its bound.
bool drawable(QString* sentence);
// QT_QPA_PLATFORM, unset or empty or naming (among its choices, separated by ';') a platform the
// toolkit has a plug-in for.
bool platformKnown(QString* sentence);

}  // namespace ToolkitVariables
