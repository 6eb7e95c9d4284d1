// Values set once the model is built, before any reset.
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/handlers/HandlerElements.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a fresh CMixerMemory for each test and stops after Initialize, so the tests see the
// values as they stand before any reset. They read them through el, which hands out elements owned
// by root, so those pointers are good only while the fixture lives.
class BuiltModel : public ::testing::Test {
protected:
  void SetUp() override
  {
    root = std::make_unique<CMixerMemory>();
    root->Initialize();
  }
  CElement* el(quint32 n) { return root->GetElement(n); }
  std::unique_ptr<CMixerMemory> root;
};

}  // namespace

TEST_F(BuiltModel, NonBackupElementsHoldTheirDefaults)
{
  // Counts the comparisons, because the loops would pass without checking anything if no element
  // reported itself as non-backup.
  quint32 checked = 0;
  for (quint32 e = 0; e < 413; ++e) {
    CElement* element = el(e);
    if (!element->IsNonBackup())
      continue;
    for (quint32 p = 0; p < element->GetNumParams(); ++p) {
      for (quint32 c = 0; c < element->GetNumChannels(); ++c) {
        EXPECT_EQ(element->GetIndParam(c, p), element->GetIndParamDefault(p)) << e << "/" << c << "/" << p;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0u);
  EXPECT_EQ(el(0)->GetGroupPairEnable(), 0) << "no handler runs before the reset";
}

TEST_F(BuiltModel, SoloStartsOff)
{
  for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
    EXPECT_EQ(el(HandlerElem::kSetupSoloChOn)->GetIndParam(c, 0), 0) << c;
  for (quint32 c = 0; c < 16; ++c)
    EXPECT_EQ(el(MemElem::kSetupSoloMasterOn)->GetIndParam(c, 0), 0) << c;
  // The solo in/out parameter starts at 1 even though every solo switch is off.
  EXPECT_EQ(el(MemElem::kSetupSolo)->GetIndParam(0, Param::kSetupSolo::kSoloInOut), 1);
  EXPECT_EQ(el(HandlerElem::kBackupSolo)->GetIndParam(0, Param::kBackupSolo::kSoloLocal), 0);
}

TEST_F(BuiltModel, SurroundMonitorLevelIsOnlyMarked)
{
  CElement* monitor = el(HandlerElem::kBackupMonitor);
  EXPECT_EQ(monitor->GetIndParam(0, Param::kBackupMonitor::kMonitorSurrLevel),
            monitor->GetIndParamDefault(Param::kBackupMonitor::kMonitorSurrLevel));
  // The value still equals its default, so only the dirty state shows that the parameter was
  // touched.
  EXPECT_EQ(monitor->GetIndParamDirty(0, Param::kBackupMonitor::kMonitorSurrLevel, 1, 0), 1);
}
