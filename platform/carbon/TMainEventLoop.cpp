/*
 * Runs timers, posted events and file descriptor sources on one thread at a time. Each round of
 * run fires the due timers, dispatches the queue, then sleeps in ppoll until a descriptor is
 * ready, the next timer is due or the timeout ends. Other threads may post, quit or change timers
 * and sources: they alter the shared state under the mutex, or the atomic quit flag, and then
 * write to an eventfd that ends the sleep. Callbacks run with the mutex released, so they may call
 * back into the loop or run it nested.
 */
#include "platform/carbon/TMainEventLoop.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TMainEventLoop& TMainEventLoop::instance()
{
  // Never destroyed: timers and handlers of other libraries may still go away at process exit.
  static TMainEventLoop* loop = new TMainEventLoop;
  return *loop;
}

// Non-blocking mode is what lets drainWake stop at an empty counter instead of hanging.
TMainEventLoop::TMainEventLoop() : m_wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TMainEventLoop::~TMainEventLoop()
{
  if (m_wakeFd >= 0)
    close(m_wakeFd);
}

TMainEventLoop::Clock::duration TMainEventLoop::toDuration(double seconds)
{
  // Written as a negation so that NaN also gives zero, along with negative values.
  if (!(seconds > 0.0))
    return Clock::duration::zero();
  // Keep far futures representable.
  seconds = std::min(seconds, 1.0e9);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void TMainEventLoop::wake()
{
  if (m_wakeFd < 0)
    return;
  const std::uint64_t one = 1;
  // A full counter already wakes the loop; nothing to do about a failed write.
  [[maybe_unused]] ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

void TMainEventLoop::drainWake()
{
  std::uint64_t value = 0;
  // A read takes the whole counter and resets it to zero, so many wakes collapse into one and the
  // following read fails, ending the loop.
  while (m_wakeFd >= 0 && ::read(m_wakeFd, &value, sizeof value) == sizeof value) {
  }
}

void TMainEventLoop::quit()
{
  // The flag is set before the wake, so the woken loop finds it.
  m_quitRequested.store(true);
  wake();
}

OSStatus TMainEventLoop::installTimer(EventTimerInterval delay, EventTimerInterval interval, EventLoopTimerUPP proc,
                                      void* userData, EventLoopTimerRef* out)
{
  if (!proc || !out || std::isnan(delay) || std::isnan(interval))
    return paramErr;
  auto timer = std::make_shared<Timer>();
  timer->next = Clock::now() + toDuration(delay);
  // A zero or negative interval becomes zero, which marks a one-shot timer.
  timer->interval = toDuration(interval);
  timer->proc = proc;
  timer->userData = userData;
  {
    std::lock_guard lock(m_mutex);
    m_timers.push_back(timer);
  }
  *out = reinterpret_cast<EventLoopTimerRef>(timer.get());
  // The loop may be asleep until a later time and has to work out its wait again.
  wake();
  return noErr;
}

OSStatus TMainEventLoop::removeTimer(EventLoopTimerRef ref)
{
  std::shared_ptr<Timer> found;  // released after the lock
  std::lock_guard lock(m_mutex);
  auto it = std::find_if(m_timers.begin(), m_timers.end(),
                         [ref](const auto& t) { return reinterpret_cast<EventLoopTimerRef>(t.get()) == ref; });
  if (it == m_timers.end())
    return paramErr;
  found = *it;
  // fireDueTimers may already have this timer in its due list; the flag stops it from being fired
  // from there.
  found->removed = true;
  m_timers.erase(it);
  return noErr;
}

// Moves the next firing without touching the interval, and arms a one-shot timer again after it
// has fired.
OSStatus TMainEventLoop::setNextFire(EventLoopTimerRef ref, EventTimerInterval delay)
{
  {
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [ref](const auto& t) { return reinterpret_cast<EventLoopTimerRef>(t.get()) == ref; });
    if (it == m_timers.end())
      return paramErr;
    (*it)->next = Clock::now() + toDuration(delay);
    (*it)->armed = true;
  }
  wake();
  return noErr;
}

UInt32 TMainEventLoop::timerCount() const
{
  std::lock_guard lock(m_mutex);
  // Includes one-shot timers that have fired, since they stay in the list until removed.
  return UInt32(m_timers.size());
}

OSStatus TMainEventLoop::installSource(int fd, short events, EventLoopSourceProcPtr proc, void* userData,
                                       EventLoopSourceRef* out)
{
  if (fd < 0 || !proc || !out)
    return paramErr;
  auto source = std::make_shared<Source>();
  source->fd = fd;
  source->events = events;
  source->proc = proc;
  source->userData = userData;
  {
    std::lock_guard lock(m_mutex);
    m_sources.push_back(source);
  }
  *out = reinterpret_cast<EventLoopSourceRef>(source.get());
  // Makes a sleeping loop rebuild its descriptor list, which was copied before this source
  // existed.
  wake();
  return noErr;
}

OSStatus TMainEventLoop::removeSource(EventLoopSourceRef ref)
{
  std::shared_ptr<Source> found;
  std::lock_guard lock(m_mutex);
  auto it = std::find_if(m_sources.begin(), m_sources.end(),
                         [ref](const auto& s) { return reinterpret_cast<EventLoopSourceRef>(s.get()) == ref; });
  if (it == m_sources.end())
    return paramErr;
  found = *it;
  // Tells a round that has already copied the source list to skip this source.
  found->removed = true;
  m_sources.erase(it);
  return noErr;
}

void TMainEventLoop::post(EventRef event)
{
  // The queue holds its own reference, so the caller may release the event right after posting.
  // dispatchQueued drops it after sending.
  RetainEvent(event);
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(event);
  }
  wake();
}

