// The native loop, timer, file-source and queue calls over the one main event loop.
#include "platform/carbon/CarbonEvents.h"
#include "platform/carbon/TMainEventLoop.h"

namespace {
EventLoopRef mainLoopRef()
{
  // The reference is the address of the one loop object under an opaque type, so references are
  // checked by comparing addresses and are not to be dereferenced.
  return reinterpret_cast<EventLoopRef>(&TMainEventLoop::instance());
}
bool isMainLoop(EventLoopRef loop)
{
  return loop && loop == mainLoopRef();
}
}  // namespace

EventLoopRef GetMainEventLoop()
{
  return mainLoopRef();
}

EventLoopRef GetCurrentEventLoop()
{
  // With a single loop per process, the answer is the same on whatever thread asks, even one that
  // does not run the loop.
  return mainLoopRef();
}

void RunApplicationEventLoop()
{
  TMainEventLoop::instance().run(kEventDurationForever);
}

void QuitApplicationEventLoop()
{
  TMainEventLoop::instance().quit();
}

OSStatus RunCurrentEventLoop(EventTimeout timeout)
{
  return TMainEventLoop::instance().run(timeout);
}

OSStatus QuitEventLoop(EventLoopRef loop)
{
  // A null or foreign reference is refused before the loop is touched, so it cannot stop the main
  // loop by mistake.
  if (!isMainLoop(loop))
    return paramErr;
  TMainEventLoop::instance().quit();
  return noErr;
}

OSStatus ServeMainEventLoopOnce()
{
  return TMainEventLoop::instance().serveOnce();
}

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc)
{
  // The UPP is the procedure pointer itself; nothing is allocated, which is why disposing of it
  // has nothing to do.
  return proc;
}

void DisposeEventLoopTimerUPP(EventLoopTimerUPP) {}

OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval fireDelay, EventTimerInterval interval,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer)
{
  if (!isMainLoop(loop))
    return paramErr;
  return TMainEventLoop::instance().installTimer(fireDelay, interval, proc, userData, outTimer);
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer)
{
  if (!timer)
    return paramErr;
  return TMainEventLoop::instance().removeTimer(timer);
}

OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, EventTimerInterval nextFire)
{
  if (!timer)
    return paramErr;
  return TMainEventLoop::instance().setNextFire(timer, nextFire);
}

UInt32 CountEventLoopTimers(EventLoopRef loop)
{
  // The return type has no room for an error code, so a null or foreign loop counts as having 0
  // timers.
  return isMainLoop(loop) ? TMainEventLoop::instance().timerCount() : 0;
}

OSStatus InstallEventLoopFileSource(EventLoopRef loop, int fd, short pollEvents, EventLoopSourceProcPtr proc,
                                    void* userData, EventLoopSourceRef* outSource)
{
  if (!isMainLoop(loop))
    return paramErr;
  return TMainEventLoop::instance().installSource(fd, pollEvents, proc, userData, outSource);
}

OSStatus RemoveEventLoopFileSource(EventLoopSourceRef source)
{
  if (!source)
    return paramErr;
  return TMainEventLoop::instance().removeSource(source);
}

EventQueueRef GetMainEventQueue()
{
  // The queue is the same object as the loop, seen through another opaque type.
  return reinterpret_cast<EventQueueRef>(&TMainEventLoop::instance());
}

// The priority is ignored: high and low events go through the same post call. The caller keeps its
// own reference and still has to release it.
OSStatus PostEventToQueue(EventQueueRef queue, EventRef event, SInt16)
{
  if (!event || queue != GetMainEventQueue())
    return paramErr;
  TMainEventLoop::instance().post(event);
  return noErr;
}
