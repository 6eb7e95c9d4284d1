// The time a synchronisation waits for a reply by: the system's steady clock, or one a test puts in
// its place so that a wait of fifty seconds passes in a moment while every second of it is said.
#pragma once

#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QtGlobal>

class TReplyClock {
public:
  virtual ~TReplyClock() = default;
  // Milliseconds since a fixed point of this clock.
  virtual qint64 nowMs() const = 0;
  // Sleeps on the condition, the mutex held, at most the milliseconds of this clock; true when woken.
  virtual bool sleep(TWaitCondition& condition, TMutex& mutex, int milliseconds) = 0;

  // The steady clock of the system.
  static TReplyClock& steady();
};
