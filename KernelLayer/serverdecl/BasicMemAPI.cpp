// The whole server's own members that need nothing of the folders above it: its sides by name,
// its reset and the document's name, state and module.
#include "KernelLayer/serverdecl/BasicMemAPI.h"

void TMemAPIBasic::reset2defaults()
{
  TServerUndo::reset2defaults();
}

TServerValues* serverValues(TMemAPIBasic* server)
{
  return server;
}

const TServerValues* serverValues(const TMemAPIBasic* server)
{
  return server;
}

TServerValues& serverValues(TMemAPIBasic& server)
{
  return server;
}

const TServerValues& serverValues(const TMemAPIBasic& server)
{
  return server;
}

TServerUndo* serverUndo(TMemAPIBasic* server)
{
  return server;
}

QString TMemAPIBasic::moduleName() const
{
  return QStringLiteral("Tovra4000");
}

const char* TMemAPIBasic::hostAppName() const
{
  return "Tovra4000";
}

void TMemAPIBasic::updateDocumentStatus(QString& fileName)
{
  setFileName(fileName);
  setDocumentSaved(true);
  setDocumentDirty(false);
}

HRESULT TMemAPIBasic::finishStagedDevicePart(bool)
{
  return S_OK;
}

void TMemAPIBasic::InitDocument()
{
  setDocumentDirty(false);
}
