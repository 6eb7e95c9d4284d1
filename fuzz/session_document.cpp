// Fuzz target of the session document reader: the bytes a host stream hands back as the device
// server's document (everything after the blob's count).
#include "MemAPI.h"
#include "VariantStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  TMemAPI server(nullptr);
  server.loadViaStream(stream, -1);
  return 0;
}
