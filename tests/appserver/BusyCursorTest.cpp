// The wait cursor of a busy action stays until the GUI thread is back in the host's loop.
#include "MainLoopHelpers.h"

#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <thread>

namespace {
Qt::CursorShape topShape()
{
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BitmapCursor;
}
}  // namespace

TEST(BusyCursor, TwoBusyActionsPushTwoWaitCursorsThatTheNextTickPops)
{
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));

  CAppServer::PrepareForBusyAction();
  CAppServer::PrepareForBusyAction();
  EXPECT_EQ(topShape(), Qt::WaitCursor);

  // Exactly the two wait cursors go: the cursor pushed before them is on top again.
  ASSERT_TRUE(runMainLoopUntil([] { return topShape() == Qt::CrossCursor; }));
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyCursor, GivenReceiverCarriesThePop)
{
  // A receiver of the caller's choosing: a dispatcher it asked for itself.
  QObject* receiver = CAppServer::MS();
  CAppServer::PrepareForBusyAction(receiver);
  EXPECT_EQ(topShape(), Qt::WaitCursor);
  ASSERT_TRUE(runMainLoopUntil([] { return QGuiApplication::overrideCursor() == nullptr; }));
}

TEST(BusyCursor, NothingHappensOffTheGuiThread)
{
  std::thread other([] { CAppServer::PrepareForBusyAction(); });
  other.join();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
