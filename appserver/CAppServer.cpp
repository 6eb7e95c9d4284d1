#include "appserver/CAppServer.h"

#include "appserver/CApplication.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/RuntimeDirectory.h"
#include "appserver/TAssert.h"
#include "appserver/TMarshallEvent.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TRecursiveMutex.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>

#include <clocale>
#include <string>

std::atomic<CAppServer*> CAppServer::s_singleton{nullptr};

namespace {
// Serialises the creation and the final release of the singleton; lives as long as the library.
TRecursiveMutex s_m;
}  // namespace

CAppServer::CAppServer()
{
  if (!QCoreApplication::instance()) {
    s_running_as_plugin = 1;
    QApplication::setDesktopSettingsAware(false);
    // The host keeps the menu bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
    // With the GLib dispatcher a host whose loop is GLib's would have its sources run inside
    // our pump.
    qputenv("QT_NO_GLIB", "1");
    // The toolkit asks for the user's runtime directory while it starts.
    NS_RuntimeDirectory::ensure();
    // Making the application sets the process's locale from the environment: keep the host's.
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string hostLocale = current ? current : "C";
    m_ownApp = CApplication::create();
    std::setlocale(LC_ALL, hostLocale.c_str());
  }
  m_guiThread = QThread::currentThread();
  m_mutex = new TRecursiveMutex;
}

CAppServer::~CAppServer()
{
  // Let a thread still inside use() or usageCount() leave first.
  m_mutex->lock();
  m_mutex->unlock();
  delete m_mutex;
  m_mutex = nullptr;

  if (m_ownApp) {
    if (QThread::currentThread() == m_ownApp->thread()) {
      // Calls still on their way run once (their targets read as null if gone) before the
      // application goes, so that no dispatcher or carried string is left behind.
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    delete m_ownApp;  // removes its timer; the toolkit's global application pointer is cleared
    m_ownApp = nullptr;
  }
}

CAppServer* CAppServer::Instance()
{
  QMutexLocker lock(&s_m);
  if (CAppServer* server = s_singleton.load()) {
    server->use();
    return server;
  }
  auto* server = new CAppServer;
  s_singleton.store(server);
  return server;
}

void CAppServer::release()
{
  QMutexLocker lock(&s_m);
  // Without this check a release too many would destroy the server a second time.
  if (s_singleton.load() != this) {
    TOVRA_ASSERT(s_singleton == this);
    return;
  }
  {
    QMutexLocker member(m_mutex);
    if (m_refCount <= 0) {
      TOVRA_ASSERT(m_refCount > 0);
      return;
    }
    if (--m_refCount > 0)
      return;
  }
  s_singleton.store(nullptr);
  delete this;
}

void CAppServer::use()
{
  QMutexLocker member(m_mutex);
  ++m_refCount;
}

qint32 CAppServer::usageCount() const
{
  QMutexLocker member(m_mutex);
  return m_refCount;
}

QThread* CAppServer::guiThread() const
{
  return m_guiThread;
}

QApplication* CAppServer::app() const
{
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool CAppServer::ownsApplication() const
{
  return m_ownApp != nullptr;
}

CMarshallDispatcher* CAppServer::ms() const
{
  auto* dispatcher = new CMarshallDispatcher(nullptr);
  // A posted event is delivered on the thread its receiver belongs to.
  if (m_guiThread && dispatcher->thread() != m_guiThread)
    dispatcher->moveToThread(m_guiThread);
  return dispatcher;
}

CMarshallDispatcher* CAppServer::MS()
{
  CAppServer* server = s_singleton.load();
  return server ? server->ms() : nullptr;
}

void CAppServer::waitForTermination() {}

void CAppServer::PrepareForBusyAction(QObject* receiver)
{
  if (QCoreApplication::closingDown())
    return;
  // The cursor stack belongs to a GUI application and to its thread.
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread())
    return;
  if (!receiver) {
    CAppServer* server = s_singleton.load();
    if (!server)
      return;
    receiver = server->ms();
    if (!receiver)
      return;
  }
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  QCoreApplication::postEvent(receiver, new TMarshallEvent(nullptr, &handle_busyCursorPop));
}

void handle_busyCursorPop(QObject*)
{
  QGuiApplication::restoreOverrideCursor();
}
