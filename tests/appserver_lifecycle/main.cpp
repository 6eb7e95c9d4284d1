// The application server's life from nothing back to nothing, in a process of its own: the server
// makes the application at the first reference and destroys it at the last.
#include "appserver/MainLoopHelpers.h"

#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtWarningMsg)
    g_warnings << message;
}

bool g_ran = false;
void noteRan(QObject*)
{
  g_ran = true;
}
}  // namespace

TEST(Lifecycle, HostLocaleSurvivesTheApplicationBeingMade)
{
  // The toolkit sets the locale from the environment only when it makes its first application in
  // the process, so this case comes first.
  // The environment names another locale than the one the host process runs with.
  qputenv("LC_ALL", "C.UTF-8");
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  CAppServer* server = CAppServer::Instance();
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), "C");
  server->release();
  qunsetenv("LC_ALL");
}

TEST(Lifecycle, SecondReferenceKeepsServerAndApplication)
{
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  ASSERT_EQ(CAppServer::MS(), nullptr);
  CAppServer* first = CAppServer::Instance();
  CAppServer* second = CAppServer::Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->usageCount(), 2);
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), 1u);

  second->release();
  EXPECT_EQ(first->usageCount(), 1);
  EXPECT_NE(QCoreApplication::instance(), nullptr);

  first->release();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), 0u);
  EXPECT_EQ(CAppServer::MS(), nullptr);
}

TEST(Lifecycle, ReleaseTooManyIsRefusedWithAnAssertion)
{
  CAppServer* server = CAppServer::Instance();
  server->release();
  ASSERT_EQ(QCoreApplication::instance(), nullptr);

  g_warnings.clear();
  QtMessageHandler previous = qInstallMessageHandler(&collectWarnings);
  server->release();  // the server is gone: this must not destroy anything a second time
  qInstallMessageHandler(previous);
  ASSERT_EQ(g_warnings.size(), 1);
  EXPECT_TRUE(g_warnings[0].startsWith("ASSERT: \"")) << g_warnings[0].toStdString();
  EXPECT_TRUE(g_warnings[0].contains(" in ")) << g_warnings[0].toStdString();
  EXPECT_EQ(CAppServer::MS(), nullptr);

  // A later reference starts over with a count of 1 and a new application.
  CAppServer* again = CAppServer::Instance();
  EXPECT_EQ(again->usageCount(), 1);
  EXPECT_NE(QCoreApplication::instance(), nullptr);
  again->release();
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(Lifecycle, CallStillPendingAtTheLastReleaseRunsOnceBeforeTheApplicationGoes)
{
  CAppServer* server = CAppServer::Instance();
  g_ran = false;
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, &noteRan));
  server->release();
  EXPECT_TRUE(g_ran);
}

TEST(Lifecycle, RecreatedApplicationPumpsAgain)
{
  CAppServer* server = CAppServer::Instance();
  g_ran = false;
  QCoreApplication::postEvent(CAppServer::MS(), new TMarshallEvent(nullptr, &noteRan));
  EXPECT_TRUE(runMainLoopUntil([] { return g_ran; }));
  server->release();
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
