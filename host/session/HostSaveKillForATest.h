// A test's stand-in for a run that is killed in the middle of a save (a kill, a power cut), set by
// the environment's TOVRA4K_HOST_TEST_KILL_AT as "STEP NAME": the process ends by SIGKILL, at once
// and with nothing more done, as soon as a whole-file save of a file named NAME (the name in its
// folder) has taken the step STEP ("written": its bytes handed to the system, "synced": on the disk,
// "renamed": the temporary file renamed over the file; SaveSteps). Without the variable nothing is
// watched.
#pragma once

namespace NS_HostSaveKill {

// Before the saves to be watched: puts the kill the environment asks for on them.
void killForATest();

}  // namespace NS_HostSaveKill
