// The meters of the add-on windows online with the simulator: every one of them moves with the
// simulator's test signal and comes back to rest at silence, those bound to a meter the device
// reports (the effect unit's outputs, inputs and gain reduction) and those bound to VU values,
// which lie past the effect meters the device reports and read the unit's output or input levels.
#include "support/HostWithSimulator.h"

#include "support/EditorWorkspace.h"
#include "support/EffectTypeAtDevice.h"
#include "support/RunUntil.h"

#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "Widgets/CPixmapMeter.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using OpenAddOn = QWidget* (TMemAPIBasic::*)(int, int);

struct AddOnMeterCase {
  const char* name;
  int type;
  OpenAddOn open;
  std::vector<const char*> moving;  // bound to meters the device reports
  std::vector<const char*> vu;  // bound to VU values, read from the unit's levels
  std::vector<const char*> vuSlots;  // the slots that bind the VU meters (the meter-mode buttons)
};

void PrintTo(const AddOnMeterCase& c, std::ostream* os)
{
  *os << c.name;
}

const AddOnMeterCase kAddOnMeterCases[] = {
    {"TapeDeck",
     85,
     &TMemAPIBasic::editor_reel_vane_helper,
     {},
     {"VuMeter1", "VuMeter2", "LevelMeter1", "LevelMeter2"},
     {}},
    {"VintageEq", 84, &TMemAPIBasic::editor_veq_helper, {}, {"LevelMeterL", "LevelMeterR"}, {}},
    {"LicensedDualMono",
     82,
     &TMemAPIBasic::editor_tolk60_helper,
     {"tolkGRMeter_1", "tolkGRMeter_2"},
     {"tolkLvlMeter_1", "tolkLvlMeter_2"},
     {}},
    {"LicensedStereo",
     83,
     &TMemAPIBasic::editor_tolk60s_helper,
     {"tolkGRMeter"},
     {"tolkLvlMeter_L", "tolkLvlMeter_R"},
     {}},
    {"BrandedDualMono",
     80,
     &TMemAPIBasic::editor_sscomp_helper,
     {"sscmp_GRMeter_1", "sscmp_GRMeter_2"},
     {"sscmp_VUMeter_1", "sscmp_VUMeter_2"},
     {"VU10Meter1Changed", "VU10Meter2Changed"}},
    {"BrandedStereo",
     81,
     &TMemAPIBasic::editor_sscomps_helper,
     {"sscmp_GRMeter_L", "sscmp_GRMeter_R"},
     {"sscmp_VUMeter_L", "sscmp_VUMeter_R"},
     {"VU10MeterChanged"}},
    {"HallReverb", 52, &TMemAPIBasic::editor_reverb_hall_helper, {"ZolnHallMeter_L", "ZolnHallMeter_R"}, {}, {}},
    {"RoomReverb", 53, &TMemAPIBasic::editor_reverb_room_helper, {"ZolnRoomMeter_L", "ZolnRoomMeter_R"}, {}, {}},
    {"PlateReverb", 54, &TMemAPIBasic::editor_reverb_plate_helper, {"ZolnPlateMeter_L", "ZolnPlateMeter_R"}, {}, {}},
};

// The effect meters' gain-reduction values: at rest they read no reduction, the top of their scale.
constexpr int kFirstReduction = 16, kLastReduction = 23;
constexpr unsigned short kSilentLevel = 0, kNoReduction = 4095;
// A meter of the test's own on the unit's first output, as the effect editor shows it: it moves
// whenever the device's signal reaches the editor, so that a window whose meters all rest is
// watched while the signal moves.
constexpr int kReverbLevelTable = 1140, kReverbLevelFrames = 51;
const char* const kWitness = "witness";

class AddOnMeters : public ::testing::TestWithParam<AddOnMeterCase> {
protected:
  HostWithSimulator host{200};
  std::unique_ptr<EditorWorkspace> workspace;
  std::unique_ptr<CPixmapMeter> witness;
  QWidget* window = nullptr;
  std::map<std::string, CPixmapMeter*> meters;

  TMemAPI& server() { return *host.server(); }
  SimulatorMeters& deviceMeters() { return host.simulator().meters(); }

