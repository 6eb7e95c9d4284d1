// Fuzz target of the stored-variant reader: one value after another until the stream fails.
#include "KernelLayer/document/VariantStream.h"

#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QDataStream stream(bytes);
  stream.setVersion(NS_VariantStream::kStoredVersion);
  QVariant value;
  while (NS_VariantStream::readVariant(stream, value)) {
  }
  return 0;
}
