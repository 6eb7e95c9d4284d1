#include "InputOutput.h"

#include "BasicMemAPI.h"
#include "CompIMPInitialise.h"
#include "SystemAssert.h"
#include "Utilities.h"

namespace {
constexpr const char* kAssertSource = "PlixPluginWrapper/TInputOutput";
}

TInputOutput::TInputOutput(CompIMPInitialise* owner, IMPAsyncOutput* output)
    : QObject(nullptr), m_output(output), m_owner(owner)
{
  if (NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
  SYS_ASSERT(owner && owner->unkClient(), "client()");
}

TInputOutput::~TInputOutput()
{
  m_memapi = nullptr;
}

void TInputOutput::connect(TMemAPIBasic& server)
{
  SYS_ASSERT(m_memapi == nullptr, "m_memapi == NULL");
  m_memapi = &server;
}

int TInputOutput::read(int length, void const* data)
{
  return m_memapi ? m_memapi->read(length, data) : 0;
}

int TInputOutput::write(int, void const*)
{
  SYS_ASSERT(m_memapi, "m_memapi");
  return 0;
}

QUuid TInputOutput::portIdentity(int selector)
{
  SYS_ASSERT(selector == TMIDIProxyInOut::ioInp || selector == TMIDIProxyInOut::ioOut,
             "ioSelector == TMIDIProxyInOut::ioInp || ioSelector == TMIDIProxyInOut::ioOut");
  return QUuid();
}

int TInputOutput::selectPorts(QUuid const&, QUuid const&)
{
  return 0;
}

void TInputOutput::Release()
{
  delete this;
}

QUuid TInputOutput::portIdentity(QString const&, bool)
{
  return QUuid();
}

QString TInputOutput::portName(QUuid const&)
{
  return QStringLiteral("<unknown port name>");
}

int TInputOutput::numberOfPlugs(bool output)
{
  return int(plugs(output).size());
}

QMap<QUuid, QString> TInputOutput::plugs(bool)
{
  return {};
}

IUnknown* TInputOutput::client() const
{
  return m_owner ? m_owner->unkClient() : nullptr;
}
