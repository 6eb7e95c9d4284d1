// The input-patch (kind 7) and output-patch (kind 8) libraries: the complete input or output
// patching with the channel and module names. A store or a recall also becomes the current
// scene's patch link, whatever the library answered.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <vector>

class CPatchLibrary : public CLibraryBase {
public:
  CPatchLibrary(void* owner, quint16 kind);
  ~CPatchLibrary() override;
  void Initialize() override;
  qint16 Store(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  qint16 Recall(quint16 module, quint16 channel, quint16 number, quint32 flags) override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;

protected:
  // Sets the link of this library's kind in the current scene.
  virtual void SetCurrentLink(quint8 link) = 0;
  class CSceneMemory* Scenes();

private:
  quint16 kind;
  std::vector<quint8> presets;
};

class CInPatchLibrary : public CPatchLibrary {
public:
  explicit CInPatchLibrary(void* owner);

protected:
  void SetCurrentLink(quint8 link) override;
};

class COutPatchLibrary : public CPatchLibrary {
public:
  explicit COutPatchLibrary(void* owner);

protected:
  void SetCurrentLink(quint8 link) override;
};
