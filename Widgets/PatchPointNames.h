// Names of console channels and patch points, and what the model has patched to a destination, as
// the choice popups' patch questions show them. Each name function clears the caller's buffer and
// writes a C string of at most kPatchNameSize bytes (the terminating null included); a value
// outside a function's table gives an empty name.
#pragma once

class TMemAPIBasic;

constexpr int kPatchNameSize = 32;

// The source patched to a slot or omni output.
void charSlotOmniOutPatch(char* text, int value);
// The source patched to a two-track digital output.
void char2TrDigOutPatch(char* text, int value);
// The source patched to a channel or insert input.
void charInputPatch(char* text, int value);
// The source patched to an effect input.
void charEffectInPatch(char* text, int value);
// A console channel as the channel selector names it; "Illigal" for a channel outside its table.
void charSelectedChannel(char* text, int channel);

// What is patched to a destination of a channel's insert out (1 to 138) or of an effect output
// (1 to 250), named into text: the value read, 0 when nothing is patched or the destination is 0
// or outside the table.
int checkInsOutPatch(int value, TMemAPIBasic& server, char* text);
int checkFxOutPatch(int value, TMemAPIBasic& server, char* text);
