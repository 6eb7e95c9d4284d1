// Helpers of the meter tests: an online server with a recording transport and the element-name
// table held, a bound meter probe that keeps what the relay hands it, and a pump that also runs due
// timers.
#pragma once

#include "server/ServerFixtures.h"
#include "support/RunUntil.h"

#include "KernelLayer/meters/MeterObserverElement.h"
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QByteArray>
#include <QList>

#include <thread>

// The meter request that stops every meter the device sends (group 7F).
inline const QByteArray kMeterStop = bytes({0xF0, 0x43, 0x30, 0x1E, 0x09, 0x21, 0x7F, 0x00, 0x00, 0x00, 0x00, 0xF7});

// A meter widget's stand-in: the value and peak of its last hand-over, and how many it had.
class MeterProbe : public QObject, public TMemProxyBasic {
public:
  void process(const UINT8* data, int, UInt32) override
  {
    if (data) {
      QMutexLocker lock(&m_mutex);
      last = QByteArray(reinterpret_cast<const char*>(data), 4);
    }
    onGui += mainThreadRunning() ? 1 : 0;
    ++calls;
  }
  QByteArray lastValue() const
  {
    QMutexLocker lock(&m_mutex);
    return last;
  }
  std::atomic<int> calls{0};
  std::atomic<int> onGui{0};

private:
  mutable TMutex m_mutex;
  QByteArray last;
};

// A time-code display's stand-in: what it was delivered and on which thread.
class TimeCodeProbe : public QObject, public TMemProxyBasic {
public:
  void process(const UINT8* data, int, UInt32) override
  {
    if (data) {
      QMutexLocker lock(&m_mutex);
      last = QByteArray(reinterpret_cast<const char*>(data), 12);
    }
    offGui += mainThreadRunning() ? 0 : 1;
    ++calls;
  }
  QByteArray lastValue() const
  {
    QMutexLocker lock(&m_mutex);
    return last;
  }
  std::atomic<int> calls{0};
  std::atomic<int> offGui{0};

private:
  mutable TMutex m_mutex;
  QByteArray last;
};

struct LookupHold {
  LookupHold() { NS_LookupUtility::AddRef(); }
  ~LookupHold() { NS_LookupUtility::Release(); }
};

struct MeterFixture : LookupHold, ServerFixture {
  MeterFixture()
  {
    server->setOnline(true);
    settle();
    runUntil([] { return true; });
    QCoreApplication::sendPostedEvents();
    transport->clear();
  }
  TMeterObserverProxy& relay() { return *server->meterRelay(); }
  int readOnInputThread(const QByteArray& message)
  {
    int result = 0;
    std::thread input([&] { result = server->read(int(message.size()), message.constData()); });
    input.join();
    return result;
  }
  // The meter messages the server sent (byte 5 = 21), oldest first.
  QList<QByteArray> meterMessages() const
  {
    QList<QByteArray> found;
    for (const QByteArray& m : transport->messages())
      if (m.size() == 12 && quint8(m[5]) == 0x21)
        found.append(m);
    return found;
  }
};

// A meter reply: F0 43 10 1E 09 21 group index offset, the pairs, F7.
inline QByteArray meterReply(int group, int index, int offset, const QList<int>& values)
{
  QByteArray m = bytes({0xF0, 0x43, 0x10, 0x1E, 0x09, 0x21, group, index, offset});
  for (int v : values) {
    m.append(char((v >> 7) & 0x7F));
    m.append(char(v & 0x7F));
  }
  m.append(char(0xF7));
  return m;
}
