// Helpers of the device server's tests: a transport that records what the server sends, a server
// that records the synchronisations it is asked for, a bound object that counts its updates, and the
// GUI thread's delivery of posted events.
#pragma once

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/observers/ObserverProxy.h"
#include "KernelLayer/proxies/MemProxyBasic.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/serverdecl/ServerLock.h"
#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/values/ServerValues.h"
#include "platform/threads/TMutex.h"
#include "support/ByteList.h"

#include <QCoreApplication>
#include <QList>
#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// Delivers the GUI thread's posted events until the condition holds (generous bound).
inline bool pumpUntil(const std::function<bool()>& done, double boundSeconds = 30.0)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    QCoreApplication::sendPostedEvents();
    QThread::yieldCurrentThread();
  }
  return true;
}

// Waits for the condition without delivering anything on this thread (generous bound).
inline bool waitUntil(const std::function<bool()>& done, double boundSeconds = 30.0)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    QThread::yieldCurrentThread();
  }
  return true;
}

// A direct change of the model, made under the server lock as the server's own writers make it: the
// task reads and clears the dirty bits under that lock.
template <class Change>
auto underServerLock(const TMemAPIBasic& server, Change&& change) -> decltype(change())
{
  TServerLock<TMemAPIBasic> hold(server);
  return change();
}

// Records every message the server hands over.
class RecordingTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    QMutexLocker lock(&m_mutex);
    m_messages.append(QByteArray(static_cast<const char*>(data), length));
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const& input, QUuid const& output) override
  {
    if (input.isNull() && output.isNull())
      m_released.store(true);
    return 0;
  }
  // A copy that shares nothing with the record: a shared list decides on a relaxed count whether it
  // may move its items on the next append, which orders nothing against a reader still using them.
  QList<QByteArray> messages() const
  {
    QMutexLocker lock(&m_mutex);
    QList<QByteArray> copy;
    copy.reserve(m_messages.size());
    for (const QByteArray& message : m_messages)
      copy.append(QByteArray(message.constData(), message.size()));
    return copy;
  }
  int count() const
  {
    QMutexLocker lock(&m_mutex);
    return int(m_messages.size());
  }
  void clear()
  {
    QMutexLocker lock(&m_mutex);
    m_messages.clear();
  }
  std::atomic<bool> m_released{false};

private:
  mutable TMutex m_mutex;
  QList<QByteArray> m_messages;
};

// A bound object: off the GUI thread it asks for a coalesced update, on the GUI thread it counts.
class BoundObject : public QObject, public TMemProxyBasic {
public:
  void process(const UINT8*, int, UInt32) override
  {
    if (!mainThreadRunning()) {
      ++offGui;
      if (server())
        server()->postObserverEvent(this);
      return;
    }
    ++onGui;
  }
  std::atomic<int> onGui{0};
  std::atomic<int> offGui{0};
};

// Wakes the server's task and lets it finish a whole scan after everything so far; delivers nothing
// here. Two rounds: the second begins after the first has ended, so it scans after everything so far.
inline bool settleTask(TMemAPIBasic& server)
{
  MemAPITask* task = server.memApiTaskObject();
  if (!task)
    return false;
  for (int round = 0; round < 2; ++round) {
    const quint64 start = task->scans();
    task->alert();
    if (!waitUntil([&] { return task->scans() >= start + 2; }))
      return false;
  }
  return true;
}

// A device with the automix, which this model's device lacks: its automix element (341) has a
// channel, whose sequence status the test sets (bit 0 clear while a playback runs).
class AutomixDevice : public TMemAPI {
public:
  AutomixDevice() : TMemAPI(nullptr) {}
  unsigned long getNumChannels(unsigned long element) const override
  {
    return element == kAutomixInfo ? 1 : TMemAPI::getNumChannels(element);
  }
  long getIndParam(unsigned long element, unsigned long param, int channel, unsigned char flags = 0) const override
  {
    return element == kAutomixInfo && param == 0 ? sequenceStatus.load()
                                                 : TMemAPI::getIndParam(element, param, channel, flags);
  }
  static constexpr unsigned long kAutomixInfo = 341;
  std::atomic<long> sequenceStatus{1};  // stopped
};

// A server that keeps the selections it is asked to synchronise, and their direction, instead of
// starting a job.
class SyncRecordingServer : public TMemAPI {
public:
  SyncRecordingServer() : TMemAPI(nullptr) {}
  HRESULT selectiveSync(bool send, LibrarySelection* selection) override
  {
    sends << send;
    syncs << *selection;
    delete selection;
    return S_OK;
  }
  QList<bool> sends;
  QList<LibrarySelection> syncs;
};

// A server with a recording transport and its task running, its start announced.
struct ServerFixture {
  std::unique_ptr<TMemAPI> server;
  RecordingTransport* transport = nullptr;

  // The server made by the plug-in's factory, or the one given (made like it).
  explicit ServerFixture(TMemAPI* made = nullptr)
  {
    if (made) {
      made->setIndParam(291, 0, 0, 3L, TServerValues::dirtyAllWOkarvFlags(), kPostNone);
      made->InitDocument();
      server.reset(made);
    } else {
      server.reset(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
    }
    transport = new RecordingTransport;
    server->assignTransport(transport);
    pumpUntil([&] { return server->memApiTaskObject() != nullptr; });
    // The server's start is announced by its task's first scans, the 96 kHz among it (set by the
    // factory, or above, after the server's own notifiers were bound at the power-on rate): the test
    // gets the server once that is delivered, so that no announcement of the start reaches what the
    // test binds and reads as a change the test made.
    settle();
    QCoreApplication::sendPostedEvents();
  }
  ~ServerFixture()
  {
    server->requestTermination();
    server.reset();
  }
  // Waits until the transport has at least n messages (delivering posted events meanwhile, or not).
  bool waitForMessages(int n, bool deliver = true)
  {
    auto enough = [&] { return transport->count() >= n; };
    return deliver ? pumpUntil(enough) : waitUntil(enough);
  }
  bool settle() { return settleTask(*server); }
};
