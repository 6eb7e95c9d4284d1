// The parameter model built from the device tables and reset to its power-on state before each
// test, with the writes the setup and monitor rules are tested by.
#pragma once
#include "support/HandlerModel.h"

#include "memAPI2/MemElementNumbers.h"

// Parameters of the monitor element (kBackupMonitor) that the display, monitor and surround tests
// set and read.
namespace MonitorParam {
enum : quint32 {
  kCrDim = 13,
  kSurrLevel = 19,
};
}  // namespace MonitorParam

class SetupModel : public HandlerModel {
protected:
  void TearDown() override
  {
    root->SetRecalling(0);
    root->SetSceneRecalling(0);
  }

  // The regular write, with its handler.
  static qint16 write(quint32 e, quint32 c, quint32 p, qint32 v, quint32 mask = kDirtyAllFlags)
  {
    return el(e)->SetIndParam(c, p, v, mask);
  }
  // A stored value without range check or handler (the state a test starts from).
  static void put(quint32 e, quint32 c, quint32 p, qint32 v) { el(e)->SetIndParamCore(c, p, v); }

  // Dirty set `set` of one value, cleared when asked.
  static bool dirty(quint32 e, quint32 c, quint32 p, int set)
  {
    return el(e)->GetIndParamDirty(c, p, 1u << set, 0) != 0;
  }
};
