// Calls carried to the GUI thread: every event type delivers its arguments, deleted objects arrive
// as null, and each dispatcher goes away after its one event.
#include "MainLoopHelpers.h"

#include "appserver/CAppServer.h"
#include "appserver/CMarshallDispatcher.h"
#include "appserver/TMarshallEvent.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What the last callback saw.
struct Seen {
  // Counts callback runs, so a check can tell a single delivery from none or from a repeated one.
  int calls = 0;
  int type = 0;
  // This and the second pointer are compared and never dereferenced, so recording a pointer needs
  // nothing of the object behind it.
  QObject* target = nullptr;
  QObject* second = nullptr;
  long long a = 0, b = 0, c = 0;
  unsigned long word = 0;
  std::string text;
};
// The callbacks are plain functions with no room for a captured context, so what they see has to
// go through this one global. It outlives each test, which is why SetUp clears it, and the loops
// clear it again for every type.
Seen g_seen;

void onTarget(QObject* t)
{
  ++g_seen.calls;
  // Written by hand and not read from the event: it tells which callback ran, so an event that
  // called the wrong function shows up as a type mismatch.
  g_seen.type = 1256;
  g_seen.target = t;
}
void onInt(QObject* t, int v)
{
  ++g_seen.calls;
  g_seen.type = 1257;
  g_seen.target = t;
  g_seen.a = v;
}
void onULong(QObject* t, unsigned long v)
{
  ++g_seen.calls;
  g_seen.type = 1258;
  g_seen.target = t;
  g_seen.word = v;
}
void onObject(QObject* t, QObject* second)
{
  ++g_seen.calls;
  g_seen.type = 1259;
  g_seen.target = t;
  g_seen.second = second;
}
void onInt3(QObject* t, int a, int b, int c)
{
  ++g_seen.calls;
  g_seen.type = 1260;
  g_seen.target = t;
  g_seen.a = a;
  g_seen.b = b;
  g_seen.c = c;
}
void onString(QObject* t, QString* s)
{
  ++g_seen.calls;
  g_seen.type = 1261;
  g_seen.target = t;
  // The text is copied out, so the checks do not depend on how long the QString lives. A null
  // pointer becomes a visible marker and cannot pass for an empty string.
  g_seen.text = s ? s->toStdString() : "<null>";
}

class MarshallEvent : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_seen = {};
    // TearDown calls release() on this same pointer, so each test pairs one Instance() with one
    // release().
    server = CAppServer::Instance();
  }
  void TearDown() override { server->release(); }

  // Posts through a fresh dispatcher and runs the loop until the dispatcher is gone.
  bool postAndDeliver(QEvent* event)
  {
    // The QPointer becomes null when the dispatcher is destroyed, and that is the signal the loop
    // waits for. False therefore means the dispatcher was still there when the time bound ran out.
    // Once posted, the event belongs to Qt's queue and the caller must not touch it.
    QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
    QCoreApplication::postEvent(dispatcher, event);
    return runMainLoopUntil([&] { return dispatcher.isNull(); });
  }

  CAppServer* server = nullptr;
  QObject target;
  QObject other;
};

}  // namespace

