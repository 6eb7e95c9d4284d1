// Host objects for the port object's tests: a client whose port lists a test sets and which
// records every port operation, an output that records the events it takes, an event queue that
// hands out prepared events, and a connected plug-in instance.
#pragma once

#include "appserver/MainLoopHelpers.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "PlixPluginWrapper/CompIMPEventFilter.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/InputOutput.h"
#include "PlixPluginWrapper/PluginFactory.h"
#include "THostClient.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/ComMemory.h"
#include "platform/com/ComUtilities.h"
#include "platform/com/HostInterfaces.h"
#include "platform/com/InterfaceIds.h"
#include "platform/threads/TMutex.h"
#include "support/CountedHostObject.h"

#include <QByteArray>
#include <QList>
#include <QThread>

#include <atomic>
#include <cstring>

struct HostPort {
  qint32 number;
  QUuid id;
  QString name;
};

struct PortOperation {
  ULONG operation;
  QUuid port;
  bool withIdentity;  // the plug-in's own identity was given
  // Kept as a bare pointer without a reference: compare it, but do not call through it once the
  // owner may be gone.
  IUnknown* owner;
};

class FakeHostClient final : public TCountedObject<IMPClientServices, IMPClientServices2> {
public:
  FakeHostClient() : m_points(new THostClient(nullptr)) {}

  HRESULT QueryInterface(REFIID iid, void** object) override
  {
    // Both ids give the same pointer. The cast picks one base explicitly, because the caller reads
    // the void pointer back as exactly that interface.
    if (iid == IID_IUnknown || iid == IID_IMPClientServices) {
      *object = static_cast<IMPClientServices*>(this);
    } else if (iid == IID_IMPClientServices2 && m_offerServices2) {
      *object = static_cast<IMPClientServices2*>(this);
    } else if (iid == IID_IConnectionPointContainer) {
      // Returns before the AddRef below: the reference handed out here is counted by m_points, not
      // by this client.
      return m_points->QueryInterface(iid, object);  // the notifications go through a real point
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  // The entry array passes to the caller and nothing of it is kept here, so each call builds a new
  // one. Any direction other than kMPPortOutput lists the inputs.
  HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* list) override
  {
    QMutexLocker lock(&m_mutex);
    // Recorded even for an empty list, so a test can tell which thread last asked for the ports.
    m_listThread = QThread::currentThread();
    const QList<HostPort>& ports = direction == kMPPortOutput ? m_outputs : m_inputs;
    list->dwCount = 0;
    list->pPorts = nullptr;
    // No ports is a success with a zero count and a null array, and nothing is allocated.
    if (ports.isEmpty())
      return S_OK;
    auto* entries = static_cast<tagMPPORTENTRY*>(CoTaskMemAlloc(sizeof(tagMPPORTENTRY) * size_t(ports.size())));
    for (qsizetype i = 0; i < ports.size(); ++i) {
      entries[i].nPort = ports[i].number;
      entries[i].id = QUuid2Guid(ports[i].id);
      entries[i].pName = CreateOLEString(ports[i].name);
    }
    list->dwCount = quint32(ports.size());
    list->pPorts = entries;
    return S_OK;
  }

  HRESULT MPGetHostName(unsigned short** name) override
  {
    *name = CreateOLEString(QStringLiteral("test host"));
    return S_OK;
  }
  HRESULT MPGetHostVersion(ULONG* version) override
  {
    *version = 1;
    return S_OK;
  }
  HRESULT MPGetPortCount(ULONG, ULONG* count) override
  {
    *count = 0;
    return S_OK;
  }
  HRESULT MPGetPortState(const CFUUIDBytes*, ULONG* open) override
  {
    *open = 0;
    return S_OK;
  }
  // An operation is recorded before its result is chosen, so a refused open still shows up in
  // takeOperations(). The port pointer is dereferenced and must not be null, while a null identity
  // just records withIdentity as false.
  HRESULT MPPortOperation(ULONG operation, const CFUUIDBytes* port, ULONG, const CFUUIDBytes* identity, IUnknown* owner,
                          ULONG) override
  {
    QMutexLocker lock(&m_mutex);
    m_operations.append({operation, Guid2QUuid(*port), identity && *identity == CompIMPInitialise::guid, owner});
    // Only opening can be made to fail; a close succeeds even with m_failOpen set.
    return (operation == kMPPortOpen && m_failOpen) ? E_FAIL : S_OK;
  }

  void setPorts(QList<HostPort> inputs, QList<HostPort> outputs)
  {
    QMutexLocker lock(&m_mutex);
    m_inputs = std::move(inputs);
    m_outputs = std::move(outputs);
  }
  // Empties the record as it returns it. Calling it after the setup steps and ignoring the result
  // leaves just the later operations for the next call.
  QList<PortOperation> takeOperations()
  {
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_operations, {});
  }
  QThread* listThread()
  {
    QMutexLocker lock(&m_mutex);
    return m_listThread;
  }
  void setFailOpen(bool fail) { m_failOpen = fail; }
  // With false, a query for IID_IMPClientServices2 gets E_NOINTERFACE. It affects later queries
  // only, so it has to be set before the plug-in asks.
  void setOfferServices2(bool offer) { m_offerServices2 = offer; }
  // Tells the advised sinks, on the calling thread, that the port set changed.
  void announcePortsChanged() { m_points->portsChanged(); }

private:
  // Private, so the client can live only on the heap and ends with its last Release. The
  // connection point is shut down before its reference is given up.
  ~FakeHostClient() override
  {
    m_points->shutdown();
    m_points->Release();
  }