void TMainEventLoop::fireDueTimers()
{
  const auto now = Clock::now();
  // Holds shared ownership, so a timer can remove itself in its callback and still be valid when
  // firing is cleared.
  std::vector<std::shared_ptr<Timer>> due;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& t : m_timers) {
      if (t->armed && !t->firing && t->next <= now)
        due.push_back(t);
    }
  }
  for (const auto& t : due) {
    EventLoopTimerUPP proc = nullptr;
    void* userData = nullptr;
    {
      std::lock_guard lock(m_mutex);
      // Checked again because an earlier callback in this round may have removed the timer, or a
      // nested run may be involved.
      if (t->removed || t->firing)
        continue;
      if (t->interval == Clock::duration::zero()) {
        // Disarmed before the callback, so a setNextFire made inside it remains in force.
        t->armed = false;
      } else {
        // A late loop does not fire a burst of catch-up ticks.
        t->next += t->interval;
        // With an interval of 10 and a firing due at 100, a loop at 105 keeps the beat and sets
        // 110. At 135, 110 is already past, so the next firing is 145.
        if (t->next <= now)
          t->next = now + t->interval;
      }
      // Keeps a nested run inside the callback from firing the same timer again.
      t->firing = true;
      proc = t->proc;
      userData = t->userData;
    }
    proc(reinterpret_cast<EventLoopTimerRef>(t.get()), userData);
    std::lock_guard lock(m_mutex);
    t->firing = false;
  }
}

void TMainEventLoop::dispatchQueued()
{
  // Only what is queued now; events posted by the handlers wait for the next round.
  std::deque<EventRef> batch;
  {
    std::lock_guard lock(m_mutex);
    if (m_queue.empty())
      return;  // the idle tick allocates nothing
    // The queue's references move to the batch, which a run nested in a handler cannot see; it
    // dispatches only newer events.
    batch.swap(m_queue);
  }
  for (EventRef event : batch) {
    SendEventToEventTarget(event, GetApplicationEventTarget());
    ReleaseEvent(event);
  }
}

