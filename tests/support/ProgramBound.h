// A test program's own bound. A program whose device, host or display falls silent stops there with a
// sentence that names the case it was in and the wait it stood in, before the test runner's time-out
// cuts it off mid-case without a word. The bound is TOVRA_TEST_PROGRAM_BOUND seconds from the
// program's start (tests/CMakeLists.txt sets it below the runner's time-out); without it, nothing is
// bounded here.
#pragma once

// Notes that the GUI thread now waits at that line of that file, in the case that runs, and keeps
// watch on the bound from the first wait on.
void programWaitsAt(const char* file, int line);

// The wait noted last has ended.
void programWaitEnded();

// Stops the watch, for a main that waits for its threads to end before it returns.
void endProgramBound();
