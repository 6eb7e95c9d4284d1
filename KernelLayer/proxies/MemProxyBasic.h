// The base of every object bound to parameters of the device server: the server it is bound to, the
// keys it watches, its count of queued updates, its connection flags and the operation the server
// calls on it.
#pragma once

#include <QAtomicInt>
#include <QList>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <memory>

class TMemAPIBasic;
class TServerValues;

using UINT8 = std::uint8_t;
using UInt32 = std::uint32_t;

// Shared between a bound object and the updates queued for it, so that an update can tell, on
// delivery, whether its object still lives.
struct TMemProxyLife {
  std::atomic<bool> alive{true};
  QAtomicInt pending{0};
};

class TMemProxyBasic {
public:
  enum EOperation { ERegularCase = 0, EDefaultCase = 1, EPasteCase = 2, ECopyCase = 3, EAltDefaultCase = 4 };

  TMemProxyBasic();
  // Unregisters every key first: once destruction has begun nothing is delivered to the object.
  virtual ~TMemProxyBasic();
  TMemProxyBasic(const TMemProxyBasic&) = delete;
  TMemProxyBasic& operator=(const TMemProxyBasic&) = delete;

  // Called by the server's relay (operation 0 with null data: re-read the model).
  virtual void process(const UINT8* data, int operation, UInt32 flags) = 0;

  // Keeps the server (a second server is reported and still taken); the channel is not used here.
  virtual void assignServer(TMemAPIBasic* server, int channel = 0);
  virtual bool autoUndoDisabled() const { return false; }
  // The server the object is bound to (null before one is assigned): its values side, and the
  // whole server.
  TServerValues* server() const;
  TMemAPIBasic* memAPI() const;

  // Ends every delivery to the object: no update or relay reaches it afterwards. Every bound class
  // calls it first thing in its own destructor, so that a relay on the task's thread never calls
  // into an object whose derived part is being destroyed. Safe to call more than once.
  void unbindFromServer();
  // Unbinds and forgets the server: for an object that outlives a server deleted off the GUI thread.
  void detachFromServer();

  // Above 0 while an update for the object is queued.
  bool eventPending() const { return m_life->pending.loadAcquire() > 0; }
  int pendingEvents() const { return m_life->pending.loadAcquire(); }
  void setEventPending();
  void clrEventPending();
  std::shared_ptr<TMemProxyLife> life() const { return m_life; }

  // The object is bound and registers with the server.
  bool connected() const { return (m_flags & kConnected) != 0; }
  void setConnected() { m_flags |= kConnected; }
  void clrConnected() { m_flags &= ~kConnected; }
  // The server is the event filter of the object's widget.
  bool eventFilterInstalled() const { return (m_flags & kEventFilterInstalled) != 0; }
  void setEventFilterInstalled() { m_flags |= kEventFilterInstalled; }

protected:
  enum EFlag : quint32 { kConnected = 1, kEventFilterInstalled = 2, kDisabledUI = 4 };
  // Keeps the server without the checks of assignServer (null forgets it).
  void keepServer(TMemAPIBasic* server);
  // Read only: keepServer sets it, with the whole server.
  QPointer<TServerValues> m_memapi;
  quint32 m_flags = 0;  // GUI thread only

private:
  friend class TServerValues;
  TMemAPIBasic* m_wholeServer = nullptr;  // the server m_memapi guards
  std::shared_ptr<TMemProxyLife> m_life;
  QList<quint32> m_keys;  // under the server's lock
};
