// The device server's document as bytes, for the fuzz targets of the session and document readers:
// the kind is TMemAPIBasic::kSessionStream for the host's session, kDocumentFile for an editor file.
#pragma once

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/MemAPI.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstdlib>

// What the server saves; a save that fails ends the run.
inline QByteArray savedDocument(TMemAPI& s, int kind)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  if (s.saveViaStream(stream, kind) != S_OK)
    std::abort();
  return bytes;
}

inline HRESULT loadedDocument(TMemAPI& s, const QByteArray& bytes, int kind)
{
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  return s.loadViaStream(stream, kind);
}
