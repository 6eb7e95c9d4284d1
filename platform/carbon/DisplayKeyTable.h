// How the display's keys become native key events: per key symbol, the character code and the
// native virtual key code the event carries, and whether it is a keypad key.
#pragma once

#include "platform/carbon/MacTypes.h"

struct DisplayKeyRow {
  unsigned long keysym;  // X11 key symbol
  UInt8 charCode;  // the native character code
  UInt16 keyCode;  // the native virtual key code
  bool keypad;  // sets the num-lock (keypad) modifier bit
};

// A key symbol that no row names: printable Latin-1 symbols carry their own code as character and
// this key code, which no native table lists.
constexpr UInt16 kUnlistedKeyCode = 0xFFFF;

extern const DisplayKeyRow kDisplayKeyRows[];
extern const int kDisplayKeyRowCount;
