// The frame's tests run inside one application made by the application server, as in the host.
#include "appserver/CAppServer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  const int result = RUN_ALL_TESTS();
  server->release();
  return result;
}
