// The EQ library (kind 4): the four-band EQ with its filters (parameters 0-14 of a module's EQ
// element), storable from and recallable into any module; 40 factory presets.
#pragma once
#include "memAPI2/library/CLibraryBase.h"

#include <vector>

class CEQLibrary : public CLibraryBase {
public:
  explicit CEQLibrary(void* owner);
  ~CEQLibrary() override;
  void Initialize() override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, qint32* value) override;
  qint16 ExtractIndParam(quint16 number, quint16 element, quint16 param, quint16 channel, qint32* value) override;
  void AutomixRecallNotify(quint16 module, quint16 channel, quint16 number) override;
  qint16 SwitchElementTable(quint16 module) override;

private:
  std::vector<quint8> presets;
};
