/*
 * Keeps copies of the host's port lists, tracks one selected input and one selected output, and
 * moves System Exclusive data between the host and the device server. updatePortInformation fills
 * the lists and name maps, which selectPort and the name lookups then search. A selection updates
 * a record and an atomic copy of its port number; write reads only the atomic, so it need not
 * touch a record that is being changed. Incoming data goes straight to the connected server.
 */
#include "PlixPluginWrapper/InputOutput.h"

#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "platform/com/ComMemory.h"
#include "platform/com/ComUtilities.h"
#include "platform/com/HostInterfaces.h"
#include "platform/com/InterfaceIds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <atomic>
#include <utility>

namespace {

// Atomic because port objects on different threads share it. fetch_add in write returns the value
// before the increment, so the first message is stamped 0.
std::atomic<quint64> s_timeCounter{0};

}  // namespace

void safe_release1(tagMPPORTDATA& list)
{
  // The names go before the array because the pointers to them are stored in it. Resetting count
  // and pointer afterwards makes a second call do nothing.
  if (list.pPorts) {
    for (quint32 i = 0; i < list.dwCount; ++i) {
      CoTaskMemFree(list.pPorts[i].pName);
      list.pPorts[i].pName = nullptr;
    }
    CoTaskMemFree(list.pPorts);
  }
  list.dwCount = 0;
  list.pPorts = nullptr;
}

// The object has no parent because Qt does not move an object with a parent to another thread. The
// port lists are fetched here, so lookups work as soon as construction ends.
TInputOutput::TInputOutput(CompIMPInitialise* owner, IMPAsyncOutput* output)
    : QObject(nullptr), m_output(output), m_owner(owner)
{
  if (NS_Utilities::s_guiThread)
    moveToThread(NS_Utilities::s_guiThread);
  SYS_ASSERT(owner && owner->unkClient(), "client()");
  updatePortInformation();
}

TInputOutput::~TInputOutput()
{
  // The ports are closed first, while m_clientServices2 is still held; once it is null,
  // releasePort would only clear the records and the host would not be told.
  releasePort(m_inputPort);
  releasePort(m_outputPort);
  safe_release1(m_inputList);
  safe_release1(m_outputList);
  m_memapi = nullptr;
  m_inputNames.clear();
  m_outputNames.clear();
  m_clientServices = nullptr;
  m_clientServices2 = nullptr;
}

void TInputOutput::connect(TMemAPIBasic& server)
{
  SYS_ASSERT(m_memapi == nullptr, "m_memapi == NULL");
  m_memapi = &server;
}

IUnknown* TInputOutput::client() const
{
  return m_owner ? m_owner->unkClient() : nullptr;
}

// Only looks at the counter and reserves nothing, so a write on another thread may take this stamp
// first.
quint64 TInputOutput::nextTimeStamp()
{
  return s_timeCounter.load();
}

// Drops the old lists, names and services before asking again, so without a client everything
// stays empty. The selected port records are not touched.
void TInputOutput::updatePortInformation()
{
  safe_release1(m_inputList);
  safe_release1(m_outputList);
  m_inputNames.clear();
  m_outputNames.clear();

  IUnknown* host = client();
  m_clientServices = nullptr;
  m_clientServices2 = nullptr;
  if (!host)
    return;
  if (SUCCEEDED(host->QueryInterface(IID_IMPClientServices, m_clientServices.queryPlace())) && m_clientServices) {
    m_clientServices->MPGetPorts(kMPPortInput, &m_inputList);
    m_clientServices->MPGetPorts(kMPPortOutput, &m_outputList);
  }
  if (FAILED(host->QueryInterface(IID_IMPClientServices2, m_clientServices2.queryPlace())))
    m_clientServices2 = nullptr;

  // Fills both maps with texts of the form number;name: port 3 called Synth becomes "3;Synth". If
  // an identity occurs twice in a list, the later entry replaces the earlier one.
  for (auto [list, names] : {std::pair{&m_inputList, &m_inputNames}, std::pair{&m_outputList, &m_outputNames}}) {
    if (!list->pPorts)
      continue;
    for (quint32 i = 0; i < list->dwCount; ++i) {
      const tagMPPORTENTRY& entry = list->pPorts[i];
      names->insert(Guid2QUuid(entry.id), QStringLiteral("%1;%2").arg(entry.nPort).arg(fromOLEString(entry.pName)));
    }
  }
}

