// Renews the checksum of a record image with a library's own checksum writer, for callers that
// change an image through setters that leave the checksum as it was.
#pragma once

#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"

class THack {
public:
  static qint16 hack_SetCheckSumToBuffer(CLibraryBase* library, void* buffer, unsigned long size)
  {
    if (!library || !buffer)
      return kMemNotAvailable;
    return library->SetCheckSumToBuffer(static_cast<quint8*>(buffer), quint32(size));
  }
};
