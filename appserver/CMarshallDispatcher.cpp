#include "appserver/CMarshallDispatcher.h"

#include "appserver/TMarshallEvent.h"

CMarshallDispatcher::CMarshallDispatcher(QObject* parent) : QObject(parent) {}

CMarshallDispatcher::~CMarshallDispatcher() = default;

bool CMarshallDispatcher::event(QEvent* e)
{
  // Moving the dispatcher to the GUI thread sends it a thread-change notice; that is not its event.
  if (e && e->type() == QEvent::ThreadChange)
    return QObject::event(e);
  if (e && TMarshallEvent::isMarshallType(int(e->type())))
    static_cast<TMarshallEvent*>(e)->process();
  // Whatever arrived, the dispatcher has had its one event.
  delete this;
  return true;
}
