// Start and end of the shared services, once per outer component.
#include "PlixPluginWrapper/CompIMPInitialise.h"

#include "KernelLayer/support/Utilities.h"
#include "appserver/CAppServer.h"
#include "imagelibrary/CImageServer.h"
#include "memAPI2/elementLUT/NS_LookupUtility.h"
#include "platform/diagnostics/SystemAssert.h"

CAppServer* CompIMPInitialise::s_app_server = nullptr;
QThread* CompIMPInitialise::s_guiThread = nullptr;
CImageServer* CompIMPInitialise::s_image_server = nullptr;

void CompIMPInitialise::InitializeFramework()
{
  // The application server comes first because the GUI thread is obtained from it and then handed
  // to NS_Utilities.
  s_app_server = CAppServer::Instance();
  s_guiThread = s_app_server->guiThread();
  NS_Utilities::setGuiThread(s_guiThread);
  s_image_server = CImageServer::Instance();
  NS_LookupUtility::AddRef();
}

// Gives the services back in the reverse order of InitializeFramework: lookup utility, image
// server, application server. Each one goes while those obtained before it are still held.
void CompIMPInitialise::TerminateFramework()
{
  NS_LookupUtility::Release();
  SYS_ASSERT(s_app_server, "s_app_server");
  SYS_ASSERT(s_image_server, "s_image_server");
  if (s_image_server)
    s_image_server->release();
  if (s_app_server)
    s_app_server->release();
}
