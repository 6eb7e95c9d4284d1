// The graphic-EQ editor's tests run inside one application made by the application server,
// with this thread as the GUI thread, as in the host.
#include "CAppServer.h"
#include "Utilities.h"
#include "elementLUT/NS_LookupUtility.h"

#include <QThread>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  NS_LookupUtility::AddRef();
  const int result = RUN_ALL_TESTS();
  NS_LookupUtility::Release();
  server->release();
  return result;
}
