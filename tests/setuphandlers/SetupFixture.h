// The console fixture (support/ConsoleFixtureTables.h) with the setup elements that this device
// leaves without channels or parameters given them, for the rules on those elements:
// 149 kSetupPluginUDFKnob (32 knobs: 8 banks of 4), 158 kSetupPortNameA2Tr (2 ports),
// 178 kSetupSurrMonitorPatch, 184 kSetupAutomixSetup, 194 kAutomixEdit, 134 kSetupMirt816,
// 89 kMirt816 and 364 kGlobalPasteEnable (one channel each), 290 kBackupD2TrIn (both digital
// 2-track inputs) and the parked studio monitor sources 24-26 of 276 kBackupMonitor (switches).
// The fixture's own widening gives 175 kSetupSurrMonitor one channel and 177 kSetupSurrMoniBus
// eight monitor buses. Built once per test program, reset to its power-on state before each test.
#pragma once
#include "support/ConsoleModels.h"

#include <memory>

class SetupFixture : public ::testing::Test, public ConsoleModelAccess {
protected:
  void SetUp() override
  {
    kind = ConsoleModelKind::Fixture;
    root = model();
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
    reset();
  }
  void TearDown() override
  {
    root->SetSceneRecalling(0);
    root->SetRecalling(0);
  }
  bool dirty(quint32 e, quint32 c, quint32 p, int set) const
  {
    return el(e)->GetIndParamDirty(c, p, 1u << set, 0) != 0;
  }

private:
  static CMixerMemory* model()
  {
    static std::unique_ptr<ConsoleFixtureTables> tables;
    static std::unique_ptr<CMixerMemory> memory;
    if (!memory) {
      tables = std::make_unique<ConsoleFixtureTables>(ConsoleFixture::consoleFixtureTables());
      tables->setChannels(149, 32);
      tables->setChannels(158, 2);
      for (quint32 e : {89u, 134u, 178u, 184u, 194u, 364u})
        tables->setChannels(e, 1);
      tables->setChannels(290, 2);
      for (int i = 0; i < 3; ++i)
        tables->addParam(276, kParamKindBit, 0, 1, 0);
      memory = std::make_unique<CMixerMemory>(tables->tables());
      memory->Initialize();
    }
    return memory.get();
  }
};
