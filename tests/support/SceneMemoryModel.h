// The device model initialised and reset to its power-on state, with its scene memory (null if the
// model has none).
#pragma once

#include "memAPI2/CMixerMemory.h"
#include "memAPI2/scene/CSceneMemory.h"

struct TSceneMemoryModel {
  CMixerMemory root;
  CSceneMemory* scenes = nullptr;

  TSceneMemoryModel()
  {
    root.Initialize();
    root.PowerOnReset();
    scenes = dynamic_cast<CSceneMemory*>(root.GetLibrary()[0]);
  }
};
