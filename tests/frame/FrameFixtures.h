// Helpers of the frame's tests: components made through the factory, host objects, and the GUI
// thread's loop.
#pragma once

#include "appserver/MainLoopHelpers.h"

#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/ComponentIds.h"
#include "PlixPluginWrapper/PluginFactory.h"
#include "THostAsyncOutput.h"
#include "THostClient.h"
#include "THostConnectionPoint.h"
#include "THostMemoryStream.h"
#include "appserver/CAppServer.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/InterfaceIds.h"
#include "support/CountedHostObject.h"

#include <QCoreApplication>

#include <atomic>

// Makes a component of a type through the factory; null for an unknown type.
inline IUnknown* createByType(const CFUUIDBytes& type)
{
  CFUUIDRef id = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, type);
  auto* unknown = static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, id));
  CFRelease(id);
  return unknown;
}

inline CompIMPInitialise* createOuter()
{
  return dynamic_cast<CompIMPInitialise*>(createByType(IID_IMPInitialise));
}

// Runs the GUI thread's loop until the condition holds (generous bound).
inline bool pumpUntil(const std::function<bool()>& done)
{
  return runMainLoopUntil(done, 30.0);
}

template <class T>
T* queryAs(IUnknown* unknown, const CFUUIDBytes& iid)
{
  void* object = nullptr;
  if (FAILED(unknown->QueryInterface(iid, &object)))
    return nullptr;
  return static_cast<T*>(object);
}

// A host connection: the host's client and output, connected to an outer component.
struct HostConnection {
  THostClient* client = new THostClient(nullptr);
  THostAsyncOutput* output = new THostAsyncOutput(nullptr);

  ~HostConnection()
  {
    client->shutdown();
    client->Release();
    output->Release();
  }

  HRESULT connect(IMPInitialise* component, ULONG flags = kMPConnectKeepFlag)
  {
    ULONG f = flags;
    return component->MPConnect(static_cast<IMPClientServices*>(client), output, MPINIT_NORMAL, 0, &f);
  }
};

// A page site that only counts.
class FakePageSite final : public TCountedObject<IPropertyPageSite> {
public:
  HRESULT QueryInterface(REFIID, void** object) override
  {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT OnStatusChange(ULONG) override { return S_OK; }
  HRESULT GetLocaleID(ULONG*) override { return E_NOTIMPL; }
  HRESULT GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
  HRESULT TranslateAccelerator(void**) override { return S_FALSE; }

private:
  ~FakePageSite() override = default;
};

// A host client that offers no connection points: the advise of a connection fails.
class ClientWithoutPoints final : public TOneInterfaceObject<IMPClientServices> {
public:
  ClientWithoutPoints() : TOneInterfaceObject(IID_IMPClientServices) {}
  HRESULT MPGetPorts(ULONG, tagMPPORTDATA* ports) override
  {
    ports->dwCount = 0;
    ports->pPorts = nullptr;
    return S_OK;
  }

private:
  ~ClientWithoutPoints() override = default;
};
