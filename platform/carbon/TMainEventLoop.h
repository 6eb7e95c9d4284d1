// The process's main event loop behind the native loop, timer and queue calls.
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TMainEventLoop {
public:
  using Clock = std::chrono::steady_clock;

  static TMainEventLoop& instance();

  // Runs until quit (timeout < 0) or until the timeout has passed.
  OSStatus run(EventTimeout timeout);
  // One round without waiting, from a loop of another event system on the loop's thread: due
  // timers, queued events, ready sources. eventLoopQuitErr while a quit is pending (left pending).
  OSStatus serveOnce();
  // Async-signal-safe: an atomic store and a write to the wake-up descriptor.
  void quit();

  OSStatus installTimer(EventTimerInterval delay, EventTimerInterval interval, EventLoopTimerUPP proc, void* userData,
                        EventLoopTimerRef* out);
  OSStatus removeTimer(EventLoopTimerRef timer);
  OSStatus setNextFire(EventLoopTimerRef timer, EventTimerInterval delay);
  UInt32 timerCount() const;

  OSStatus installSource(int fd, short events, EventLoopSourceProcPtr proc, void* userData, EventLoopSourceRef* out);
  OSStatus removeSource(EventLoopSourceRef source);

  // Takes a reference of its own on the event.
  void post(EventRef event);

private:
  struct Timer {
    Clock::time_point next;
    Clock::duration interval{};
    bool armed = true;
    bool firing = false;
    bool removed = false;
    EventLoopTimerUPP proc = nullptr;
    void* userData = nullptr;
  };
  struct Source {
    int fd = -1;
    short events = 0;
    bool removed = false;
    EventLoopSourceProcPtr proc = nullptr;
    void* userData = nullptr;
  };

  TMainEventLoop();
  ~TMainEventLoop();

  void wake();
  void drainWake();
  void fireDueTimers();
  void dispatchQueued();
  void waitAndServeSources(Clock::time_point until, bool forever);
  // Makes the calling thread the running one (one more level); false when another thread runs.
  bool enter();
  void leave();
  static Clock::duration toDuration(double seconds);

  mutable std::mutex m_mutex;
  std::vector<std::shared_ptr<Timer>> m_timers;
  std::vector<std::shared_ptr<Source>> m_sources;
  std::deque<EventRef> m_queue;
  int m_wakeFd = -1;
  std::atomic<bool> m_quitRequested{false};
  std::atomic<std::thread::id> m_runner{};
  int m_depth = 0;  // nested runs, touched only by the running thread
};
