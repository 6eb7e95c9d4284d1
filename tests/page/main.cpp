// The page's tests run inside one application made by the application server, as in the host.
#include "PlixPluginWrapper/SimpleMarshaller.h"
#include "appserver/CAppServer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  // Synchronous blocks go soon after their call, so that none outlives the tests.
  TSimpleMarshaller::setDeleteDelay(10);
  const int result = RUN_ALL_TESTS();
  server->release();
  return result;
}
