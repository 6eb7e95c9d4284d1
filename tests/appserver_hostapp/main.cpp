// The host process already has a toolkit application: the server makes none, installs no timer,
// and leaves the host's application alone at the last release.
#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"

#include "platform/carbon/CarbonEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {
QThread* g_ranOn = nullptr;
void noteThread(QObject*)
{
  g_ranOn = QThread::currentThread();
}
}  // namespace

TEST(HostApplication, ServerUsesTheHostsApplicationAndLeavesItAlone)
{
  QApplication* host = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(host, nullptr);
  const UInt32 timersBefore = CountEventLoopTimers(GetMainEventLoop());

  CAppServer* server = CAppServer::Instance();
  EXPECT_FALSE(server->ownsApplication());
  EXPECT_EQ(server->app(), host);
  EXPECT_EQ(server->guiThread(), QThread::currentThread());
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), timersBefore);

  // The host pumps its own application; calls carried to the GUI thread arrive all the same.
  g_ranOn = nullptr;
  QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(nullptr, &noteThread));
  QElapsedTimer bound;
  bound.start();
  while (!dispatcher.isNull() && bound.elapsed() < 20000)
    QCoreApplication::processEvents();
  EXPECT_EQ(g_ranOn, QThread::currentThread());

  CAppServer* second = CAppServer::Instance();
  second->release();
  server->release();
  EXPECT_EQ(QCoreApplication::instance(), host);
  EXPECT_FALSE(QCoreApplication::closingDown());
  EXPECT_EQ(CAppServer::MS(), nullptr);
  // Still a working application.
  QObject probe;
  EXPECT_EQ(probe.thread(), host->thread());
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  QApplication host(argc, argv);
  return RUN_ALL_TESTS();
}