  THostClient* m_points;
  TMutex m_mutex;
  QList<HostPort> m_inputs, m_outputs;
  QList<PortOperation> m_operations;
  QThread* m_listThread = nullptr;
  bool m_failOpen = false;
  bool m_offerServices2 = true;
};

struct SentEvent {
  // The copied record still holds the sender's data pointer, which may be stale once MPOutput has
  // returned; use data for the bytes.
  tagMPEVENT record;
  QByteArray data;  // the bytes behind the pointer, read during the call
};

class RecordingOutput final : public TOneInterfaceObject<IMPAsyncOutput> {
public:
  RecordingOutput() : TOneInterfaceObject(IID_IMPAsyncOutput) {}
  // Events are recorded whatever result is set, so a failing output still shows what was sent.
  // Calls with 3 and then 1 events leave four entries in sent() and {3, 1} in counts().
  HRESULT MPOutput(tagMPEVENT* events, ULONG count) override
  {
    QMutexLocker lock(&m_mutex);
    for (ULONG i = 0; i < count; ++i)
      m_sent.append({events[i], QByteArray(static_cast<const char*>(events[i].data.pData), events[i].dwLength)});
    m_counts.append(count);
    return m_result;
  }
  // Returns a copy and clears nothing, so the list grows over the whole test, unlike
  // takeOperations().
  QList<SentEvent> sent()
  {
    QMutexLocker lock(&m_mutex);
    return m_sent;
  }
  QList<ULONG> counts()
  {
    QMutexLocker lock(&m_mutex);
    return m_counts;
  }
  void setResult(HRESULT result) { m_result = result; }

private:
  ~RecordingOutput() override = default;
  TMutex m_mutex;
  QList<SentEvent> m_sent;
  QList<ULONG> m_counts;
  HRESULT m_result = 0;
};

// A host queue of prepared events; the data of long events comes from CoTaskMemAlloc and belongs to
// whoever takes the event.
class FakeEventQueue final : public IMPEventQueue {
public:
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Fixed answers without any counting: the queue is a local of the test, and no Release may end
  // it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT MPGetQueueStatus(tagMPQSTATUS* status) override
  {
    *status = {};
    return S_OK;
  }
  // Starts again at the first prepared event, even one already taken whose data may have been
  // freed. A queue is therefore meant to be drained in one pass, with MPGetNextEvent for the rest.
  HRESULT MPGetFirstEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG mask) override
  {
    ++m_calls;
    m_next = 0;
    return give(delivered, event, more, mask);
  }
  HRESULT MPGetNextEvent(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG mask) override
  {
    ++m_calls;
    return give(delivered, event, more, mask);
  }

  // A long event whose data (as the host has it: without F0) is copied into task memory.
  void addLong(quint32 kind, quint32 port, const QByteArray& data, qint64 statedLength = -1)
  {
    tagMPEVENT event{};
    event.dwKind = kind;
    event.dwPort = port;
    // Any negative value means the real size, which leaves 0 free as a stated length: two bytes
    // with a stated 0 give dwLength 0 over a two-byte block. Such a mismatch tests how a filter
    // treats lengths that do not fit.
    event.dwLength = quint32(statedLength < 0 ? data.size() : statedLength);
    // Asks for at least one byte, so an event with empty data still has a block to free.
    void* copy = CoTaskMemAlloc(size_t(data.size() ? data.size() : 1));
    std::memcpy(copy, data.constData(), size_t(data.size()));
    event.data.pData = copy;
    m_events.append(event);
  }
  int calls() const { return m_calls; }
  // The mask is only remembered, not applied: events of every kind are handed out whatever the
  // caller asked for.
  ULONG lastMask() const { return m_mask; }
  // Events never taken keep their data; the test frees them.
  void freeUntaken()
  {
    // Starts at m_next because the events before it were handed out and their data belongs to the
    // taker; freeing them here would be a double free.
    for (qsizetype i = m_next; i < m_events.size(); ++i)
      CoTaskMemFree(m_events[i].data.pData);
    m_events.clear();
  }

