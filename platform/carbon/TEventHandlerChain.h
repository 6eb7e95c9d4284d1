// The installed event handlers of one event target and the dispatch of an event through them.
#pragma once

#include "platform/carbon/CarbonEvents.h"

#include <memory>
#include <mutex>
#include <vector>

class TEventHandlerChain {
public:
  struct Handler {
    EventHandlerUPP proc = nullptr;
    std::vector<EventTypeSpec> types;
    void* userData = nullptr;
    bool removed = false;
    bool matches(UInt32 eventClass, UInt32 eventKind) const;
  };
  using Chain = std::vector<std::shared_ptr<Handler>>;

  // What a handler gets as its call reference: the rest of the chain.
  struct CallRef {
    const Chain* chain = nullptr;
    std::size_t next = 0;
    bool nextCalled = false;
  };

  static TEventHandlerChain& application();

  OSStatus install(EventHandlerUPP proc, UInt32 numTypes, const EventTypeSpec* types, void* userData,
                   EventHandlerRef* out);
  OSStatus remove(EventHandlerRef ref);
  OSStatus send(EventRef event);
  static OSStatus dispatchFrom(const Chain& chain, std::size_t first, EventRef event);

private:
  bool isRemoved(const Handler& h) const;

  mutable std::mutex m_mutex;
  Chain m_handlers;  // newest first
};
