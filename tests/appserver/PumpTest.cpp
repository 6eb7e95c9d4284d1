// The toolkit's posted events and timers are delivered from the native loop's 1 ms timer, without
// the toolkit ever running a loop of its own.
#include "MainLoopHelpers.h"

#include "appserver/CAppServer.h"
#include "appserver/CApplication.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"
#include "appserver/TimerAction.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Tests here queue work for the toolkit and let only the native main loop run, to see that the
// work is still delivered. Posted calls go through the server's dispatcher and leave their traces
// in file-level globals, while timer and widget tests keep their state in locals. Because the
// globals outlive a test, they must be reset before the loop is run again. Nothing posted is
// delivered until runMainLoopUntil turns the loop on the main thread, or TimerAction is called
// there directly.
struct Record {
  bool ran = false;
  QThread* thread = nullptr;
  // loopLevel() is 0 when no QEventLoop runs on the thread, so -1 can only mean that nothing was
  // recorded.
  int loopLevel = -1;
};
Record g_record;

void recordCall(QObject*)
{
  g_record.ran = true;
  g_record.thread = QThread::currentThread();
  g_record.loopLevel = QThread::currentThread()->loopLevel();
}

std::vector<std::string> g_order;
void noteOrder(QObject*, QString* text)
{
  g_order.push_back(text->toStdString());
}

// postEvent may be called from any thread and takes ownership, so the event must come from new and
// must not be touched afterwards.
void post(TMarshallEvent* event)
{
  QCoreApplication::postEvent(CAppServer::MS(), event);
}

}  // namespace

TEST(Pump, ApplicationIsOursWithItsTimerOnTheMainLoop)
{
  CAppServer* server = CAppServer::Instance();
  EXPECT_TRUE(server->ownsApplication());
  auto* app = dynamic_cast<CApplication*>(server->app());
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(app->timerInstalled());
  EXPECT_EQ(CountEventLoopTimers(GetMainEventLoop()), 1u);
  EXPECT_EQ(server->guiThread(), QThread::currentThread());
  // With the default setting, closing the last toolkit window would make Qt ask the whole
  // application to quit.
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
  EXPECT_EQ(s_running_as_plugin, 1);
  server->release();
}

TEST(Pump, ToolkitTimerFiresInsideTheNativeLoop)
{
  bool fired = false;
  int level = -1;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    fired = true;
    level = QThread::currentThread()->loopLevel();
  });
  timer.start(5);
  ASSERT_TRUE(runMainLoopUntil([&] { return fired; }));
  EXPECT_EQ(level, 0) << "delivered by a toolkit event loop";
}

TEST(Pump, CallPostedFromAnotherThreadRunsOnTheGuiThread)
{
  g_record = {};
  std::thread poster([] { post(new TMarshallEvent(nullptr, &recordCall)); });
  // Joining before the loop runs means the poster is gone at delivery, so the thread recorded
  // can't be the one that posted.
  poster.join();
  ASSERT_TRUE(runMainLoopUntil([] { return g_record.ran; }));
  EXPECT_EQ(g_record.thread, CAppServer::Instance()->guiThread());
  CAppServer::Instance()->release();
  EXPECT_EQ(g_record.loopLevel, 0);
}

TEST(Pump, DispatcherAskedForOnAnotherThreadBelongsToTheGuiThread)
{
  QThread* owner = nullptr;
  QThread* asker = nullptr;
  std::thread other([&] {
    asker = QThread::currentThread();
    CMarshallDispatcher* dispatcher = CAppServer::MS();
    owner = dispatcher->thread();
    QCoreApplication::postEvent(dispatcher, new TMarshallEvent(nullptr, &recordCall));
  });
  other.join();
  EXPECT_NE(asker, QThread::currentThread());
  EXPECT_EQ(owner, QThread::currentThread());
  // Resetting after the post is still in time: the event waits in this thread's queue until the
  // loop below turns.
  g_record = {};
  ASSERT_TRUE(runMainLoopUntil([] { return g_record.ran; }));
}

TEST(Pump, PostedEventsComeBeforeDueTimersWithinATick)
{
  g_order.clear();
  QTimer timer;
  timer.setSingleShot(true);
  // A coarse timer may be shifted to save wakeups; the precise type keeps the 1 ms due time.
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [] { g_order.push_back("timer"); });
  timer.start(1);
  // Both are pending when the next tick comes: the timer is due, the event is queued.
  while (timer.remainingTime() > 0) {
  }
  post(new TMarshallEvent(nullptr, &noteOrder, new QString("posted")));
  ASSERT_TRUE(runMainLoopUntil([] { return g_order.size() == 2; }));
  EXPECT_EQ(g_order, (std::vector<std::string>{"posted", "timer"}));
}

TEST(Pump, DeleteLaterOutsideAnyEventHandlerIsCarriedOut)
{
  QPointer<QObject> doomed = new QObject;
  // Qt holds back a deferred delete requested with no event loop running until a loop starts, and
  // none does here. The object goes only if the pump handles this case itself.
  doomed->deleteLater();
  ASSERT_TRUE(runMainLoopUntil([&] { return doomed.isNull(); }));
}

TEST(Pump, TickOnAnotherThreadDeliversNothing)
{
  g_record = {};
  post(new TMarshallEvent(nullptr, &recordCall));
  std::thread other([] { TimerAction(nullptr, nullptr); });
  other.join();
  EXPECT_FALSE(g_record.ran);
  // The foreign tick must leave the event queued, not drop it, so a tick on the main thread still
  // delivers it.
  ASSERT_TRUE(runMainLoopUntil([] { return g_record.ran; }));
  EXPECT_EQ(g_record.thread, QThread::currentThread());
}

namespace {
bool g_innerRan = false;
bool g_innerRanDuringOuter = false;
bool g_outerDone = false;
void innerCall(QObject*)
{
  g_innerRan = true;
}
void outerCall(QObject*)
{
  post(new TMarshallEvent(nullptr, &innerCall));
  // A tick started from inside a delivery must not deliver again.
  TimerAction(nullptr, nullptr);
  // Taken right after the nested tick, this snapshot tells a nested delivery from the later,
  // regular one.
  g_innerRanDuringOuter = g_innerRan;
  g_outerDone = true;
}
}  // namespace

TEST(Pump, TickIsNotReenteredFromInsideADelivery)
{
  g_innerRan = g_innerRanDuringOuter = g_outerDone = false;
  post(new TMarshallEvent(nullptr, &outerCall));
  // Waiting for both flags also proves that the inner call is postponed and not lost.
  ASSERT_TRUE(runMainLoopUntil([] { return g_outerDone && g_innerRan; }));
  EXPECT_FALSE(g_innerRanDuringOuter);
}

namespace {
class PaintCounter : public QWidget {
public:
  int paints = 0;

protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};
}  // namespace

TEST(Pump, WindowsAreShownAndPaintedInsideTheNativeLoop)
{
  PaintCounter widget;
  widget.resize(120, 80);
  widget.show();
  ASSERT_TRUE(runMainLoopUntil([&] { return widget.paints > 0; }));
  const int before = widget.paints;
  // update() only schedules a repaint, so the count can't rise before the loop runs again.
  widget.update();
  ASSERT_TRUE(runMainLoopUntil([&] { return widget.paints > before; }));
}