bool TInputOutput::takeHostPortChoice(QUuid& input, QUuid& output)
{
  input = QUuid();
  output = QUuid();
  // The flag is set before the outcome is known, so a missing client or a refusing host also uses
  // up the single attempt.
  if (std::exchange(m_hostChoiceAsked, true))
    return false;
  IUnknown* host = client();
  TCOMPtr<IMPHostPortChoice> choice;
  if (!host || FAILED(host->QueryInterface(IID_IMPHostPortChoice, choice.queryPlace())) || !choice)
    return false;
  CFUUIDBytes in{}, out{};
  if (FAILED(choice->MPGetChosenPorts(&in, &out)))
    return false;
  input = Guid2QUuid(in);
  output = Guid2QUuid(out);
  return true;
}

// Searches the last fetched list, not the host. On a null or unlisted port the number is 0 and the
// result false.
bool TInputOutput::referPort(QUuid const& port, bool output, unsigned long* number) const
{
  const tagMPPORTDATA& list = output ? m_outputList : m_inputList;
  if (number)
    *number = 0;
  if (port.isNull() || !list.pPorts)
    return false;
  for (quint32 i = 0; i < list.dwCount; ++i) {
    if (Guid2QUuid(list.pPorts[i].id) == port) {
      if (number)
        *number = static_cast<unsigned long>(static_cast<quint32>(list.pPorts[i].nPort));
      return true;
    }
  }
  return false;
}

// Turns the wanted port into at most one host operation. With A open, choosing B switches,
// choosing A again calls nothing, and choosing a null or unlisted port closes A. With nothing
// open, a listed port is opened and an unlisted one is only recorded.
void TInputOutput::selectPort(QUuid const& port, bool output)
{
  TIOPORTINFO& info = output ? m_outputPort : m_inputPort;
  quint32 open = info.open;
  unsigned long number = 0;
  const bool found = referPort(port, output, &number);

  // Without IMPClientServices2 no operation can be sent, so open merely tells whether the port is
  // listed.
  if (!m_clientServices2) {
    open = found ? 1 : 0;
  } else {
    const TIOPORTINFO current = info;
    IUnknown* self = m_owner ? static_cast<IMPInitialise*>(m_owner) : nullptr;
    auto call = [&](ULONG operation, const QUuid& id) {
      const CFUUIDBytes bytes = QUuid2Guid(id);
      const HRESULT hr = m_clientServices2->MPPortOperation(operation, &bytes, 0, &CompIMPInitialise::guid, self, 0);
      SYS_ASSERT(SUCCEEDED(hr), "SUCCEEDED(hr)");
      return hr;
    };
    if (current.open) {
      SYS_ASSERT(!current.uuidPort.isNull(), "!m_uuidPort.isNull()");
      if (found) {
        SYS_ASSERT(!port.isNull(), "!uuidPort.isNull()");
        if (port != current.uuidPort)
          call(kMPPortSwitch, port);
        open = 1;
      } else {
        call(kMPPortClose, current.uuidPort);
        open = 0;
      }
    } else if (found) {
      SYS_ASSERT(!port.isNull(), "!uuidPort.isNull()");
      // Unlike the other operations, a failed open decides the record: open stays 0, so
      // releasePort will not try to close it.
      open = SUCCEEDED(call(kMPPortOpen, port)) ? 1 : 0;
    }
  }
  // The identity is kept even for an unlisted port, so portIdentity still reports the choice,
  // while number 0 makes write refuse to send.
  info.uuidPort = port;
  info.port = static_cast<quint32>(number);
  info.open = open;
  (output ? m_outputPortNumber : m_inputPortNumber).store(info.port);
}

