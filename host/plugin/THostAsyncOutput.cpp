/*
 * Turns each System Exclusive event of a plug-in into one message for the output port whose number
 * it carries. Events are taken in order and the first refused one ends the call, so those before
 * it have already been sent and counted. With no ports object, valid events are only counted.
 */
#include "THostAsyncOutput.h"

#include "HostMidiPorts.h"
#include "platform/com/InterfaceIds.h"

THostAsyncOutput::THostAsyncOutput(HostMidiPorts* ports) : m_ports(ports) {}

HRESULT THostAsyncOutput::QueryInterface(REFIID iid, void** object)
{
  if (!object)
    return E_INVALIDARG;
  if (iid == IID_IUnknown || iid == IID_IMPAsyncOutput) {
    AddRef();
    *object = static_cast<IMPAsyncOutput*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG THostAsyncOutput::AddRef()
{
  return m_refs.addRef();
}

ULONG THostAsyncOutput::Release()
{
  ULONG count = 0;
  if (m_refs.release(count))
    delete this;
  return count;
}

HRESULT THostAsyncOutput::MPOutput(tagMPEVENT* events, ULONG count)
{
  if (!events && count)
    return E_INVALIDARG;
  for (ULONG i = 0; i < count; ++i) {
    const tagMPEVENT& event = events[i];
    if (event.dwKind != kMPEventSysEx || !event.data.pData)
      return E_INVALIDARG;
    if (m_ports) {
      const auto port = m_ports->portByNumber(event.dwPort, true);
      if (!port)
        return E_FAIL;
      QByteArray message;
      message.reserve(qsizetype(event.dwLength) + 1);
      // The status byte is put in front of the event's data, so a dwLength of 5 makes a message of
      // 6 bytes.
      message.append(char(0xF0));
      message.append(static_cast<const char*>(event.data.pData), qsizetype(event.dwLength));
      if (!m_ports->send(port->id, message))
        return E_FAIL;
    }
    ++m_taken;
  }
  return S_OK;
}
