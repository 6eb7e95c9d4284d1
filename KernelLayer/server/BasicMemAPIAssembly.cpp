// The device server's whole object put together: made on the host's call, and at its end closing
// its windows and stopping what it started before its parts go.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include "KernelLayer/support/Utilities.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QCoreApplication>

TMemAPIBasic::TMemAPIBasic(IMIDIPortAccessor* ports, const char* name) : TServerUndo(ports, name)
{
  setWholeServer(this);
  RegisterExtension(QStringLiteral(".Tovra"), QStringLiteral("Editor File"));
  prefs().setDocServer(this);
  m_uiState.moveToThread(thread());
  m_uiState.setDocServer(this);
}

TMemAPIBasic::~TMemAPIBasic()
{
  SYS_ASSERT(closingDown(), "closingDown()");
  requestTermination();
  clearSelectiveQueue();
  delete m_paramChangeHandler;
  m_paramChangeHandler = nullptr;
}

void TMemAPIBasic::requestTermination()
{
  beginClosingDown();
  // The editor windows close first, on the GUI thread, with what they still have queued.
  if (mainThreadRunning()) {
    if (mainWidget())
      window_closeAll(0);
    QCoreApplication::sendPostedEvents(this);
  }
  endDelivery();
}
