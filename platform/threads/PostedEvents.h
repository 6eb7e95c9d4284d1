#pragma once
// Events posted to an object of another thread. The toolkit's event queue is guarded by a lock the
// thread sanitizer cannot see; a sanitizer build marks each event posted here and each delivery
// (PostedEvents.cpp), so that the receiver sees what the poster did before the post as done.

#include "platform/threads/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QObject>

namespace NS_PostedEvents {

// QCoreApplication::postEvent with the post marked for the sanitizer.
inline void post(QObject* receiver, QEvent* event)
{
  NS_ThreadSanitizer::happensBefore(event);
  QCoreApplication::postEvent(receiver, event);
}

// QObject::deleteLater from a thread other than the object's, with the request marked for the
// sanitizer: the destructor, run later on the object's thread, sees what this thread did before.
inline void deleteLater(QObject* object)
{
  NS_ThreadSanitizer::happensBefore(object);
  object->deleteLater();
}

}  // namespace NS_PostedEvents
