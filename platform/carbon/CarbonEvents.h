// The native main event loop, its timers, native events and installed event handlers.
//
// There is one main event loop per process. The host program runs it on its main thread
// (RunApplicationEventLoop); timers installed on it fire on that thread while it runs, and events
// posted to the main queue are dispatched there to the application's event handlers. Timers may be
// installed and removed, and events posted, from any thread.
#pragma once

#include "platform/carbon/MacTypes.h"

using EventTimerInterval = double;  // seconds
using EventTimeout = double;  // seconds
using EventTime = double;  // seconds

constexpr EventTimerInterval kEventDurationSecond = 1.0;
constexpr EventTimerInterval kEventDurationMillisecond = 0.001;
constexpr EventTimerInterval kEventDurationNoWait = 0.0;
constexpr EventTimerInterval kEventDurationForever = -1.0;

// ---- The main event loop ----

struct OpaqueEventLoopRef;
using EventLoopRef = OpaqueEventLoopRef*;

// The process's main event loop (made on first use).
EventLoopRef GetMainEventLoop();
EventLoopRef GetCurrentEventLoop();

// Runs the main loop until QuitApplicationEventLoop is called.
void RunApplicationEventLoop();
// Asks the running main loop to return. Safe from any thread and from a signal handler, once
// GetMainEventLoop() has been called.
void QuitApplicationEventLoop();

// Runs the main loop for at most `timeout` seconds (kEventDurationForever: until quit). Returns
// eventLoopTimedOutErr when the time ran out, eventLoopQuitErr when the loop was asked to quit,
// paramErr when another thread is running the loop.
OSStatus RunCurrentEventLoop(EventTimeout timeout);
// Asks the given loop to return from its innermost run (the request waits for the next run when
// the loop is not running).
OSStatus QuitEventLoop(EventLoopRef loop);
// Serves the main loop once from a loop of another event system that runs on the main loop's
// thread (a toolkit's loop of a modal window, which the main loop's own run is waiting under): fires
// the due timers (not one whose callback is still running), dispatches the queued events and serves
// the file sources that are ready, without waiting. Returns eventLoopQuitErr while a quit is pending
// (it stays pending for the run it was asked of), noErr otherwise, paramErr when another thread runs
// the loop.
OSStatus ServeMainEventLoopOnce();

// ---- Timers ----

struct OpaqueEventLoopTimerRef;
using EventLoopTimerRef = OpaqueEventLoopTimerRef*;
using EventLoopTimerProcPtr = void (*)(EventLoopTimerRef timer, void* userData);
using EventLoopTimerUPP = EventLoopTimerProcPtr;

EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc);
void DisposeEventLoopTimerUPP(EventLoopTimerUPP upp);

// Installs a timer that first fires `fireDelay` seconds from now and then every `interval` seconds
// (0: once only). A timer does not fire again while its own callback is still running.
OSStatus InstallEventLoopTimer(EventLoopRef loop, EventTimerInterval fireDelay, EventTimerInterval interval,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer);
// Removes the timer; allowed inside its own callback. The reference is invalid afterwards.
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);
// Moves the timer's next firing to `nextFire` seconds from now.
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef timer, EventTimerInterval nextFire);
// How many timers are installed on the loop.
UInt32 CountEventLoopTimers(EventLoopRef loop);

// ---- File sources (what the host watches besides its timers: devices, display connection) ----

struct OpaqueEventLoopSourceRef;
using EventLoopSourceRef = OpaqueEventLoopSourceRef*;
// Called on the loop's thread with the poll() events that occurred on the descriptor.
using EventLoopSourceProcPtr = void (*)(EventLoopSourceRef source, int fd, short revents, void* userData);

OSStatus InstallEventLoopFileSource(EventLoopRef loop, int fd, short pollEvents, EventLoopSourceProcPtr proc,
                                    void* userData, EventLoopSourceRef* outSource);
OSStatus RemoveEventLoopFileSource(EventLoopSourceRef source);

// ---- Native events ----

