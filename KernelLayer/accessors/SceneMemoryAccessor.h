// The accessor of the scene memory (library kind kLibScene): stored scenes in their compressed form, and
// the current scene either as a plain record or compressed like a stored scene.
#pragma once

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "memAPI2/library/LibraryKinds.h"

class CLibraryBase;

class TSceneMemoryAccessor : public TGetSetDataInterface {
public:
  static constexpr int kLibKind = kLibScene;

  explicit TSceneMemoryAccessor(TMemAPI& server);

  long getData(bool edit, unsigned short libNo, unsigned short channel, void* buffer, unsigned long& size,
               unsigned short rangeStart, bool flag) override;
  unsigned long getDataInfo(bool edit, unsigned short libNo, unsigned short channel) const override;
  long setData(bool edit, unsigned short libNo, unsigned short channel, const void* data, unsigned long size,
               bool flag) override;

private:
  CLibraryBase* lib() const;
};
