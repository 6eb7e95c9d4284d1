// The main of the test programs that run inside one application made by the application server,
// with this thread as the GUI thread, as in the host.
#include "appserver/CAppServer.h"
#include "KernelLayer/Utilities.h"
#include "platform/threads/ProcessThreads.h"

#include <QThread>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  const int result = RUN_ALL_TESTS();
  server->release();
  // The threads the tests started have stopped; their exits end before the leak check at exit.
  NS_ProcessThreads::waitUntilAlone(10000, 1000);
  return result;
}
