// The graphic-EQ editor's test model and harness. This device's element table gives the
// graphic-EQ element 86 (kGEQ) and its insertion points (118 kGEQInsertion) no channels; the
// fixture model is the device's own with six channels each, one per module, whose handlers take
// the editor's writes, so that the window edits modules as on a console that has them. GEQHarnessTest runs over the
// fixture, DeviceGEQTest over the device's own model.
#pragma once

#include "KernelLayer/server/MemAPIModelTables.h"
#include "Widgets/CGEQCurve/data/GEQCurveTables.h"
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "support/ConsoleFixtureTables.h"
#include "support/ConsoleHarness.h"

#include <gtest/gtest.h>

namespace GEQFixture {

enum : int {
  kGEQ = 86,
  kGEQInsertion = 118,
  kKeySelect = 264,
  kKeySelectGEQUnit = 6,
  kOn = 0,
  kLinkType = 2,
  kFirstGain = 4,
  kLimitType = 35,
  kModules = 6,
};
// The bands of the graphic equaliser.
using NS_GEQCurveTables::kBands;

// The device's tables with the graphic-EQ elements given their modules; built once.
inline const MixerTables* moduleTables()
{
  static ConsoleFixtureTables tables = [] {
    ConsoleFixtureTables t;
    t.setChannels(kGEQ, kModules);
    t.setChannels(kGEQInsertion, kModules);
    return t;
  }();
  static const MixerTables built = tables.tables();
  return &built;
}

// The handler of a console whose graphic equaliser takes regular writes (this device's own handler
// refuses every one of them).
inline quint8 takeEveryWrite(void**, ElementParams*, quint32)
{
  return 1;
}

// The servers made while it lives are built over the tables.
struct TModelScope {
  explicit TModelScope(const MixerTables* tables) { NS_MemAPIModel::setModelTables(tables); }
  ~TModelScope() { NS_MemAPIModel::setModelTables(nullptr); }
  TModelScope(const TModelScope&) = delete;
  TModelScope& operator=(const TModelScope&) = delete;
};

}  // namespace GEQFixture

// A harness whose server holds the six graphic-EQ modules, which take the editor's writes.
class GEQHarnessTest : public ::testing::Test {
protected:
  GEQHarnessTest()
  {
    harness.s().lock();
    for (int e : {GEQFixture::kGEQ, GEQFixture::kGEQInsertion})
      harness.s().mixer()->GetElement(quint32(e))->SetGroupProcPtr(&GEQFixture::takeEveryWrite);
    harness.s().unlock();
  }
  GEQFixture::TModelScope scope{GEQFixture::moduleTables()};
  ConsoleHarness harness;
};

// A harness over the device's own model, whose graphic-EQ element has no channels.
class DeviceGEQTest : public ::testing::Test {
protected:
  GEQFixture::TModelScope scope{nullptr};
  ConsoleHarness harness;
};
