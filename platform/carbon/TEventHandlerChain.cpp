/*
 * Keeps reference-counted events with typed parameters, and offers a sent event to the installed
 * handlers from newest to oldest until one handles it. SendEventToEventTarget copies the matching
 * handlers into a chain under the lock and runs them with the lock released, so a handler may
 * itself install, remove or send. CallNextEventHandler re-enters the same dispatch further down
 * the chain, through the call reference its handler was given. The one target accepted here is the
 * application's, whose handler list is shared by the whole process.
 */
#include "platform/carbon/TEventHandlerChain.h"

#include "platform/carbon/EventParameters.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

// ---- Events ----

struct OpaqueEventRef {
  // The creator owns this first reference.
  std::atomic<int> refs{1};
  UInt32 eventClass = 0;
  UInt32 eventKind = 0;
  void* userData = nullptr;
  // Named parameters: type and bytes; an event reference held as a parameter is retained.
  struct Parameter {
    EventParamType type = 0;
    std::vector<UInt8> bytes;
  };
  // Held while the map is read or changed, but not while a replaced event reference is released.
  std::mutex parameterMutex;
  std::map<EventParamName, Parameter> parameters;

  ~OpaqueEventRef()
  {
    for (auto& entry : parameters)
      releaseHeldEvent(entry.second);
  }

  static void releaseHeldEvent(const Parameter& parameter)
  {
    // The size test also makes this a no-op for a default-constructed parameter, which has no
    // bytes.
    if (parameter.type != typeEventRef || parameter.bytes.size() != sizeof(EventRef))
      return;
    EventRef held = nullptr;
    std::memcpy(&held, parameter.bytes.data(), sizeof held);
    ReleaseEvent(held);
  }
};

OSStatus CreateEvent(UInt32 eventClass, UInt32 eventKind, EventRef* outEvent)
{
  if (!outEvent)
    return paramErr;
  auto* event = new OpaqueEventRef;
  event->eventClass = eventClass;
  event->eventKind = eventKind;
  *outEvent = event;
  return noErr;
}

EventRef RetainEvent(EventRef event)
{
  if (event)
    event->refs.fetch_add(1);
  return event;
}

void ReleaseEvent(EventRef event)
{
  // fetch_sub returns the count before the decrement, so 1 means this call dropped the last
  // reference and one thread alone deletes.
  if (event && event->refs.fetch_sub(1) == 1)
    delete event;
}

UInt32 GetEventClass(EventRef event)
{
  return event ? event->eventClass : 0;
}

UInt32 GetEventKind(EventRef event)
{
  return event ? event->eventKind : 0;
}

void SetEventUserData(EventRef event, void* userData)
{
  if (event)
    event->userData = userData;
}

void* GetEventUserData(EventRef event)
{
  return event ? event->userData : nullptr;
}

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size, const void* data)
{
  if (!event || (size && !data))
    return paramErr;
  // With this check, the copy into held below reads exactly one pointer, and data cannot be null
  // there because the size is not zero.
  if (type == typeEventRef && size != sizeof(EventRef))
    return paramErr;
  OpaqueEventRef::Parameter parameter;
  parameter.type = type;
  parameter.bytes.assign(static_cast<const UInt8*>(data), static_cast<const UInt8*>(data) + size);
  // The new reference is taken before the old one is released. Setting the same event again could
  // otherwise delete it when the parameter held its last reference.
  if (type == typeEventRef) {
    EventRef held = nullptr;
    std::memcpy(&held, data, sizeof held);
    RetainEvent(held);
  }
  // Receives the previous value under the lock. For a new name it stays empty and its release does
  // nothing.
  OpaqueEventRef::Parameter old;
  {
    std::lock_guard<std::mutex> lock(event->parameterMutex);
    auto& slot = event->parameters[name];
    old = std::move(slot);
    slot = std::move(parameter);
  }
  // Done after unlocking, since dropping the last reference deletes the held event and in turn
  // releases the events among its own parameters.
  OpaqueEventRef::releaseHeldEvent(old);
  return noErr;
}

// An event reference read this way is borrowed: it is not retained for the caller, who must call
// RetainEvent to keep it beyond the life of the parameter.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType, EventParamType* actualType,
                           UInt32 bufferSize, UInt32* actualSize, void* data)
{
  if (!event)
    return paramErr;
  std::lock_guard<std::mutex> lock(event->parameterMutex);
  const auto it = event->parameters.find(name);
  if (it == event->parameters.end())
    return eventParameterNotFoundErr;
  const OpaqueEventRef::Parameter& parameter = it->second;
  if (desiredType != typeWildCard && desiredType != parameter.type)
    return errAECoercionFail;
  const auto size = UInt32(parameter.bytes.size());
  if (actualType)
    *actualType = parameter.type;
  if (actualSize)
    *actualSize = size;
  // Copies what fits and still returns noErr: with 8 stored bytes and a 4-byte buffer, 4 bytes are
  // copied and actualSize is 8, which is how a caller notices the cut.
  if (data && bufferSize)
    std::memcpy(data, parameter.bytes.data(), std::min(bufferSize, size));
  return noErr;
}

