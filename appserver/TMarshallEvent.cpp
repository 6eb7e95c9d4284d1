/*
 * Packs a plain function and its arguments into a Qt event and unpacks them again in process().
 * The event type set by each constructor is the only tag for both unions: copying, destruction and
 * process() read it to learn which member is live. Two of the types keep a heap object in m_first,
 * so a new type that does the same needs a branch in the copy constructor and in the destructor.
 */
#include "appserver/TMarshallEvent.h"

TMarshallEvent::TMarshallEvent(QObject* target, Call callback) : QEvent(QEvent::Type(kCallTarget)), m_target(target)
{
  m_callback.call = callback;
  m_first.ulongValue = 0;
}

TMarshallEvent::TMarshallEvent(QObject* target, CallInt callback, int value)
    : QEvent(QEvent::Type(kCallTargetInt)), m_target(target)
{
  m_callback.callInt = callback;
  // Fills the full width first, because the int covers only part of the union.
  m_first.ulongValue = 0;
  m_first.intValue = value;
}

TMarshallEvent::TMarshallEvent(QObject* target, CallULong callback, unsigned long value)
    : QEvent(QEvent::Type(kCallTargetULong)), m_target(target)
{
  m_callback.callULong = callback;
  m_first.ulongValue = value;
}

TMarshallEvent::TMarshallEvent(QObject* target, CallObject callback, QObject* second)
    : QEvent(QEvent::Type(kCallTargetObject)), m_target(target)
{
  m_callback.callObject = callback;
  // QPointer has a constructor and destructor of its own, so the union holds a plain pointer to
  // one on the heap.
  m_first.second = new QPointer<QObject>(second);
}

TMarshallEvent::TMarshallEvent(QObject* target, CallInt3 callback, int first, int second, int third)
    : QEvent(QEvent::Type(kCallTargetInt3)), m_target(target), m_secondInt(second), m_thirdInt(third)
{
  m_callback.callInt3 = callback;
  m_first.ulongValue = 0;
  m_first.intValue = first;
}

TMarshallEvent::TMarshallEvent(QObject* target, CallString callback, QString* text)
    : QEvent(QEvent::Type(kCallTargetString)), m_target(target)
{
  m_callback.callString = callback;
  m_first.text = text;
}

// The initialisers copy the pointer in m_first as it is; the body must replace it, or both events
// would delete the same object.
TMarshallEvent::TMarshallEvent(const TMarshallEvent& other)
    : QEvent(other), m_target(other.m_target), m_callback(other.m_callback), m_first(other.m_first),
      m_secondInt(other.m_secondInt), m_thirdInt(other.m_thirdInt)
{
  // A copy owns copies of what the original owns.
  if (int(type()) == kCallTargetObject)
    m_first.second = new QPointer<QObject>(other.m_first.second ? other.m_first.second->data() : nullptr);
  else if (int(type()) == kCallTargetString)
    m_first.text = other.m_first.text ? new QString(*other.m_first.text) : nullptr;
}

TMarshallEvent* TMarshallEvent::clone() const
{
  return new TMarshallEvent(*this);
}

TMarshallEvent::~TMarshallEvent()
{
  if (int(type()) == kCallTargetObject)
    delete m_first.second;
  else if (int(type()) == kCallTargetString)
    delete m_first.text;
}

void TMarshallEvent::process()
{
  // The call still runs when the target is gone, so a callback has to cope with null.
  QObject* target = m_target.data();
  switch (int(type())) {
  case kCallTarget:
    if (m_callback.call)
      m_callback.call(target);
    break;
  case kCallTargetInt:
    if (m_callback.callInt)
      m_callback.callInt(target, m_first.intValue);
    break;
  case kCallTargetULong:
    if (m_callback.callULong)
      m_callback.callULong(target, m_first.ulongValue);
    break;
  case kCallTargetObject:
    if (m_callback.callObject)
      m_callback.callObject(target, m_first.second ? m_first.second->data() : nullptr);
    break;
  case kCallTargetInt3:
    if (m_callback.callInt3)
      m_callback.callInt3(target, m_first.intValue, m_secondInt, m_thirdInt);
    break;
  case kCallTargetString:
    // The string is only lent for the call: the destructor deletes it, so the callback must
    // neither delete it nor keep the pointer.
    if (m_callback.callString)
      m_callback.callString(target, m_first.text);
    break;
  default:
    break;
  }
}
