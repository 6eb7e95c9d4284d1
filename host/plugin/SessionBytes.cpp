/*
 * Moves a component's session between a byte array and its IPersistStream by way of a temporary
 * memory stream. Both functions release the stream and the interface before they return the
 * component's own result.
 */
#include "SessionBytes.h"

#include "THostMemoryStream.h"
#include "platform/com/InterfaceIds.h"
#include "platform/com/PluginInterfaces.h"

namespace {

// A successful QueryInterface adds a reference, which the caller must release. A null component
// gives null too, so it is reported as E_NOINTERFACE.
IPersistStream* persistenceOf(IUnknown* component)
{
  IPersistStream* persist = nullptr;
  if (component && SUCCEEDED(component->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist))))
    return persist;
  return nullptr;
}

}  // namespace

HRESULT loadSessionBytes(IUnknown* component, const QByteArray& bytes, qint64* used)
{
  IPersistStream* persist = persistenceOf(component);
  if (!persist)
    return E_NOINTERFACE;
  auto* stream = new THostMemoryStream(bytes);
  const HRESULT hr = persist->Load(stream);
  if (used) {
    // Where the component's reading stopped: the end of its session.
    ULARGE_INTEGER position{};
    // Seeking by zero from the current position moves nothing and only reports it. This happens
    // after a failed Load as well, and must come before the stream is released.
    LARGE_INTEGER none{};
    *used = SUCCEEDED(stream->Seek(none, STREAM_SEEK_CUR, &position)) ? qint64(position.QuadPart) : -1;
  }
  stream->Release();
  persist->Release();
  return hr;
}

HRESULT saveSessionBytes(IUnknown* component, QByteArray* bytes)
{
  IPersistStream* persist = persistenceOf(component);
  if (!persist)
    return E_NOINTERFACE;
  auto* stream = new THostMemoryStream;
  const HRESULT hr = persist->Save(stream, true);
  *bytes = stream->bytes();
  stream->Release();
  persist->Release();
  return hr;
}
