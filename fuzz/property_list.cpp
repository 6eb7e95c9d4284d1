// Fuzz target of the bundle description reader.
#include "platform/cf/PropertyList.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  parsePropertyList(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  return 0;
}
