// The compressor library (kind 3): the dynamics settings (parameters 3-9 of a module's compressor
// element), storable from and recallable into any module; 36 factory presets.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <vector>

class CCompLibrary : public CLibraryBase {
public:
  explicit CCompLibrary(void* owner);
  ~CCompLibrary() override;
  void Initialize() override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value) override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;
  qint16 SwitchElementTable(quint16 module) override;

private:
  std::vector<quint8> presets;
};