enum : UInt32 {
  kEventClassMouse = fourCharCode("mous"),
  kEventClassKeyboard = fourCharCode("keyb"),
  kEventClassTextInput = fourCharCode("text"),
  kEventClassApplication = fourCharCode("appl"),
  kEventClassAppearance = fourCharCode("appr"),
  kEventClassAppleEvent = fourCharCode("eppc"),
  kEventClassMenu = fourCharCode("menu"),
  kEventClassWindow = fourCharCode("wind"),
  kEventClassControl = fourCharCode("cntl"),
  kEventClassCommand = fourCharCode("cmds"),
  // Matches every class or every kind in an installed handler's type list.
  kEventClassWildcard = fourCharCode("****"),
  kEventKindWildcard = 0xFFFFFFFFu,
};

enum : UInt32 {
  kEventAppActivated = 1,
  kEventAppDeactivated = 2,
  kEventAppQuit = 3,
  kEventMenuBeginTracking = 1,
  kEventMenuEndTracking = 2,
  kEventCommandProcess = 1,
  kEventMouseDown = 1,
  kEventMouseUp = 2,
  kEventRawKeyDown = 1,
  kEventWindowClose = 72,
  kEventWindowClosed = 73,
};

struct OpaqueEventRef;
using EventRef = OpaqueEventRef*;

// A new event of the given class and kind with one reference.
OSStatus CreateEvent(UInt32 eventClass, UInt32 eventKind, EventRef* outEvent);
EventRef RetainEvent(EventRef event);
void ReleaseEvent(EventRef event);
UInt32 GetEventClass(EventRef event);
UInt32 GetEventKind(EventRef event);
// A word the sender may attach to the event (a window, a command...); null by default.
void SetEventUserData(EventRef event, void* userData);
void* GetEventUserData(EventRef event);

// ---- Event handlers ----

struct EventTypeSpec {
  UInt32 eventClass;
  UInt32 eventKind;
};

struct OpaqueEventHandlerCallRef;
using EventHandlerCallRef = OpaqueEventHandlerCallRef*;
struct OpaqueEventHandlerRef;
using EventHandlerRef = OpaqueEventHandlerRef*;
struct OpaqueEventTargetRef;
using EventTargetRef = OpaqueEventTargetRef*;
struct OpaqueEventQueueRef;
using EventQueueRef = OpaqueEventQueueRef*;

// A handler answers noErr when it handled the event, eventNotHandledErr to let the next one try.
using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef nextHandler, EventRef event, void* userData);
using EventHandlerUPP = EventHandlerProcPtr;

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc);
void DisposeEventHandlerUPP(EventHandlerUPP upp);

EventTargetRef GetApplicationEventTarget();

// The handler installed last is asked first.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 numTypes,
                             const EventTypeSpec* typeList, void* userData, EventHandlerRef* outRef);
inline OSStatus InstallApplicationEventHandler(EventHandlerUPP handler, UInt32 numTypes, const EventTypeSpec* typeList,
                                               void* userData, EventHandlerRef* outRef)
{
  return InstallEventHandler(GetApplicationEventTarget(), handler, numTypes, typeList, userData, outRef);
}
OSStatus RemoveEventHandler(EventHandlerRef handler);

// Hands the event to the handlers after the calling one. eventNotHandledErr when none handles it.
// A handler that has called this and then answers eventNotHandledErr ends the dispatch there.
OSStatus CallNextEventHandler(EventHandlerCallRef nextHandler, EventRef event);

// Dispatches the event at once, on the calling thread, to the target's handlers.
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);

// The main loop's queue: posted events are dispatched to the application target on the loop's
// thread, in the order posted. The queue takes its own reference. Safe from any thread.
EventQueueRef GetMainEventQueue();
enum : SInt16 { kEventPriorityLow = 0, kEventPriorityStandard = 1, kEventPriorityHigh = 2 };
OSStatus PostEventToQueue(EventQueueRef queue, EventRef event, SInt16 priority);
