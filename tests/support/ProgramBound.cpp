/*
 * Holds the program to a deadline with one watch thread, started by the first noted wait that
 * finds a bound set. Later waits only replace the noted case and place under the mutex, and the
 * thread reads them if the deadline passes. It then ends the whole process with status 1, unless
 * endProgramBound has stopped and joined it first.
 */
#include "support/ProgramBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

const auto kProgramStart = std::chrono::steady_clock::now();

// Never destroyed: the watch may still wait when the program's statics go.
struct Watch {
  std::mutex mutex;
  std::condition_variable ended;
  bool stop = false;
  std::thread* thread = nullptr;
  std::string testCase;
  std::string waitsAt;
};

Watch& watch()
{
  static Watch* const w = new Watch;
  return *w;
}

// The bound in seconds, 0 where none is set or it cannot be read.
long boundSeconds()
{
  const char* text = std::getenv("TOVRA_TEST_PROGRAM_BOUND");
  if (text == nullptr)
    return 0;
  char* end = nullptr;
  const long seconds = std::strtol(text, &end, 10);
  // The whole text must be one positive number: "90" gives 90, while "90s", "0" and "-5" give 0.
  return end != text && *end == '\0' && seconds > 0 ? seconds : 0;
}

std::string caseRunning()
{
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info == nullptr ? std::string() : std::string(info->test_suite_name()) + "." + info->name();
}

void keepWatch(long seconds)
{
  Watch& w = watch();
  std::unique_lock<std::mutex> lock(w.mutex);
  // Waiting releases the mutex, so waits can still be noted; the predicate also catches a stop set
  // before the wait began.
  if (w.ended.wait_until(lock, kProgramStart + std::chrono::seconds(seconds), [&] { return w.stop; }))
    return;
  // The case that runs now; the wait noted is its own only when it was noted in that case.
  const std::string testCase = caseRunning();
  const std::string where = !w.waitsAt.empty() && w.testCase == testCase ? "waiting at " + w.waitsAt
                                                                         : std::string("not in a wait of the tests");
  std::fprintf(stderr,
               "The test program ran past its own bound of %ld s in %s, %s; it stops here, before the test "
               "runner's time-out would cut it off.\n",
               seconds, testCase.empty() ? "no test case" : testCase.c_str(), where.c_str());
  std::fflush(stderr);
  // Skips static destructors and exit handlers while other threads still run; it flushes no
  // streams, hence the fflush before it.
  _exit(1);
}

}  // namespace

void programWaitsAt(const char* file, int line)
{
  Watch& w = watch();
  const std::string testCase = caseRunning();
  std::lock_guard<std::mutex> lock(w.mutex);
  w.testCase = testCase;
  w.waitsAt = std::string(file) + ":" + std::to_string(line);
  // Once stopped, a later wait starts no new thread.
  if (w.thread == nullptr && !w.stop) {
    if (const long seconds = boundSeconds(); seconds > 0)
      w.thread = new std::thread(keepWatch, seconds);
  }
}

void programWaitEnded()
{
  Watch& w = watch();
  std::lock_guard<std::mutex> lock(w.mutex);
  w.waitsAt.clear();
}

void endProgramBound()
{
  Watch& w = watch();
  std::thread* thread = nullptr;
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    w.stop = true;
    // Taken under the lock but joined outside it, since the thread needs the mutex to wake and
    // return.
    thread = w.thread;
    w.thread = nullptr;
  }
  w.ended.notify_all();
  if (thread != nullptr) {
    thread->join();
    delete thread;
  }
}