  // The add-on loaded in unit 0 at the device (which has every add-on installed), and its window open.
  void openWindow()
  {
    const AddOnMeterCase& c = GetParam();
    ASSERT_TRUE(host.connected());
    ASSERT_TRUE(runUntil([&] { return server().isOnlineState(); }));
    workspace = std::make_unique<EditorWorkspace>(host.server());
    ASSERT_TRUE(loadEffectTypeAtDevice(host, c.type));
    window = (server().*c.open)(-1, 0);
    ASSERT_NE(window, nullptr);
    for (const char* slot : c.vuSlots)
      ASSERT_TRUE(QMetaObject::invokeMethod(window, slot)) << slot;
    for (CPixmapMeter* m : window->findChildren<CPixmapMeter*>())
      if (!m->namedAddress().isEmpty())
        meters[m->objectName().toStdString()] = m;
    witness = std::make_unique<CPixmapMeter>(nullptr, kWitness);
    witness->setnSubImages(kReverbLevelFrames);
    witness->setMeterTableId(kReverbLevelTable);
    witness->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterOut1"));
    server().assignServerChannel(witness.get(), 0);
    std::set<std::string> listed;
    for (const char* name : c.moving)
      listed.insert(name);
    for (const char* name : c.vu)
      listed.insert(name);
    std::set<std::string> bound;
    for (const auto& [name, m] : meters)
      bound.insert(name);
    ASSERT_EQ(bound, listed) << "every bound meter of the window is looked at";
    meters[kWitness] = witness.get();
  }

  static bool reduction(const CPixmapMeter* m)
  {
    return m->mem_index() >= kFirstReduction && m->mem_index() <= kLastReduction;
  }
  static int restFrame(const CPixmapMeter* m) { return m->meterLevelIndex(reduction(m) ? kNoReduction : kSilentLevel); }
  bool atRest(const std::vector<const char*>& names)
  {
    for (const char* name : names)
      if (meters[name]->subImage() != restFrame(meters[name]))
        return false;
    return true;
  }
  // Delivers events until the device has sent that many more meter replies; the frames each named
  // meter showed meanwhile.
  std::map<std::string, std::set<int>> framesOver(int replies, const std::vector<const char*>& names)
  {
    std::map<std::string, std::set<int>> seen;
    const int until = deviceMeters().meterRepliesSent() + replies;
    runUntil([&] {
      for (const char* name : names)
        seen[name].insert(meters[name]->subImage());
      return deviceMeters().meterRepliesSent() >= until;
    });
    return seen;
  }
};

TEST_P(AddOnMeters, MetersMoveWithTheSignalAndRestAtSilence)
{
  const AddOnMeterCase& c = GetParam();
  openWindow();
  if (HasFatalFailure())
    return;
  std::vector<const char*> moving = c.moving;
  moving.insert(moving.end(), c.vu.begin(), c.vu.end());
  moving.push_back(kWitness);
  const std::vector<const char*> all = moving;

  // Silence: the device's replies leave every meter at rest.
  ASSERT_TRUE(runUntil([&] { return deviceMeters().meterRepliesSent() > 0; })) << "the meters are asked for";
  EXPECT_TRUE(runUntil([&] { return atRest(all); }));
  for (const auto& [name, frames] : framesOver(40, all))
    EXPECT_EQ(frames, std::set<int>{restFrame(meters[name])}) << name << " at silence";

  // The moving signal: each meter leaves its rest and moves over its scale.
  deviceMeters().setSignal(true);
  std::map<std::string, std::set<int>> seen;
  auto moved = [&] {
    bool done = true;
    for (const char* name : moving) {
      seen[name].insert(meters[name]->subImage());
      seen[name].erase(restFrame(meters[name]));
      done = done && seen[name].size() >= 2;
    }
    return done;
  };
  EXPECT_TRUE(runUntil(moved)) << "the meters move";

  // Silence again: back at rest.
  deviceMeters().setSignal(false);
  EXPECT_TRUE(runUntil([&] { return atRest(all); }));
}

INSTANTIATE_TEST_SUITE_P(Windows, AddOnMeters, ::testing::ValuesIn(kAddOnMeterCases),
                         [](const ::testing::TestParamInfo<AddOnMeterCase>& info) { return info.param.name; });

}  // namespace
