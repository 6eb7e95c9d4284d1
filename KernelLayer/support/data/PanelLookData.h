// The colours of the editor's panel look and the style sheet that gives them to the toolkit's
// widgets; %-numbered places in the sheet take the colours in the order of TPanelColours.
#pragma once

#include "KernelLayer/support/PanelLook.h"

namespace NS_PanelLook {

extern const TPanelColours kPanelColours;
extern const char* const kWidgetSheet;
extern const char* const kMenuSheet;
extern const char* const kScrollBarSheet;

}  // namespace NS_PanelLook
