// The application server: one process-wide, reference-counted server that runs the toolkit's
// application inside the host. The first Instance() creates the application (unless the host
// process already has one) and records the calling thread as the GUI thread; the last release()
// destroys the application it made. Posted events and due timers are delivered from a 1 ms native
// timer of the host's main loop: the toolkit never runs a loop of its own.
#pragma once

#include "platform/threads/TRecursiveMutex.h"

#include <QtCore/QtGlobal>

#include <atomic>

class CApplication;
class CMarshallDispatcher;
class QApplication;
class QObject;
class QThread;

class CAppServer {
public:
  // Takes a reference, creating the server on first use. The first call must come from the
  // host's main thread, the one that runs the main event loop.
  static CAppServer* Instance();
  // Gives the reference back; the last one destroys the server. A release without a matching
  // Instance() is refused with an assertion message.
  void release();
  void use();
  qint32 usageCount() const;

  QThread* guiThread() const;
  // The process's toolkit application, whether the server made it or the host did.
  QApplication* app() const;
  // Whether the server made the application itself (false when the host brought its own).
  bool ownsApplication() const;
  // A new one-shot dispatcher, without parent, belonging to the GUI thread.
  CMarshallDispatcher* ms() const;
  // ms() of the singleton; null when there is none.
  static CMarshallDispatcher* MS();
  void waitForTermination();

  // Pushes a wait cursor that a posted event pops again, so that it stays up until the GUI thread
  // has gone back to the host's loop. `receiver` null: a fresh dispatcher of the singleton.
  static void PrepareForBusyAction(QObject* receiver = nullptr);

private:
  CAppServer();
  ~CAppServer();
  CAppServer(const CAppServer&) = delete;
  CAppServer& operator=(const CAppServer&) = delete;

  qint32 m_refCount = 1;
  CApplication* m_ownApp = nullptr;
  QThread* m_guiThread = nullptr;
  TRecursiveMutex* m_mutex = nullptr;

  static std::atomic<CAppServer*> s_singleton;
};

// The callback of the event that PrepareForBusyAction posts: pops one override cursor.
void handle_busyCursorPop(QObject*);
