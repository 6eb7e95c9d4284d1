// Native events and the chain of installed event handlers.
#include "platform/carbon/CarbonEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One handler's script and its record. Its address goes in as user data, so a Step has to stay
// alive until its handler is removed. nextResult is written only when callNext is set; otherwise
// it keeps its initial 0.
struct Step {
  std::string name;
  OSStatus answer = noErr;
  bool callNext = false;
  OSStatus nextResult = 0;
};
// Shared by the tests here, so a test that compares it clears it before sending.
std::vector<std::string> g_calls;

OSStatus stepHandler(EventHandlerCallRef next, EventRef event, void* userData)
{
  auto* step = static_cast<Step*>(userData);
  g_calls.push_back(step->name);
  // The name is logged before the rest of the chain runs, so g_calls lists handlers in the order
  // they were entered.
  if (step->callNext)
    step->nextResult = CallNextEventHandler(next, event);
  // What the rest of the chain answered is only recorded; the step's own answer is what goes back.
  return step->answer;
}

EventHandlerRef install(Step& step, UInt32 eventClass = kEventClassWildcard, UInt32 kind = kEventKindWildcard)
{
  const EventTypeSpec spec = {eventClass, kind};
  EventHandlerRef ref = nullptr;
  InstallApplicationEventHandler(NewEventHandlerUPP(&stepHandler), 1, &spec, &step, &ref);
  return ref;
}

OSStatus send(UInt32 eventClass, UInt32 kind)
{
  EventRef event = nullptr;
  // CreateEvent gives the caller a reference, which is dropped once the send has returned its
  // result.
  CreateEvent(eventClass, kind, &event);
  const OSStatus result = SendEventToEventTarget(event, GetApplicationEventTarget());
  ReleaseEvent(event);
  return result;
}

}  // namespace

TEST(EventHandlers, EventCarriesItsClassKindAndWord)
{
  EventRef event = nullptr;
  ASSERT_EQ(CreateEvent(fourCharCode("wind"), kEventWindowClose, &event), noErr);
  EXPECT_EQ(GetEventClass(event), kEventClassWindow);
  // The first character lands in the highest byte: 'w' 0x77, 'i' 0x69, 'n' 0x6e, 'd' 0x64.
  EXPECT_EQ(GetEventClass(event), 0x77696e64u);
  EXPECT_EQ(GetEventKind(event), kEventWindowClose);
  int window = 0;
  SetEventUserData(event, &window);
  // The retain adds a second reference to the same event, hence the two releases below.
  EXPECT_EQ(GetEventUserData(RetainEvent(event)), &window);
  ReleaseEvent(event);
  ReleaseEvent(event);
}

TEST(EventHandlers, NothingInstalledMeansNotHandled)
{
  g_calls.clear();
  // This holds only while no wildcard handler is left over, which is why the other tests remove
  // theirs.
  EXPECT_EQ(send(fourCharCode("zzzz"), 1), eventNotHandledErr);
}

TEST(EventHandlers, NewestHandlerFirstAndNotHandledPassesOn)
{
  g_calls.clear();
  Step older{"older", noErr};
  Step newer{"newer", eventNotHandledErr};
  EventHandlerRef a = install(older, kEventClassCommand);
  EventHandlerRef b = install(newer, kEventClassCommand);
  EXPECT_EQ(send(kEventClassCommand, 1), noErr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"newer", "older"}));
  // Both handlers point at Steps on this stack frame, so they must go before the test returns.
  RemoveEventHandler(b);
  RemoveEventHandler(a);
}

TEST(EventHandlers, CallNextEventHandlerRunsTheRestOfTheChainOnce)
{
  struct Case {
    OSStatus hostAnswer;
    OSStatus filterAnswer;
    OSStatus expected;
  };
  // In the last row the host handles the event but the filter says it did not: the filter's answer
  // wins, and send gives eventNotHandledErr.
  const Case cases[] = {
      {noErr, noErr, noErr},
      {eventNotHandledErr, eventNotHandledErr, eventNotHandledErr},
      {noErr, eventNotHandledErr, eventNotHandledErr},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    Step host{"host", c.hostAnswer};
    Step filter{"filter", c.filterAnswer, true};
    // The host goes in first, so the filter is the newer one and is called first.
    EventHandlerRef h = install(host);
    EventHandlerRef f = install(filter);
    EXPECT_EQ(send(kEventClassApplication, 1), c.expected);
    EXPECT_EQ(filter.nextResult, c.hostAnswer);
    // The handler that called on does not get the host called a second time.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"filter", "host"}));
    RemoveEventHandler(f);
    RemoveEventHandler(h);
  }
  // With nothing after it, the next handler's answer is "not handled".
  g_calls.clear();
  Step alone{"alone", noErr, true};
  EventHandlerRef only = install(alone);
  send(kEventClassApplication, 1);
  EXPECT_EQ(alone.nextResult, eventNotHandledErr);
  RemoveEventHandler(only);
}

TEST(EventHandlers, TypeListSelectsClassAndKind)
{
  g_calls.clear();
  Step menu{"menu"};
  Step closeOnly{"close"};
  EventHandlerRef a = install(menu, kEventClassMenu);
  EventHandlerRef b = install(closeOnly, kEventClassWindow, kEventWindowClose);
  // Same class but another kind, so closeOnly is skipped. The menu handler takes any kind of its
  // class, so kind 7 reaches it.
  EXPECT_EQ(send(kEventClassWindow, kEventWindowClosed), eventNotHandledErr);
  EXPECT_EQ(send(kEventClassWindow, kEventWindowClose), noErr);
  EXPECT_EQ(send(kEventClassMenu, 7), noErr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"close", "menu"}));
  EXPECT_EQ(RemoveEventHandler(a), noErr);
  EXPECT_EQ(RemoveEventHandler(a), paramErr);
  RemoveEventHandler(b);
}