private:
  // With two events, the calls give delivered 1 and more 1, then 1 and 0, then 0 and 0.
  HRESULT give(ULONG* delivered, tagMPEVENT* event, ULONG* more, ULONG mask)
  {
    m_mask = mask;
    *delivered = 0;
    *more = 0;
    // The end of the queue is S_OK too, so callers have to look at delivered and not at the result
    // alone.
    if (m_next >= m_events.size())
      return S_OK;
    *event = m_events[m_next++];
    *delivered = 1;
    *more = m_next < m_events.size() ? 1 : 0;
    return S_OK;
  }

  QList<tagMPEVENT> m_events;
  qsizetype m_next = 0;
  int m_calls = 0;
  ULONG m_mask = 0;
};

inline const QUuid kInA = QUuid::fromString(QStringLiteral("{a0000000-0000-0000-0000-00000000000a}"));
inline const QUuid kInB = QUuid::fromString(QStringLiteral("{b0000000-0000-0000-0000-00000000000b}"));
inline const QUuid kOutA = QUuid::fromString(QStringLiteral("{c0000000-0000-0000-0000-00000000000c}"));
inline const QUuid kOutB = QUuid::fromString(QStringLiteral("{d0000000-0000-0000-0000-00000000000d}"));

// One plug-in instance made by the factory and connected to a fake host.
class ConnectedInstance {
public:
  // The services switch and the port lists are set before MPConnect, so the plug-in finds them in
  // place whenever it asks while connecting.
  ConnectedInstance(bool offerServices2 = true)
  {
    client->setOfferServices2(offerServices2);
    client->setPorts({{3, kInA, QStringLiteral("Port A")}, {7, kInB, QStringLiteral("Port B")}},
                     {{4, kOutA, QStringLiteral("Out A")}, {9, kOutB, QStringLiteral("Out B")}});
    CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
    auto* unknown = static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type));
    CFRelease(type);
    // The cast adds no reference: outer takes over the one the factory returned, and the
    // destructor releases it.
    outer = dynamic_cast<CompIMPInitialise*>(unknown);
    ULONG flags = 0;
    // Only stored, since a constructor cannot use ASSERT_EQ; a test that depends on the connection
    // checks it.
    connected = outer->MPConnect(static_cast<IMPClientServices*>(client), output, MPINIT_NORMAL, 0, &flags);
  }
  ~ConnectedInstance()
  {
    // The plug-in is disconnected and released first, while the client and output it was connected
    // to still exist.
    if (outer) {
      outer->MPDisconnect();
      static_cast<IMPInitialise*>(outer)->Release();
    }
    output->Release();
    client->Release();
  }
  // A copy would release the same three objects a second time.
  ConnectedInstance(const ConnectedInstance&) = delete;
  ConnectedInstance& operator=(const ConnectedInstance&) = delete;

  TInputOutput* io() const { return outer->inputOutput(); }
  TMemAPIBasic* server() const { return outer->memapi(); }

  // Each new object starts with one reference, held by this instance, so a test may use the client
  // and output without counting.
  FakeHostClient* client = new FakeHostClient;
  RecordingOutput* output = new RecordingOutput;
  CompIMPInitialise* outer = nullptr;
  HRESULT connected = E_FAIL;
};

// On success the caller owns a reference and has to Release it; a refused query gives null.
template <class T>
T* queryAs(IUnknown* unknown, const CFUUIDBytes& iid)
{
  void* object = nullptr;
  if (FAILED(unknown->QueryInterface(iid, &object)))
    return nullptr;
  // T must be the interface that iid names, as the cast from void* checks nothing.
  return static_cast<T*>(object);
}
