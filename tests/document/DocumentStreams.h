// The device server's document through a toolkit stream in the stored layout, for the document's
// tests: saved (the save's result checked), loaded (with where the reading stopped) and one stored
// value's bytes.
#pragma once

#include "KernelLayer/document/VariantStream.h"
#include "KernelLayer/serverdecl/BasicMemAPI.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QVariant>

#include <gtest/gtest.h>

inline QByteArray saveDocument(TMemAPIBasic& server, int kind, HRESULT expected = S_OK)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  out.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(quint32(server.saveViaStream(out, kind)), quint32(expected));
  return bytes;
}

inline HRESULT loadDocument(TMemAPIBasic& server, const QByteArray& bytes, int kind, qint64* position = nullptr)
{
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  in.setVersion(NS_VariantStream::kStoredVersion);
  const HRESULT hr = server.loadViaStream(in, kind);
  if (position)
    *position = buffer.pos();
  return hr;
}

inline QByteArray variantBytes(const QVariant& value)
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(NS_VariantStream::kStoredVersion);
  NS_VariantStream::writeVariant(out, value);
  return bytes;
}
