// Native key events handed over by the host, as toolkit key presses.
#pragma once

#include "platform/carbon/CarbonEvents.h"

class QWidget;

// The toolkit's modifier state for a native modifier word (Shift 0x100, Control 0x200, Alt 0x400,
// Meta 0x800, Keypad 0x4000).
int TranslateKeyModifierMacToQt(int modifiers);
// The toolkit key for the state, the character code (a signed byte) and the virtual key code, or
// 0xFFFF (Qt::Key_unknown) for a key no table lists.
int TranslateKeyCodeMacToQt(int state, int character, int keyCode);
// Sends a raw key-down event (or the one inside a text-input event) to the widget as a key press:
// 1 when the widget accepted it, else 0.
int SendKeyEvent(OpaqueEventRef* event, QWidget* widget);
