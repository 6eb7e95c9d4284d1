// Waiting in a test on the GUI thread for something to happen: the thread's whole delivery (posted
// events and due timers) runs until the condition holds, within a generous bound. Each wait is noted
// for the program's own bound (support/ProgramBound.h), which names it if the program stops in it.
#pragma once

#include "support/ProgramBound.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>

// Delivers posted events and due timers on this (the GUI) thread until the condition holds; false
// when the bound passed first. The file and line are those of the caller.
inline bool runUntil(const std::function<bool()>& done, double boundSeconds = 30.0, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE())
{
  programWaitsAt(file, line);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  bool held = true;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      held = false;
      break;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    QThread::yieldCurrentThread();
  }
  programWaitEnded();
  return held;
}
