// The plug-in instance of the session fuzz targets: made through the plug-in's factory inside an
// application made by the application server, and connected to the stand-in host's client and
// output, as the host makes it. Built once and kept for the whole run, as under a fuzzer.
#pragma once

#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "PlixPluginWrapper/PluginFactory.h"
#include "THostAsyncOutput.h"
#include "THostClient.h"
#include "THostMemoryStream.h"
#include "appserver/CAppServer.h"
#include "platform/cf/CFUUID.h"
#include "platform/com/InterfaceIds.h"

#include "FuzzApplication.h"

#include <QCoreApplication>

#include <cstdlib>

struct FuzzPluginInstance {
  IUnknown* component = nullptr;  // what the factory made, as the host holds it
  CompIMPInitialise* outer = nullptr;
  IPersistStream* persist = nullptr;

  // The host's load of a session blob: the bytes in a host stream handed to the plug-in.
  HRESULT load(const QByteArray& blob) const
  {
    auto* stream = new THostMemoryStream(blob);
    const HRESULT hr = persist->Load(stream);
    stream->Release();
    return hr;
  }

  QByteArray save() const
  {
    auto* stream = new THostMemoryStream;
    if (persist->Save(stream, false) != S_OK)
      std::abort();
    const QByteArray bytes = stream->bytes();
    stream->Release();
    return bytes;
  }

  // Back to a fresh document after a load that the plug-in took: the session of a fresh instance,
  // loaded as the host loads one (what the load posts to the GUI thread is delivered).
  void freshDocument() const
  {
    if (load(fresh) != S_OK)
      std::abort();
    QCoreApplication::sendPostedEvents();
  }

  QByteArray fresh;  // the session of the instance before any input
};

inline const FuzzPluginInstance& fuzzPluginInstance()
{
  static const FuzzPluginInstance instance = [] {
    NS_Fuzz::drawOffScreen();
    CAppServer::Instance();
    FuzzPluginInstance made;
    CFUUIDRef type = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, IID_IMPInitialise);
    made.component = static_cast<IUnknown*>(MyFactoryFunction(kCFAllocatorDefault, type));
    made.outer = dynamic_cast<CompIMPInitialise*>(made.component);
    CFRelease(type);
    if (!made.outer)
      std::abort();
    auto* client = new THostClient(nullptr);
    auto* output = new THostAsyncOutput(nullptr);
    ULONG flags = kMPConnectKeepFlag;
    if (made.outer->MPConnect(static_cast<IMPClientServices*>(client), output, MPINIT_NORMAL, 0, &flags) != S_OK)
      std::abort();
    void* persist = nullptr;
    if (FAILED(made.outer->QueryInterface(IID_IPersistStream, &persist)))
      std::abort();
    made.persist = static_cast<IPersistStream*>(persist);
    QCoreApplication::sendPostedEvents();
    // The state a session is loaded over: the instance as the host has it after its first load
    // (the load sets the sampling rate up, which a fresh save does not hold yet).
    if (made.load(made.save()) != S_OK)
      std::abort();
    made.fresh = made.save();
    return made;
  }();
  return instance;
}
