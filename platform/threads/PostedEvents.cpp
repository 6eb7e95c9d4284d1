#include "platform/threads/PostedEvents.h"

#if defined(TOVRA_THREAD_SANITIZER)

namespace {

// Called by the toolkit before it delivers any event, on the receiver's thread: the event marked by
// its poster, the receiver marked by a thread that asked for its deletion (deleteLater).
bool orderDelivery(void** data)
{
  NS_ThreadSanitizer::happensAfter(data[0]);
  NS_ThreadSanitizer::happensAfter(data[1]);
  return false;  // the event is delivered as usual
}

// Registered when the library is loaded, before any event is delivered.
[[maybe_unused]] const bool s_registered = QInternal::registerCallback(QInternal::EventNotifyCallback, &orderDelivery);

}  // namespace

#endif