int TInputOutput::selectPorts(QUuid const& input, QUuid const& output)
{
  selectPort(input, false);
  selectPort(output, true);
  // The server hears of the choice at once: new ports have not been heard from yet.
  if (m_memapi)
    m_memapi->notePortsChosen();
  return 0;
}

// Closes the port only if it is recorded as open, but clears the record in every case. The
// argument must be one of the two member records, since its address decides which atomic number is
// reset.
void TInputOutput::releasePort(TIOPORTINFO& info)
{
  if (info.open && m_clientServices2 && !info.uuidPort.isNull()) {
    const CFUUIDBytes bytes = QUuid2Guid(info.uuidPort);
    IUnknown* self = m_owner ? static_cast<IMPInitialise*>(m_owner) : nullptr;
    const HRESULT hr = m_clientServices2->MPPortOperation(kMPPortClose, &bytes, 0, &CompIMPInitialise::guid, self, 0);
    SYS_ASSERT(SUCCEEDED(hr), "SUCCEEDED(hr)");
  }
  info.uuidPort = QUuid();
  info.port = 0;
  info.open = 0;
  (&info == &m_outputPort ? m_outputPortNumber : m_inputPortNumber).store(0);
}

int TInputOutput::read(int length, void const* data)
{
  return m_memapi ? m_memapi->read(length, data) : 0;
}

int TInputOutput::write(int length, void const* data)
{
  SYS_ASSERT(m_memapi, "m_memapi");
  const quint32 port = m_outputPortNumber.load();
  if (!m_memapi || !m_memapi->online() || !m_output || port == 0)
    return 0;
  if (length < 1 || !data)
    return 0;
  tagMPEVENT event{};
  event.dwKind = kMPEventSysEx;
  event.dwPort = port;
  event.qwTimeStamp = s_timeCounter.fetch_add(1);
  event.dwOne = 1;
  // The event leaves out the leading F0: for F0 01 02 F7, length 4, it carries length 3 and points
  // at 01. The bytes are not copied here, so the caller's buffer must last until MPOutput returns.
  event.dwLength = static_cast<std::uint32_t>(length - 1);
  event.data.pData = const_cast<unsigned char*>(static_cast<const unsigned char*>(data) + 1);
  // Only a status of exactly 0 counts as sent. The stamp is used up either way.
  return m_output->MPOutput(&event, 1) == 0 ? 1 : 0;
}

QUuid TInputOutput::portIdentity(int selector)
{
  if (selector == TMIDIProxyInOut::ioInp)
    return m_inputPort.uuidPort;
  if (selector == TMIDIProxyInOut::ioOut)
    return m_outputPort.uuidPort;
  SYS_ASSERT(false, "ioSelector == TMIDIProxyInOut::ioInp || ioSelector == TMIDIProxyInOut::ioOut");
  return QUuid();
}

// There is no counting: the first call destroys the object, so it must have been created with new
// and not be used afterwards.
void TInputOutput::Release()
{
  delete this;
}

// Matches the whole number;name text that updatePortInformation builds. If two ports share a text,
// the first in identity order wins; no match gives a null identity.
QUuid TInputOutput::portIdentity(QString const& portText, bool output)
{
  const QMap<QUuid, QString>& names = output ? m_outputNames : m_inputNames;
  for (auto it = names.constBegin(); it != names.constEnd(); ++it)
    if (it.value() == portText)
      return it.key();
  return QUuid();
}

QString TInputOutput::portName(QUuid const& port)
{
  if (m_inputNames.contains(port))
    return m_inputNames.value(port);
  if (m_outputNames.contains(port))
    return m_outputNames.value(port);
  return QStringLiteral("<unknown port name>");
}

int TInputOutput::numberOfPlugs(bool output)
{
  return int(plugs(output).size());
}

// Returned by value, so a later updatePortInformation does not change the map a caller holds.
QMap<QUuid, QString> TInputOutput::plugs(bool output)
{
  return output ? m_outputNames : m_inputNames;
}
