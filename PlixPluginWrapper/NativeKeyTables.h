// The three tables that turn a native key event into a toolkit key press. Each ends with a row
// whose toolkit value is 0.
#pragma once

struct TKeySymPair {
  int native;  // native modifier mask, character code or virtual key code
  int toolkit;  // toolkit modifier bit or key
};

// (native modifier mask, toolkit modifier bit): the command key gives Control, the control key Meta.
extern const TKeySymPair modifier_syms[];
// (8-bit character code, toolkit key), searched in order.
extern const TKeySymPair key_syms[];
// (native virtual key code, toolkit key): the function keys.
extern const TKeySymPair keyscan_syms[];
