// Rules of the selected-channel window that need no window: the ports of the insert-out popup and
// the source number a channel's insert out is patched with, and which form of the channel-on key the
// solo state shows.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

class TMemAPIBasic;

// The value table of the channel popup: this one for unpaired channels, the next three for the
// pairing modes (first mode + 2 x second mode).
constexpr int kChannelPopupTable = kPairChannelNameTableId;

// The insert-out source number of a channel for a port of the element: channel + 13 at an effect
// input (element 107), channel + 31 at every other port.
long change_SelNoToValue(long element, long channel);
// The port of an insert-out selection number (1 to 138): its element, with channel and parameter
// set; 0 (channel and parameter 0) for selection 0 and for a number outside the table.
long getAddr(int selection, long& channel, long& parameter);
// Writes ownChannel's source number into the port (every dirty set, so that it goes to the
// device); the server's result, 0 on success or when the value was there already.
long set_InsertOutSelect(TMemAPIBasic& server, long element, long parameter, long channel, long ownChannel);

// The solo state a channel-on key reflects. dspOn is the channel's effective on state in the signal
// processor, or -1 when the model holds none for the channel (counted as on).
struct TSoloState {
  bool input = false;
  int dspOn = -1;
  int soloStatus = 0;
  int soloModule = 0;
  int totalOn = 0;
  int safe = 0;
};
// True when the key shows its grey form: the channel is off in the signal processor, or an input is
// left out of an active solo (status 1, solo in/out 0 or 3) while neither soloed nor solo safe.
bool soloShowsGrey(const TSoloState& state);
