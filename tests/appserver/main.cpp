// The application server's tests run inside one application made by the server, as in the host.
#include "HostHandler.h"

#include "appserver/CAppServer.h"

#include <gtest/gtest.h>

// Provides the shared host handler, which records the class of each application event it receives
// and returns a configurable answer, and a main that installs it before the server is made.
HostHandler& HostHandler::instance()
{
  static HostHandler handler;
  return handler;
}

namespace {
OSStatus hostHandlerProc(EventHandlerCallRef, EventRef event, void*)
{
  HostHandler& h = HostHandler::instance();
  h.seenClasses.push_back(GetEventClass(event));
  if (h.onEvent)
    h.onEvent();
  return h.answer;
}
}  // namespace

void HostHandler::install()
{
  const EventTypeSpec everything = {kEventClassWildcard, kEventKindWildcard};
  InstallApplicationEventHandler(NewEventHandlerUPP(&hostHandlerProc), 1, &everything, nullptr, nullptr);
}

void HostHandler::reset()
{
  seenClasses.clear();
  answer = noErr;
  onEvent = nullptr;
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  HostHandler::install();
  // Holding this reference over the whole run keeps single tests from destroying the application
  // with their last release().
  CAppServer* server = CAppServer::Instance();
  const int result = RUN_ALL_TESTS();
  server->release();
  return result;
}
