// Which native events the toolkit lets the host see.
#include "HostHandler.h"
#include "MainLoopHelpers.h"

#include "appserver/CAppServer.h"
#include "appserver/CApplication.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// The caller owns the event and calls ReleaseEvent() after sending it. The default kind serves the
// tests in which only the class matters.
EventRef makeEvent(UInt32 eventClass, UInt32 kind = 1)
{
  EventRef event = nullptr;
  CreateEvent(eventClass, kind, &event);
  return event;
}

// Asks the application's filter directly, from a handler put in front of everything: what it
// answers and whether the host's handler behind it saw the event.
struct Probe {
  CApplication* app = nullptr;
  bool filterResult = false;
  EventHandlerRef ref = nullptr;
  // Static because Carbon takes a plain function; the probe itself comes back through userData.
  static OSStatus proc(EventHandlerCallRef next, EventRef event, void* userData)
  {
    auto* probe = static_cast<Probe*>(userData);
    // The filter gets the real call reference, so it can pass the event on to the handlers behind
    // this one.
    probe->filterResult = probe->app->macEventFilter(next, event);
    // Answering noErr whatever the filter said ends the event here. Anything the host's handler
    // records while a probe is installed therefore came through the filter, not from the event
    // travelling on by itself.
    return noErr;
  }
  explicit Probe(CApplication* a) : app(a)
  {
    const EventTypeSpec all = {kEventClassWildcard, kEventKindWildcard};
    InstallApplicationEventHandler(&Probe::proc, 1, &all, this, &ref);
  }
  // The handler holds a pointer to this probe, so it must go before the probe does; a later event
  // would otherwise reach a dead object.
  ~Probe() { RemoveEventHandler(ref); }
};

class NativeEventFilter : public ::testing::Test {
protected:
  void SetUp() override
  {
    HostHandler::instance().reset();
    app = dynamic_cast<CApplication*>(CAppServer::Instance()->app());
    // A fatal failure in SetUp keeps the test body from running with a null application.
    ASSERT_NE(app, nullptr);
  }
  void TearDown() override
  {
    HostHandler::instance().reset();
    CAppServer::Instance()->release();
    CAppServer::Instance()->release();
  }
  CApplication* app = nullptr;
};

}  // namespace

TEST_F(NativeEventFilter, HostClassesArePassedOnAndConsumedWhenTheHostHandlesThem)
{
  const UInt32 passed[] = {kEventClassApplication, kEventClassAppearance, kEventClassCommand, kEventClassAppleEvent, 1u,
                           kEventClassMenu};
  Probe probe(app);
  for (UInt32 eventClass : passed) {
    // Both host answers are tried for each class: noErr must make the filter return true, and
    // eventNotHandledErr must make it return false.
    for (OSStatus hostAnswer : {OSStatus(noErr), OSStatus(eventNotHandledErr)}) {
      SCOPED_TRACE(testing::Message() << std::hex << eventClass << " host answers " << std::dec << hostAnswer);
      HostHandler::instance().reset();
      HostHandler::instance().answer = hostAnswer;
      EventRef event = makeEvent(eventClass);
      SendEventToEventTarget(event, GetApplicationEventTarget());
      ReleaseEvent(event);
      // Comparing with a vector of one entry checks both the class and that the host was asked
      // exactly once.
      EXPECT_EQ(HostHandler::instance().seenClasses, std::vector<UInt32>{eventClass});
      EXPECT_EQ(probe.filterResult, hostAnswer == noErr);
    }
  }
}

TEST_F(NativeEventFilter, OtherClassesAreLeftToTheToolkitWithoutAskingTheHost)
{
  Probe probe(app);
  for (UInt32 eventClass : {UInt32(kEventClassMouse), UInt32(kEventClassKeyboard), UInt32(kEventClassWindow)}) {
    HostHandler::instance().reset();
    // Starts as true, so the false expected below can only come from the filter having run.
    probe.filterResult = true;
    EventRef event = makeEvent(eventClass);
    SendEventToEventTarget(event, GetApplicationEventTarget());
    ReleaseEvent(event);
    EXPECT_FALSE(probe.filterResult);
    EXPECT_TRUE(HostHandler::instance().seenClasses.empty());
  }
}

TEST_F(NativeEventFilter, DispatchReachesTheHostOnceAndGivesItsAnswer)
{
  for (OSStatus hostAnswer : {OSStatus(noErr), OSStatus(eventNotHandledErr)}) {
    HostHandler::instance().reset();
    HostHandler::instance().answer = hostAnswer;
    EventRef event = makeEvent(kEventClassCommand, kEventCommandProcess);
    // No probe is installed here, so the event takes the normal chain of handlers and the result
    // is what a real sender would get.
    EXPECT_EQ(SendEventToEventTarget(event, GetApplicationEventTarget()), hostAnswer);
    ReleaseEvent(event);
    // A second entry would mean that the host got the event from the filter and then again further
    // down the chain.
    EXPECT_EQ(HostHandler::instance().seenClasses.size(), 1u);
  }
  // The toolkit takes no native window events here: they still reach the host.
  HostHandler::instance().reset();
  EventRef event = makeEvent(kEventClassWindow, kEventWindowClose);
  EXPECT_EQ(SendEventToEventTarget(event, GetApplicationEventTarget()), noErr);
  ReleaseEvent(event);
  EXPECT_EQ(HostHandler::instance().seenClasses, std::vector<UInt32>{kEventClassWindow});
}

TEST_F(NativeEventFilter, MenuEventClosesBothOpenPopupsBeforeTheHostSeesIt)
{
  QMenu first;
  first.addAction("One");
  QMenu second;
  second.addAction("Two");
  first.popup(QPoint(10, 10));
  second.popup(QPoint(40, 40));
  // The checks below mean something only if both popups are really up before the event is sent.
  ASSERT_TRUE(runMainLoopUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  ASSERT_TRUE(first.isVisible());
  ASSERT_TRUE(second.isVisible());

  // Starts as true, so the test also fails if the host's handler is never called.
  bool popupsOpenWhenHostSawIt = true;
  // Sampled inside the host's handler, because looking after the send could not tell whether the
  // popups closed before or after the host saw the event. The send is synchronous, so the captured
  // local is still alive.
  HostHandler::instance().onEvent = [&] { popupsOpenWhenHostSawIt = QApplication::activePopupWidget() != nullptr; };
  EventRef event = makeEvent(kEventClassMenu, kEventMenuBeginTracking);
  SendEventToEventTarget(event, GetApplicationEventTarget());
  ReleaseEvent(event);
  EXPECT_FALSE(popupsOpenWhenHostSawIt);
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(second.isVisible());
}

TEST_F(NativeEventFilter, EventSentOnAnotherThreadGoesStraightToTheHost)
{
  QMenu menu;
  menu.addAction("One");
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(runMainLoopUntil([] { return QApplication::activePopupWidget() != nullptr; }));
  // The handlers run on the sending thread, and the join puts their work before the checks below.
  std::thread other([] {
    EventRef event = makeEvent(kEventClassMenu, kEventMenuBeginTracking);
    SendEventToEventTarget(event, GetApplicationEventTarget());
    ReleaseEvent(event);
  });
  other.join();
  EXPECT_EQ(HostHandler::instance().seenClasses, std::vector<UInt32>{kEventClassMenu});
  EXPECT_TRUE(menu.isVisible()) << "widgets are not touched off the GUI thread";
  menu.close();
}
