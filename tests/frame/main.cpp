// The frame's tests run inside one application made by the application server, as in the host. Its
// GUI thread is made known before the tests run, as the plug-in's start makes it known before the
// host's first call: whatever test runs first, the calls carried to the GUI thread find it.
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  NS_Utilities::setGuiThread(server->guiThread());
  const int result = RUN_ALL_TESTS();
  server->release();
  return result;
}
