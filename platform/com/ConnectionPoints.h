// Connection points: how a host object lets a sink be called back.
#pragma once

#include "platform/com/ComBase.h"

class IConnectionPoint;
class IEnumConnectionPoints;
class IEnumConnections;

class IConnectionPointContainer : public IUnknown {
public:
  virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
  virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
  ~IConnectionPointContainer() = default;
};

class IConnectionPoint : public IUnknown {
public:
  virtual HRESULT GetConnectionInterface(CFUUIDBytes* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  // Takes a reference on the sink and fills the cookie that later unadvises it.
  virtual HRESULT Advise(IUnknown* sink, ULONG* cookie) = 0;
  virtual HRESULT Unadvise(ULONG cookie) = 0;
  virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;

protected:
  ~IConnectionPoint() = default;
};
