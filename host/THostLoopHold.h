// A test's stand-ins for a main loop that does not answer a quit at once, set by the environment's
// TOVRA4K_HOST_TEST_HOLD_LOOP: the main loop's first timer says "the main loop is held" and comes
// back never, waiting on nothing ("1", as a toolkit wait that never returns) or running on ("busy",
// as a loop that never ends); with "slow" it comes back twice the quit's answer bound after a quit
// signal, having run in short spells with rests between them all the while, as a main thread runs
// on a machine so busy that it gets little of the processors.
#pragma once

class THostLoop;

namespace NS_HostLoopHold {

// Before the loop runs: puts the hold the environment asks for on the loop's first timer.
void holdForATest(THostLoop& loop);

}  // namespace NS_HostLoopHold
