// The host's client object handed to a plug-in instance at connection: port lists, port use and
// the connection point of the host's notifications.
#pragma once

#include "THostObject.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/HostInterfaces.h"
#include "platform/threads/TMutex.h"

#include <QHash>
#include <QUuid>

class HostMidiPorts;
class THostConnectionPoint;

class THostClient final : public IMPClientServices,
                          public IMPClientServices2,
                          public IMPHostPortChoice,
                          public IConnectionPointContainer {
public:
  // ports may be null: the client then lists no ports.
  explicit THostClient(HostMidiPorts* ports);

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // IMPClientServices
  HRESULT MPGetPorts(ULONG direction, tagMPPORTDATA* ports) override;

  // IMPClientServices2
  HRESULT MPGetHostName(unsigned short** name) override;
  HRESULT MPGetHostVersion(ULONG* version) override;
  HRESULT MPGetPortCount(ULONG direction, ULONG* count) override;
  HRESULT MPGetPortState(const CFUUIDBytes* port, ULONG* openCount) override;
  HRESULT MPPortOperation(ULONG operation, const CFUUIDBytes* port, ULONG reserved, const CFUUIDBytes* identity,
                          IUnknown* owner, ULONG reserved2) override;

  // IMPHostPortChoice: the ports the host's ports object names as chosen.
  HRESULT MPGetChosenPorts(CFUUIDBytes* input, CFUUIDBytes* output) override;

  // IConnectionPointContainer
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) override;
  HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

  // The sinks advised for the host's notifications.
  THostConnectionPoint* notificationPoint() const { return m_notifications; }
  // Tells every advised sink that the set of MIDI ports changed.
  void portsChanged();
  // Closes whatever the plug-in left open and drops every advised sink.
  void shutdown();

  int refCount() const { return m_refs.count(); }

private:
  ~THostClient();

  THostRefCount m_refs;
  HostMidiPorts* m_ports;
  THostConnectionPoint* m_notifications;
  TMutex m_mutex;
  QHash<QUuid, int> m_openInputs;
  QHash<QUuid, int> m_openOutputs;
};
