// Meter rows: one meter placed on a form (the placeholder) becomes a bound row of meters. The
// placeholder keeps its place and is bound to the first channel; copies of it (its address and
// pictures, not its reduction mode) are made to its right as children of the given parent, each
// bound to its own channel or, for the effect rows, its own meter value.
#pragma once

#include "KernelLayer/values/ServerValues.h"
#include "memAPI2/ConsoleChannelNumbers.h"

class CMeter;
class QWidget;
class TMemAPIBasic;

namespace NS_MeterCommon {

// Binds the meter to the server at the channel and remembers the channel as the meter's own, so
// that a rebinding finds it again even while the meter's address has no range for it; a channel of
// -1 (a meter left unbound) binds nothing.
void bindMeter(TMemAPIBasic& server, CMeter* meter, int channel);
// The channel the meter was last bound at: the one bindMeter remembered, else its binding's; -1
// for a meter left unbound.
int meterChannel(const CMeter* meter);
// Lets go of the meter's binding for good: a slot of the window with no meter of the device behind
// it shows its segments unlit, also after the window rebinds its meters.
void leaveUnbound(CMeter* meter);

// count meters from first on, 6 pixels more after every eighth.
void input_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count);
// count meters from first on, in groups of group (a gap after each group; none for a group of 0).
void master_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count, int group);
// count meters from first on, spaced by the factor, 4 pixels more after each of the groups.
void effect_ch_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, int first, int count, int spacing,
                      int groups);
// count meters of one channel, each on the address pattern (%1 its number) with its own number.
void effect_index_helper(QWidget* parent, TMemAPIBasic& server, CMeter* placeholder, const QString& pattern,
                         int channel, int firstNumber, int count, int spacing);

// The meter window's rows: the two input rows of 24, the master stereo meters and the stereo page
// meters on the stereo channels. The rows the window's own pages add are the window's.
using ConsoleChannel::kStereoLeft;
using ConsoleChannel::kStereoRight;
template <class Window>
void postInitialize(Window& window, TMemAPIBasic& server)
{
  input_helper(window.input_meter_frame, server, window.meter_01, 0, 24);
  input_helper(window.input_meter_frame, server, window.meter_25, 24, 24);
  // The stereo channels of the console's numbering bind the stereo range of the level address.
  master_helper(window.master_meter_frame, server, window.meter_stereo_l,
                TServerValues::consoleBindingChannel(kStereoLeft), 1, 4);
  master_helper(window.master_meter_frame, server, window.meter_stereo_r,
                TServerValues::consoleBindingChannel(kStereoRight), 1, 4);
  bindMeter(server, window.stereo_meterL, TServerValues::consoleBindingChannel(kStereoLeft));
  bindMeter(server, window.stereo_meterR, TServerValues::consoleBindingChannel(kStereoRight));
}

}  // namespace NS_MeterCommon