void TMainEventLoop::waitAndServeSources(Clock::time_point until, bool forever)
{
  std::vector<std::shared_ptr<Source>> sources;
  Clock::time_point wakeAt = until;
  bool haveWakeAt = !forever;
  {
    std::lock_guard lock(m_mutex);
    // An event posted since the last dispatch must not wait behind a sleep. One posted after this
    // lock is released writes to the wake descriptor, so ppoll returns at once.
    if (!m_queue.empty())
      return;
    sources = m_sources;
    for (const auto& t : m_timers) {
      // A firing timer may already be past its next time. Counting it would make a nested run spin
      // without sleeping, as fireDueTimers skips it.
      if (!t->armed || t->firing)
        continue;
      // The earliest time wins: with the timeout 500 ms away and a timer due in 20 ms, the wait is
      // 20 ms.
      if (!haveWakeAt || t->next < wakeAt) {
        wakeAt = t->next;
        haveWakeAt = true;
      }
    }
  }

  // Without file sources the wake-up descriptor alone is watched, from the stack.
  pollfd wakeOnly{m_wakeFd, POLLIN, 0};
  std::vector<pollfd> fds;
  if (!sources.empty()) {
    fds.reserve(sources.size() + 1);
    fds.push_back(wakeOnly);
    for (const auto& s : sources)
      fds.push_back({s->fd, s->events, 0});
  }
  pollfd* watched = sources.empty() ? &wakeOnly : fds.data();
  const nfds_t watchedCount = sources.empty() ? 1 : nfds_t(fds.size());

  timespec ts{};
  // Stays null when there is neither a timeout nor an armed timer, and ppoll then waits for a
  // descriptor without limit.
  timespec* timeout = nullptr;
  if (haveWakeAt) {
    auto left = wakeAt - Clock::now();
    if (left < Clock::duration::zero())
      left = Clock::duration::zero();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    // 1.5 seconds splits into tv_sec 1 and tv_nsec 500000000, keeping the second field below one
    // billion as ppoll requires.
    ts.tv_sec = time_t(ns / 1000000000);
    ts.tv_nsec = long(ns % 1000000000);
    timeout = &ts;
  }
  const int ready = ppoll(watched, watchedCount, timeout, nullptr);
  // Covers a timeout as well as a failure such as a signal; run then starts another round with a
  // newly computed wait.
  if (ready <= 0)
    return;
  if (watched[0].revents)
    drainWake();
  for (std::size_t i = 1; i < watchedCount; ++i) {
    if (!fds[i].revents)
      continue;
    // Slot 0 is the wake descriptor, so sources sit one place lower than their poll entries. A
    // callback earlier in this loop may have removed this one.
    const auto& s = sources[i - 1];
    bool removed;
    {
      std::lock_guard lock(m_mutex);
      removed = s->removed;
    }
    if (!removed)
      s->proc(reinterpret_cast<EventLoopSourceRef>(s.get()), s->fd, fds[i].revents, s->userData);
  }
}

bool TMainEventLoop::enter()
{
  const auto self = std::this_thread::get_id();
  std::thread::id idle{};
  // On failure the exchange puts the current runner into idle. If that is this thread, the call is
  // nested and allowed; another thread is refused.
  if (!m_runner.compare_exchange_strong(idle, self) && idle != self)
    return false;
  ++m_depth;
  return true;
}

void TMainEventLoop::leave()
{
  // Only the outermost leave gives up the loop; the default thread id marks it as free.
  if (--m_depth == 0)
    m_runner.store(std::thread::id{});
}

OSStatus TMainEventLoop::serveOnce()
{
  if (!enter())
    return paramErr;
  fireDueTimers();
  dispatchQueued();
  // The time is up at once: the sources are polled without waiting.
  waitAndServeSources(Clock::now(), false);
  leave();
  // The quit is meant for the run that the caller's loop sits in: it stays pending for that run.
  return m_quitRequested.load() ? eventLoopQuitErr : OSStatus(noErr);
}

OSStatus TMainEventLoop::run(EventTimeout timeout)
{
  if (!enter())
    return paramErr;

  const bool forever = timeout < 0.0;
  const auto until = Clock::now() + toDuration(forever ? 0.0 : timeout);
  OSStatus result = eventLoopTimedOutErr;
  for (;;) {
    // Taking the flag clears it, so one quit ends one run: the innermost when runs are nested. A
    // quit requested before run ends it before any callback.
    if (m_quitRequested.exchange(false)) {
      result = eventLoopQuitErr;
      break;
    }
    fireDueTimers();
    dispatchQueued();
    // Catches a quit from a timer or handler before the loop goes to sleep.
    if (m_quitRequested.exchange(false)) {
      result = eventLoopQuitErr;
      break;
    }
    // Tested after the work, so a timeout of 0 still fires due timers and dispatches the queue
    // once, but leaves before sources are polled.
    if (!forever && Clock::now() >= until)
      break;
    waitAndServeSources(until, forever);
  }

  leave();
  return result;
}
