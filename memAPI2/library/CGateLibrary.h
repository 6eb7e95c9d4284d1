// The gate library (kind 2): the gate settings of input channels (parameters 5-10 of kInputGate);
// four factory presets.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <vector>

class CGateLibrary : public CLibraryBase {
public:
  explicit CGateLibrary(void* owner);
  ~CGateLibrary() override;
  void Initialize() override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;

private:
  std::vector<quint8> presets;
};
