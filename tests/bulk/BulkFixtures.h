// Helpers of the bulk dump tests: the device server with a recording transport.
#pragma once

#include "../server/ServerFixtures.h"

#include <QByteArray>

inline QByteArray bytesOf(const unsigned char* data, int length)
{
  return QByteArray(reinterpret_cast<const char*>(data), length);
}