TEST_F(MarshallEvent, EveryTypeDeliversItsArgumentsOnce)
{
  // The word of type 1258 is as wide as a pointer on this machine.
  static constexpr unsigned long wide =
      sizeof(unsigned long) >= 8 ? (unsigned long)(0xFEDCBA9876543210ull) : 0x89ABCDEFul;
  struct Case {
    int type;
    std::function<TMarshallEvent*(QObject*)> make;
    std::function<void()> check;
  };
  // The values are picked to show damage on the way. A negative int shows a lost sign. With a
  // 64-bit word, cutting it to 32 bits would leave 0x76543210 and fail. The three ints differ, so
  // swapped arguments fail too. Type 1256 carries only the target, which the loop below checks for
  // every case, so its own check is empty.
  const Case cases[] = {
      {1256, [](QObject* t) { return new TMarshallEvent(t, &onTarget); }, [] {}},
      {1257, [](QObject* t) { return new TMarshallEvent(t, &onInt, -123456); }, [] { EXPECT_EQ(g_seen.a, -123456); }},
      {1258, [](QObject* t) { return new TMarshallEvent(t, &onULong, wide); }, [] { EXPECT_EQ(g_seen.word, wide); }},
      {1259, [this](QObject* t) { return new TMarshallEvent(t, &onObject, &other); },
       [this] { EXPECT_EQ(g_seen.second, &other); }},
      {1260, [](QObject* t) { return new TMarshallEvent(t, &onInt3, 7, -8, 9); },
       [] {
         EXPECT_EQ(g_seen.a, 7);
         EXPECT_EQ(g_seen.b, -8);
         EXPECT_EQ(g_seen.c, 9);
       }},
      {1261, [](QObject* t) { return new TMarshallEvent(t, &onString, new QString("Tovra4000 \u00e9")); },
       [] { EXPECT_EQ(g_seen.text, "Tovra4000 \xc3\xa9"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g_seen = {};
    TMarshallEvent* event = c.make(&target);
    // Read before posting, because the event is deleted once it has been delivered.
    EXPECT_EQ(int(event->type()), c.type);
    ASSERT_TRUE(postAndDeliver(event));
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.type, c.type);
    EXPECT_EQ(g_seen.target, &target);
    c.check();
  }
}

TEST_F(MarshallEvent, TargetDeletedBeforeDeliveryArrivesAsNull)
{
  for (int type = 1256; type <= 1261; ++type) {
    SCOPED_TRACE(type);
    g_seen = {};
    auto* doomed = new QObject;
    TMarshallEvent* event = nullptr;
    switch (type) {
    case 1256:
      event = new TMarshallEvent(doomed, &onTarget);
      break;
    case 1257:
      event = new TMarshallEvent(doomed, &onInt, 1);
      break;
    case 1258:
      event = new TMarshallEvent(doomed, &onULong, 1ul);
      break;
    case 1259:
      event = new TMarshallEvent(doomed, &onObject, &other);
      break;
    case 1260:
      event = new TMarshallEvent(doomed, &onInt3, 1, 2, 3);
      break;
    default:
      event = new TMarshallEvent(doomed, &onString, new QString("x"));
      break;
    }
    // Written out here and not through postAndDeliver(), because the delete has to fall between
    // the post and the first turn of the loop.
    QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
    QCoreApplication::postEvent(dispatcher, event);
    delete doomed;
    ASSERT_TRUE(runMainLoopUntil([&] { return dispatcher.isNull(); }));
    // The callback still runs for a dead target; it is the callback's part to cope with the null.
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.target, nullptr);
  }
}

TEST_F(MarshallEvent, SecondObjectDeletedBeforeDeliveryArrivesAsNull)
{
  auto* second = new QObject;
  QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(&target, &onObject, second));
  delete second;
  ASSERT_TRUE(runMainLoopUntil([&] { return dispatcher.isNull(); }));
  EXPECT_EQ(g_seen.calls, 1);
  EXPECT_EQ(g_seen.target, &target);
  EXPECT_EQ(g_seen.second, nullptr);
}

TEST_F(MarshallEvent, EventPostedOnTheGuiThreadRunsAtTheNextTickNotAtOnce)
{
  QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
  QCoreApplication::postEvent(dispatcher, new TMarshallEvent(&target, &onTarget));
  // Posting only queues the event, so up to here neither the callback has run nor the dispatcher
  // gone.
  EXPECT_EQ(g_seen.calls, 0);
  EXPECT_FALSE(dispatcher.isNull());
  ASSERT_TRUE(runMainLoopUntil([&] { return dispatcher.isNull(); }));
  EXPECT_EQ(g_seen.calls, 1);
}

TEST_F(MarshallEvent, EventOfAnotherTypeRunsNothingAndStillEndsTheDispatcher)
{
  QPointer<CMarshallDispatcher> dispatcher = CAppServer::MS();
  // One past 1261, the last type the tests above deliver.
  QCoreApplication::postEvent(dispatcher, new QEvent(QEvent::Type(1262)));
  ASSERT_TRUE(runMainLoopUntil([&] { return dispatcher.isNull(); }));
  EXPECT_EQ(g_seen.calls, 0);
}

TEST_F(MarshallEvent, EventsFromOneThreadRunInPostingOrder)
{
  std::vector<long long> order;
  // Static, so that the lambda below can use it without a capture and still convert to a plain
  // function pointer.
  static std::vector<long long>* sink = nullptr;
  sink = &order;
  // Each event gets its own dispatcher, so the order is tested across receivers. Watching the last
  // one is enough: if events run in posting order, the other nineteen have run by the time it is
  // gone.
  QPointer<CMarshallDispatcher> last;
  for (int i = 0; i < 20; ++i) {
    last = CAppServer::MS();
    QCoreApplication::postEvent(last, new TMarshallEvent(
                                          nullptr, [](QObject*, int v) { sink->push_back(v); }, i));
  }
  ASSERT_TRUE(runMainLoopUntil([&] { return last.isNull(); }));
  // An assertion that stops the test, since the loop below indexes all twenty entries.
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(order[i], i);
}

TEST_F(MarshallEvent, CloneOwnsItsOwnCopies)
{
  auto* second = new QObject;
  std::unique_ptr<TMarshallEvent> withObject(new TMarshallEvent(&target, &onObject, second));
  std::unique_ptr<TMarshallEvent> copy(withObject->clone());
  // The original goes first and the second object after it, so the copy has to notice the deletion
  // by itself. process() is then called directly, with no dispatcher or loop involved.
  withObject.reset();
  delete second;
  copy->process();
  EXPECT_EQ(g_seen.second, nullptr);

  std::unique_ptr<TMarshallEvent> withText(new TMarshallEvent(&target, &onString, new QString("kept")));
  std::unique_ptr<TMarshallEvent> textCopy(withText->clone());
  withText.reset();
  textCopy->process();
  EXPECT_EQ(g_seen.text, "kept");
}
