// The rendezvous of one request to the device and its reply: the synchronisation thread creates a
// handler, sends through it and waits on it; the MIDI input thread releases it when the matching
// reply has been read (through TMemAPIBasic::releaseParamChangeHandler).
//
// Locking: the constructor takes the server lock and then the handler's mutex and keeps both
// until wait() has written the request, so a fast reply waits for the write to finish; every
// release takes them in the same order (server lock first). The waiter sleeps on the condition
// under the handler's mutex alone, testing a release flag, so a release that arrives between the
// write and the sleep is not lost.
#pragma once

#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QObject>
#include <QThread>

class TMemAPIBasic;

class TParamChangeResponeHandler : public QObject {
  Q_OBJECT

public:
  // Modes: what the handler waits for.
  enum { kParamChange = 0, kBulkDump = 1, kIndexTable = 2 };
  static constexpr long kNoReply = 1460;

  // result = 1460; takes the server lock and its own mutex; becomes the server's pending handler.
  TParamChangeResponeHandler(TMemAPIBasic& server, int a, int b, int c, int mode);
  ~TParamChangeResponeHandler() override;

  bool match(int a, int b, int c, int mode) const;

  // Hands the message to the transport and waits at most `timeout` ms for a release; withdraws
  // the handler from the server (it is deleted afterwards: do not use it after wait returns).
  // Returns the release code (0 from the reader), or 1460 without a reply. Called once, on the
  // thread that created the handler.
  long wait(const unsigned char* message, int length, int timeout);

  // Releases the waiter with the code. On the creating thread before the request is written it
  // only records the code.
  void msgReceived(long code);
  static void DoMsgReceived_bridge(QObject* handler, int code);

  void lock() { m_mutex.lock(); }
  void unlock() { m_mutex.unlock(); }

  long result() const;
  int a() const { return m_a; }
  int b() const { return m_b; }
  int c() const { return m_c; }
  int mode() const { return m_mode; }

private:
  // Gives up what the constructor took, once.
  void releaseCreatorLocks();

  TMemAPIBasic& m_server;
  const int m_a;
  const int m_b;
  const int m_c;
  const int m_mode;
  long m_result = kNoReply;
  bool m_released = false;
  // Written only by the creating thread: whether it still holds what the constructor took.
  bool m_creatorHolds = true;
  QThread* m_creator;
  mutable TMutex m_mutex;
  TWaitCondition m_condition;
};
