// Reads an opaque data image of a library entry or of current (edit) data out of the parameter
// model, or writes one back; the synchronisation never looks inside the images. Every operation
// takes the server lock. Writes use the mask kDirtyAllWOsmFlags (every dirty set but the device's), so data that
// came from the device is not sent back to it.
#pragma once

#include "KernelLayer/serverdecl/ServerLock.h"
#include "memAPI2/MemTypes.h"

class TMemAPI;

class TGetSetDataInterface {
public:
  explicit TGetSetDataInterface(TMemAPI& server) : m_server(server) {}
  virtual ~TGetSetDataInterface() = default;
  TGetSetDataInterface(const TGetSetDataInterface&) = delete;
  TGetSetDataInterface& operator=(const TGetSetDataInterface&) = delete;

  TMemAPI& memAPI() const { return m_server; }

  // edit: the current data (libNo is then the bank) rather than library entry libNo; channel:
  // the module index; size: in the buffer's size, out the image's where the store says so;
  // rangeStart: the first index of the descriptor range (not used here). The store's result: 0,
  // or a negative memory-engine code.
  virtual long getData(bool edit, unsigned short libNo, unsigned short channel, void* buffer, unsigned long& size,
                       unsigned short rangeStart, bool flag) = 0;
  // The size of the image; 0 when there is none.
  virtual unsigned long getDataInfo(bool /*edit*/, unsigned short /*libNo*/, unsigned short /*channel*/) const
  {
    return 0;
  }
  virtual long setData(bool edit, unsigned short libNo, unsigned short channel, const void* data, unsigned long size,
                       bool flag) = 0;
  // An empty single-block dump clears the entry.
  virtual bool regularCase() const { return true; }

  // The mask of every write.
  static constexpr unsigned long kWriteMask = kDirtyAllWOsmFlags;

private:
  TMemAPI& m_server;
};
