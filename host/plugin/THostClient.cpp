/*
 * Presents the host's MIDI ports to a plug-in through COM interfaces: port lists, chosen ports,
 * opening and closing, and a connection point for change notices. It keeps its own count of opens
 * per port beside the one in HostMidiPorts, so that shutdown() can give back exactly what was
 * opened through this client. The ports object may be null; lists are then empty and port
 * operations are refused.
 */
#include "THostClient.h"

#include "HostMidiPorts.h"
#include "THostConnectionPoint.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/ComMemory.h"
#include "platform/com/InterfaceIds.h"

#include <cstring>

namespace {

// Makes a zero-terminated UTF-16 copy for the plug-in to free with CoTaskMemFree; a name of 3
// units takes (3 + 1) * 2 = 8 bytes. Null when the allocation fails.
unsigned short* copyName(const QString& name)
{
  auto* out = static_cast<unsigned short*>(CoTaskMemAlloc(std::size_t(name.size() + 1) * 2));
  if (!out)
    return nullptr;
  std::memcpy(out, name.utf16(), std::size_t(name.size()) * 2);
  out[name.size()] = 0;
  return out;
}

}  // namespace

THostClient::THostClient(HostMidiPorts* ports)
    : m_ports(ports), m_notifications(new THostConnectionPoint(this, IID_IMPNotificationSink))
{
}

THostClient::~THostClient()
{
  // Comes before the Release because shutdown() still uses m_notifications.
  shutdown();
  m_notifications->Release();
}

HRESULT THostClient::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_INVALIDARG;
  // Each interface may sit at its own address inside the object, hence the separate casts.
  // IUnknown is answered with the same pointer every time, as COM requires for comparing
  // identities.
  if (iid == IID_IUnknown || iid == IID_IMPClientServices)
    *object = static_cast<IMPClientServices*>(this);
  else if (iid == IID_IMPClientServices2)
    *object = static_cast<IMPClientServices2*>(this);
  else if (iid == IID_IMPHostPortChoice)
    *object = static_cast<IMPHostPortChoice*>(this);
  else if (iid == IID_IConnectionPointContainer)
    *object = static_cast<IConnectionPointContainer*>(this);
  else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG THostClient::AddRef()
{
  return m_refs.addRef();
}

ULONG THostClient::Release()
{
  ULONG count = 0;
  if (m_refs.release(count))
    delete this;
  return count;
}

HRESULT THostClient::MPGetPorts(ULONG direction, tagMPPORTDATA* ports)
{
  if (!ports || direction > 1)
    return E_INVALIDARG;
  // The result is made empty first, so having no ports or failing to allocate leaves the caller
  // nothing to free.
  ports->dwCount = 0;
  ports->pPorts = nullptr;
  if (!m_ports)
    return S_OK;
  // One copy of the list serves for both the size and the entries, so they agree even if the ports
  // change meanwhile.
  const QList<HostMidiPortInfo> list = direction == kMPPortOutput ? m_ports->outputs() : m_ports->inputs();
  if (list.isEmpty())
    return S_OK;
  auto* entries = static_cast<tagMPPORTENTRY*>(CoTaskMemAlloc(sizeof(tagMPPORTENTRY) * std::size_t(list.size())));
  if (!entries)
    return E_OUTOFMEMORY;
  for (qsizetype i = 0; i < list.size(); ++i) {
    entries[i].nPort = std::int32_t(list[i].number);
    entries[i].id = bytesFromUuid(list[i].id);
    entries[i].pName = copyName(list[i].name);
  }
  ports->dwCount = std::uint32_t(list.size());
  ports->pPorts = entries;
  return S_OK;
}

