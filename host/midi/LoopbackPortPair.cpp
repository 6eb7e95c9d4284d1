/*
 * Carries messages to the loopback input or the far end through one queue, emptied by the thread
 * that the base class starts. Both carry() and sendFromFarEnd() only post an item and return, so
 * the receiver runs later, on the pair's thread.
 */
#include "LoopbackPortPair.h"

QUuid LoopbackPortPair::inputId()
{
  static const QUuid id = midiPortUuid(QStringLiteral("loopback:in"));
  return id;
}

QUuid LoopbackPortPair::outputId()
{
  static const QUuid id = midiPortUuid(QStringLiteral("loopback:out"));
  return id;
}

QString LoopbackPortPair::inputName()
{
  return QStringLiteral("Tovra4k Loopback In");
}

QString LoopbackPortPair::outputName()
{
  return QStringLiteral("Tovra4k Loopback Out");
}

LoopbackPortPair::LoopbackPortPair() : PortPairSource({inputId(), inputName()}, {outputId(), outputName()}) {}

LoopbackPortPair::~LoopbackPortPair()
{
  // This cannot wait for the base destructor: run() uses the queue of this class, and stop() calls
  // the virtual dropQueued().
  stop();
}

void LoopbackPortPair::setFarEnd(FarEnd farEnd)
{
  QMutexLocker locker(&m_mutex);
  m_farEnd = std::move(farEnd);
}

void LoopbackPortPair::dropQueued()
{
  m_queue.clear();
}

void LoopbackPortPair::post(Item item)
{
  QMutexLocker locker(&m_mutex);
  m_queue.enqueue(std::move(item));
  m_wake.wakeAll();
}

void LoopbackPortPair::run()
{
  for (;;) {
    Item item;
    FarEnd farEnd;
    {
      QMutexLocker locker(&m_mutex);
      while (!m_stopping && m_queue.isEmpty())
        m_wake.wait(&m_mutex);
      if (m_stopping)
        return;
      item = m_queue.dequeue();
      // Copied so that it is called without the lock; a far end may then answer through
      // sendFromFarEnd(), which locks m_mutex itself.
      farEnd = m_farEnd;
    }
    if (!item.toFarEnd)
      deliver(inputId(), item.message);
    else if (farEnd)
      farEnd(item.message);
    else
      deliver(inputId(), item.message);
  }
}

void LoopbackPortPair::sendFromFarEnd(const QByteArray& message)
{
  if (!message.isEmpty())
    post({false, message});
}

bool LoopbackPortPair::carry(const QByteArray& message)
{
  post({true, message});
  return true;
}