// ---- Handler chains ----

bool TEventHandlerChain::Handler::matches(UInt32 eventClass, UInt32 eventKind) const
{
  // Class and kind must both match within the same entry. An empty list matches nothing.
  return std::any_of(types.begin(), types.end(), [&](const EventTypeSpec& t) {
    return (t.eventClass == kEventClassWildcard || t.eventClass == eventClass) &&
           (t.eventKind == kEventKindWildcard || t.eventKind == eventKind);
  });
}

TEventHandlerChain& TEventHandlerChain::application()
{
  // The instance is not deleted, so it stays usable during static destruction.
  static TEventHandlerChain* chain = new TEventHandlerChain;
  return *chain;
}

OSStatus TEventHandlerChain::install(EventHandlerUPP proc, UInt32 numTypes, const EventTypeSpec* types, void* userData,
                                     EventHandlerRef* out)
{
  if (!proc || (numTypes && !types))
    return paramErr;
  auto handler = std::make_shared<Handler>();
  handler->proc = proc;
  handler->types.assign(types, types + numTypes);
  handler->userData = userData;
  {
    std::lock_guard lock(m_mutex);
    // Inserting at the front is what makes newer handlers see an event first.
    m_handlers.insert(m_handlers.begin(), handler);
  }
  if (out)
    *out = reinterpret_cast<EventHandlerRef>(handler.get());
  return noErr;
}

OSStatus TEventHandlerChain::remove(EventHandlerRef ref)
{
  // Declared before the lock, so a last reference is dropped after the unlock.
  std::shared_ptr<Handler> found;
  std::lock_guard lock(m_mutex);
  auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                         [ref](const auto& h) { return reinterpret_cast<EventHandlerRef>(h.get()) == ref; });
  if (it == m_handlers.end())
    return paramErr;
  found = *it;
  // A send in progress may still hold this handler in its copied chain; the flag makes
  // dispatchFrom pass over it.
  found->removed = true;
  m_handlers.erase(it);
  return noErr;
}

bool TEventHandlerChain::isRemoved(const Handler& h) const
{
  std::lock_guard lock(m_mutex);
  return h.removed;
}

OSStatus TEventHandlerChain::send(EventRef event)
{
  if (!event)
    return paramErr;
  // Its shared pointers keep the handlers alive until the dispatch ends, even one that removes
  // itself while running.
  Chain chain;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& h : m_handlers) {
      if (h->matches(event->eventClass, event->eventKind))
        chain.push_back(h);
    }
  }
  return dispatchFrom(chain, 0, event);
}

// Runs the chain from first on. With handlers C, B, A, if C calls the next handler, its call
// reference holds index 1 and B runs nested; if B answers eventNotHandledErr, the nested loop goes
// on to A. A's status returns to C, and whatever C then returns is final because nextCalled is
// set.
OSStatus TEventHandlerChain::dispatchFrom(const Chain& chain, std::size_t first, EventRef event)
{
  for (std::size_t i = first; i < chain.size(); ++i) {
    const Handler& h = *chain[i];
    if (application().isRemoved(h))
      continue;
    // Lives on the stack, so the reference a handler gets is valid only until that handler
    // returns.
    CallRef call;
    call.chain = &chain;
    call.next = i + 1;
    const OSStatus status = h.proc(reinterpret_cast<EventHandlerCallRef>(&call), event, h.userData);
    if (status != eventNotHandledErr || call.nextCalled)
      return status;
  }
  return eventNotHandledErr;
}

// ---- The handler calls ----

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc)
{
  return proc;
}

void DisposeEventHandlerUPP(EventHandlerUPP) {}

EventTargetRef GetApplicationEventTarget()
{
  return reinterpret_cast<EventTargetRef>(&TEventHandlerChain::application());
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, UInt32 numTypes,
                             const EventTypeSpec* typeList, void* userData, EventHandlerRef* outRef)
{
  if (target != GetApplicationEventTarget())
    return paramErr;
  return TEventHandlerChain::application().install(handler, numTypes, typeList, userData, outRef);
}

OSStatus RemoveEventHandler(EventHandlerRef handler)
{
  if (!handler)
    return paramErr;
  return TEventHandlerChain::application().remove(handler);
}

OSStatus CallNextEventHandler(EventHandlerCallRef nextHandler, EventRef event)
{
  if (!nextHandler || !event)
    return paramErr;
  auto* call = reinterpret_cast<TEventHandlerChain::CallRef*>(nextHandler);
  // Set before dispatching, so the outer loop does not run the rest of the chain again. The index
  // is left as it is: a second call from the same handler repeats the same remainder.
  call->nextCalled = true;
  return TEventHandlerChain::dispatchFrom(*call->chain, call->next, event);
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target)
{
  if (target != GetApplicationEventTarget())
    return paramErr;
  return TEventHandlerChain::application().send(event);
}
