/*
 * Moves the plug-in's session between the host's stream and the device server. Save gathers the
 * whole document in memory first, because its byte count has to go ahead of it; Load reads the
 * count, checks it, reads that many bytes and hands them to the server. Both set the same data
 * stream version and name the same session stream, so a change to one side needs the same change
 * on the other. The dirty flag lives in the outer component, where IsDirty reads it and a complete
 * Save can clear it.
 */
#include "PlixPluginWrapper/CompIPersistStream.h"

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"
#include "KernelLayer/support/Utilities.h"
#include "PlixPluginWrapper/CompIMPInitialise.h"
#include "platform/com/IStream.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QBuffer>
#include <QDataStream>

namespace {

// Writes every byte or fails: a stream that takes fewer bytes than given is a failure.
HRESULT writeAll(IStream* stream, const QByteArray& bytes)
{
  // Write can succeed and still take only part of the bytes, so the count it reports is compared
  // as well.
  ULONG done = 0;
  HRESULT hr = stream->Write(bytes.constData(), ULONG(bytes.size()), &done);
  if (SUCCEEDED(hr) && done != ULONG(bytes.size()))
    hr = E_FAIL;
  return hr;
}

// The server whose document goes through stream; nullptr, so that the caller fails, without an
// outer component, a stream or a valid server.
TMemAPIBasic* streamServer(CompIMPInitialise* outer, IStream* stream)
{
  if (!SYS_ASSERT(outer, "pOuter") || !stream)
    return nullptr;
  TMemAPIBasic* server = outer->memapi();
  if (!SYS_ASSERT(serverValid(server), "server.valid()"))
    return nullptr;
  return server;
}

}  // namespace

CompIPersistStream::CompIPersistStream(IUnknown* outer, CFUUIDBytes factory, bool registerWithFactory)
    : TComponent(outer, factory, registerWithFactory)
{
  COMPRINTF("CompIPersistStream::CompIPersistStream");
  Init_CompIPersistStream();
}

CompIPersistStream::~CompIPersistStream()
{
  COMPRINTF("CompIPersistStream::~CompIPersistStream");
}

long CompIPersistStream::Init_CompIPersistStream()
{
  return 0;
}

CompIMPInitialise* CompIPersistStream::outerComponent() const
{
  return dynamic_cast<CompIMPInitialise*>(outerUnknown());
}

HRESULT CompIPersistStream::GetClassID(CFUUIDBytes* classId)
{
  if (!SYS_ASSERT(classId, "pClassID"))
    return E_FAIL;
  CompIMPInitialise* outer = outerComponent();
  if (!SYS_ASSERT(outer, "pOuter"))
    return E_FAIL;
  outer->getClassId(classId);
  return S_OK;
}

HRESULT CompIPersistStream::IsDirty()
{
  CompIMPInitialise* outer = outerComponent();
  if (!SYS_ASSERT(outer, "pOuter"))
    return E_FAIL;
  return outer->documentDirty() ? S_OK : E_FAIL;
}

HRESULT CompIPersistStream::Save(IStream* stream, bool clearDirty)
{
  CompIMPInitialise* outer = outerComponent();
  TMemAPIBasic* server = streamServer(outer, stream);
  if (!server)
    return E_FAIL;
  QByteArray document;
  {
    QDataStream data(&document, QIODevice::WriteOnly);
    data.setVersion(NS_VariantStream::kStoredVersion);
    // Any answer but S_OK, even another success code, ends the save here, before a byte has
    // reached the host's stream.
    const HRESULT hr = server->saveViaStream(data, TMemAPIBasic::kSessionStream);
    if (hr != S_OK)
      return hr;
    if (data.status() != QDataStream::Ok)
      return E_FAIL;
  }
  if (quint32(document.size()) > kMaxSessionSize)
    return E_FAIL;
  // A document of 300 bytes is stored as 00 00 01 2C followed by the 300 bytes, 304 in all.
  HRESULT hr = NS_Utilities::write_int4(stream, quint32(document.size()));
  if (FAILED(hr))
    return hr;
  hr = writeAll(stream, document);
  // The document counts as saved only once the host's stream holds all of it.
  if (SUCCEEDED(hr) && clearDirty)
    outer->setDocumentDirty(false);
  return hr;
}

HRESULT CompIPersistStream::Load(IStream* stream)
{
  CompIMPInitialise* outer = outerComponent();
  TMemAPIBasic* server = streamServer(outer, stream);
  if (!server)
    return E_FAIL;
  quint32 count = 0;
  // The count comes from the stream, so it is held to the limit before it sizes the buffer; a
  // damaged count cannot ask for gigabytes.
  HRESULT hr = NS_Utilities::read_int4(stream, count);
  if (SUCCEEDED(hr) && count > kMaxSessionSize)
    hr = E_FAIL;
  if (SUCCEEDED(hr)) {
    // The buffer starts with undefined contents; the check of done below keeps unread bytes from
    // reaching the server.
    QByteArray document(qsizetype(count), Qt::Uninitialized);
    ULONG done = 0;
    hr = stream->Read(document.data(), count, &done);
    // A stream shorter than its count is not a session of this plug-in.
    if (SUCCEEDED(hr) && done != count)
      hr = E_FAIL;
    if (SUCCEEDED(hr)) {
      QBuffer buffer(&document);
      buffer.open(QIODevice::ReadOnly);
      QDataStream data(&buffer);
      data.setVersion(NS_VariantStream::kStoredVersion);
      hr = server->loadViaStream(data, TMemAPIBasic::kSessionStream);
      buffer.close();
    }
  }
  // Runs after a failed load too, once a valid server was found; the result returned is still that
  // of the load.
  server->setupSampleFreq();
  return hr;
}

HRESULT CompIPersistStream::GetSizeMax(ULARGE_INTEGER* size)
{
  if (!SYS_ASSERT(size, "pcbSize"))
    return E_FAIL;
  size->HighPart = 0;
  size->LowPart = kMaxSessionSize;
  return S_OK;
}
