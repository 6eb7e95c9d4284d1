// The main of the test programs that run inside one application made by the application server,
// with this thread as the GUI thread, as in the host. Built with TOVRA_TEST_HOLDS_LOOKUP, it holds
// the element lookup table while the tests run, as the plug-in's start does for the symbolic
// addresses of the window notifiers. A box no test answers fails the test instead of waiting.
#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/threads/ProcessThreads.h"
#include "support/ProgramBound.h"
#include "support/UnansweredBoxes.h"

#include <QThread>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  CAppServer* server = CAppServer::Instance();
  NS_Utilities::setGuiThread(QThread::currentThread());
#ifdef TOVRA_TEST_HOLDS_LOOKUP
  NS_LookupUtility::AddRef();
#endif
  int result = 0;
  {
    const UnansweredBoxes boxes;
    result = RUN_ALL_TESTS();
  }
#ifdef TOVRA_TEST_HOLDS_LOOKUP
  NS_LookupUtility::Release();
#endif
  server->release();
  endProgramBound();
  // The threads the tests started have stopped; their exits end before the leak check at exit.
  NS_ProcessThreads::waitUntilAlone(10000, 1000);
  return result;
}
