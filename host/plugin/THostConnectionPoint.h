// The host's connection point for plug-in notification sinks.
#pragma once

#include "THostObject.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/com/HostRecords.h"
#include "platform/threads/TMutex.h"

#include <QMap>

class THostConnectionPoint final : public IConnectionPoint {
public:
  THostConnectionPoint(IConnectionPointContainer* container, CFUUIDBytes iid);

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  HRESULT GetConnectionInterface(CFUUIDBytes* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT Advise(IUnknown* sink, ULONG* cookie) override;
  HRESULT Unadvise(ULONG cookie) override;
  HRESULT EnumConnections(IEnumConnections** connections) override;

  int connections() const;
  // Hands the notification to every advised sink that answers IMPNotificationSink.
  void notify(const tagMPMSG& message);
  // Gives back every sink's reference (the host is closing).
  void clear();

private:
  ~THostConnectionPoint();

  THostRefCount m_refs;
  IConnectionPointContainer* m_container;  // not counted: the container owns the point
  CFUUIDBytes m_iid;
  mutable TMutex m_mutex;
  QMap<ULONG, IUnknown*> m_sinks;
  ULONG m_nextCookie = 1;
};
