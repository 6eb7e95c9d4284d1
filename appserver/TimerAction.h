// The tick of the application's 1 ms native timer: delivers the toolkit's posted events (calls
// carried to the GUI thread, observer updates), then its due timers and window-system events, then
// the deletions asked for outside any event handler. Does nothing without an application, while it
// closes, on any thread but the application's, when re-entered from inside a tick, and inside a loop
// of the toolkit's own (which delivers all of that itself).
#pragma once

#include "platform/carbon/CarbonEvents.h"

void TimerAction(EventLoopTimerRef timer, void* userData);
