// The selected-channel window's tests run inside one application made by the application server,
// with this thread as the GUI thread, as in the host.
#include "appserver/CAppServer.h"
#include "KernelLayer/Utilities.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include <QThread>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
  // The symbolic addresses of the window notifiers, as the plug-in's start holds them.
  NS_LookupUtility::AddRef();
  const int result = RUN_ALL_TESTS();
  NS_LookupUtility::Release();
  server->release();
  return result;
}