HRESULT THostClient::MPGetHostName(unsigned short** name)
{
  if (!name)
    return E_INVALIDARG;
  *name = copyName(QStringLiteral("Mixorra 2"));
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT THostClient::MPGetHostVersion(ULONG* version)
{
  if (!version)
    return E_INVALIDARG;
  *version = 0x0200;
  return S_OK;
}

HRESULT THostClient::MPGetPortCount(ULONG direction, ULONG* count)
{
  if (!count || direction > 1)
    return E_INVALIDARG;
  *count = m_ports ? ULONG(direction == kMPPortOutput ? m_ports->outputs().size() : m_ports->inputs().size()) : 0;
  return S_OK;
}

HRESULT THostClient::MPGetChosenPorts(CFUUIDBytes* input, CFUUIDBytes* output)
{
  if (!input || !output)
    return E_INVALIDARG;
  const QUuid in = m_ports ? m_ports->chosenInput() : QUuid();
  const QUuid out = m_ports ? m_ports->chosenOutput() : QUuid();
  *input = bytesFromUuid(in);
  *output = bytesFromUuid(out);
  // Fails only when neither port is chosen; both identifiers are written in either case, a missing
  // one as the null UUID.
  return in.isNull() && out.isNull() ? E_FAIL : S_OK;
}

HRESULT THostClient::MPGetPortState(const CFUUIDBytes* port, ULONG* openCount)
{
  if (!port || !openCount)
    return E_INVALIDARG;
  const QUuid id = uuidFromBytes(*port);
  // Reports the opens made through this client, not those of the whole host. The caller gives no
  // direction, so both tables are added up.
  QMutexLocker lock(&m_mutex);
  *openCount = ULONG(m_openInputs.value(id) + m_openOutputs.value(id));
  return S_OK;
}

HRESULT THostClient::MPPortOperation(ULONG operation, const CFUUIDBytes* port, ULONG, const CFUUIDBytes*, IUnknown*,
                                     ULONG)
{
  if (!port || !m_ports)
    return E_INVALIDARG;
  const QUuid id = uuidFromBytes(*port);
  // The operation names no direction, so it is found from the identifier, with the outputs
  // searched first.
  const bool output = m_ports->portById(id, true).has_value();
  if (!output && !m_ports->portById(id, false).has_value())
    return E_INVALIDARG;
  QMutexLocker lock(&m_mutex);
  QHash<QUuid, int>& open = output ? m_openOutputs : m_openInputs;
  switch (operation) {
  case kMPPortOpen:
  case kMPPortSwitch:
    // The client's lock is held across calls into m_ports, here and in shutdown(). The order is
    // therefore client lock first, then the lock of the ports, and must not be reversed elsewhere.
    if (!m_ports->open(id, output))
      return E_FAIL;
    ++open[id];
    return S_OK;
  case kMPPortClose:
    // HostMidiPorts adds up the opens of all its users, so a close without an open of this
    // client's own would take away somebody else's.
    if (open.value(id) <= 0)
      return E_UNEXPECTED;
    m_ports->close(id, output);
    // Going from 2 to 1 keeps the entry; going from 1 to 0 removes it, so the table holds only
    // open ports.
    if (--open[id] == 0)
      open.remove(id);
    return S_OK;
  default:
    return E_INVALIDARG;
  }
}

HRESULT THostClient::EnumConnectionPoints(IEnumConnectionPoints** points)
{
  if (points)
    *points = nullptr;
  return E_NOTIMPL;
}

HRESULT THostClient::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
  if (!point)
    return E_INVALIDARG;
  if (!(iid == IID_IMPNotificationSink)) {
    *point = nullptr;
    return CONNECT_E_NOCONNECTION;
  }
  // This reference belongs to the caller, apart from the one the destructor releases.
  m_notifications->AddRef();
  *point = m_notifications;
  return S_OK;
}

// Sends the notice without taking m_mutex, which port operations and state queries need.
void THostClient::portsChanged()
{
  tagMPMSG message{};
  message.identifier = MPMSG_PortsChanged;
  m_notifications->notify(message);
}

void THostClient::shutdown()
{
  m_notifications->clear();
  QMutexLocker lock(&m_mutex);
  if (m_ports) {
    // HostMidiPorts counts down by one per close, so a port opened twice here is closed twice.
    for (auto it = m_openInputs.constBegin(); it != m_openInputs.constEnd(); ++it)
      for (int i = 0; i < it.value(); ++i)
        m_ports->close(it.key(), false);
    for (auto it = m_openOutputs.constBegin(); it != m_openOutputs.constEnd(); ++it)
      for (int i = 0; i < it.value(); ++i)
        m_ports->close(it.key(), true);
  }
  // Emptied so that a second run, such as the destructor's after an explicit call, closes nothing
  // again.
  m_openInputs.clear();
  m_openOutputs.clear();
}
