// The accessor of the scene memory (library kind 0). Until the scene memory has a class of its
// own, its slot is a plain library: entries and uncompressed current data go through the library's
// own operations, and the compressed current data answers "not available" (-3).
#pragma once

#include "accessors/GetSetDataInterface.h"

class CLibraryBase;

class TSceneMemoryAccessor : public TGetSetDataInterface {
public:
  static constexpr int kLibKind = 0;

  explicit TSceneMemoryAccessor(TMemAPI& server);

  long getData(bool edit, unsigned short libNo, unsigned short channel, void* buffer, unsigned long& size,
               unsigned short rangeStart, bool flag) override;
  unsigned long getDataInfo(bool edit, unsigned short libNo, unsigned short channel) const override;
  long setData(bool edit, unsigned short libNo, unsigned short channel, const void* data, unsigned long size,
               bool flag) override;

private:
  CLibraryBase* lib() const;
};
