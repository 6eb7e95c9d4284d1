// Every bound meter of every window online with the simulator: the meter window's five pages, the
// effect editor, the master dock, the mixer, the selected channel and the add-on windows. At
// silence each meter rests; under the simulator's moving signal each meter the device meters
// leaves its rest and moves over its scale; the meters with no meter of the device behind them are
// named below with the reason, and they rest whatever the signal does.
#include "support/HostWithSimulator.h"

#include "support/EditorWorkspace.h"
#include "support/EffectTypeAtDevice.h"
#include "support/RunUntil.h"

#include "Widgets/CMeter.h"
#include "Widgets/CPixmapMeter.h"
#include "memAPI2/MemElementNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One bound meter of a window: how it is called in a failure, the frame it shows, its rest, the
// top of its scale (0 for a gain-reduction meter, which the signal only has to move).
struct WindowMeter {
  std::string name;
  std::function<int()> frame;
  int rest;
  int top;
  const char* restsBecause = nullptr;  // the reason it has no meter of the device behind it
};

// The meters the test expects at rest under the signal, by window, meter element and channels of
// the element, with the reason.
struct MeterAtRest {
  const char* window;
  int element;
  int firstChannel, lastChannel;
  const char* reason;
};

const MeterAtRest kResting[] = {
    {"MeterWindow", Elem::kMeterAUXRaw, 8, 11, "AUX 9-12 of the master page: the device has 8 AUX outputs"},
    {"MeterWindow", Elem::kMeterMatrixRaw, 0, 7, "the matrix row of the master page: the device has no matrix"},
};

// The slots a window leaves unbound, which rest with the others, and why.
struct UnboundSlot {
  const char* window;
  const char* meter;
  const char* reason;
};
const UnboundSlot kUnbound[] = {
    {"MeterWindow", "meter_49", "input row 49-72: the device has 40 inputs"},
    {"MeterWindow", "meter_73", "input row 73-96: the device has 40 inputs"},
};

using MeterWindowOpener = std::function<QWidget*(TMemAPIBasic&)>;

// A slot of the window called after it opens (the meter modes), with its int argument (-1: none).
struct WindowCall {
  const char* slot;
  int argument = -1;
};

struct WindowCase {
  const char* name;
  int effectType;  // loaded in unit 0 first (-1: none)
  MeterWindowOpener open;
  std::vector<WindowCall> calls;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
  *os << c.name;
}

QWidget* openAddOn(TMemAPIBasic& s, QWidget* (TMemAPIBasic::*helper)(int, int))
{
  return (s.*helper)(-1, 0);
}

const WindowCase kWindows[] = {
    {"MeterWindow", -1, [](TMemAPIBasic& s) { return s.editor_meterWindow_helper(-1); }, {}},
    {"EffectEditor", -1, [](TMemAPIBasic& s) { return s.editor_generic_helper(-1, 0); }, {}},
    {"MasterDock", -1, [](TMemAPIBasic& s) { return s.editor_stereo_helper(-1); }, {}},
    {"Mixer", -1, [](TMemAPIBasic& s) { return s.editor_mixer_helper(-1, nullptr); }, {}},
    {"SelectedChannel", -1, [](TMemAPIBasic& s) { return s.editor_selectedChannel_helper(-1); }, {}},
    {"TapeDeck", 85, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_reel_vane_helper); }, {}},
    // Recording: the level bars read the unit's inputs.
    {"TapeDeckRecording",
     85,
     [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_reel_vane_helper); },
     {{"meterModeChange", 1}}},
    {"VintageEq", 84, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_veq_helper); }, {}},
    {"LicensedDualMono", 82, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_tolk60_helper); }, {}},
    {"LicensedStereo", 83, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_tolk60s_helper); }, {}},
    {"BrandedDualMono",
     80,
     [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_sscomp_helper); },
     {{"VU10Meter1Changed"}, {"VU10Meter2Changed"}}},
    {"BrandedDualMonoSecondScale",
     80,
     [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_sscomp_helper); },
     {{"VU20Meter1Changed"}, {"VU20Meter2Changed"}}},
    {"BrandedStereo",
     81,
     [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_sscomps_helper); },
     {{"VU10MeterChanged"}}},
    {"BrandedStereoSecondScale",
     81,
     [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_sscomps_helper); },
     {{"VU20MeterChanged"}}},
    {"HallReverb", 52, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_reverb_hall_helper); }, {}},
    {"RoomReverb", 53, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_reverb_room_helper); }, {}},
    {"PlateReverb", 54, [](TMemAPIBasic& s) { return openAddOn(s, &TMemAPIBasic::editor_reverb_plate_helper); }, {}},
};

// The meter's name in a failure: its object name (the rows' copies have none), the meter element,
// parameter index and channel it is bound to, and its channel in the window's address.
std::string nameOf(const QWidget* w, const TMemProxy& m)
{
  return QStringLiteral("%1 [element %2 index %3 channel %4, address channel %5]")
      .arg(w->objectName().isEmpty() ? QStringLiteral("(row)") : w->objectName())
      .arg(m.elementNumber())
      .arg(m.mem_index())
      .arg(m.mem_channel())
      .arg(m.mem_absCh())
      .toStdString();
}

class EveryMeter : public ::testing::TestWithParam<WindowCase> {
protected:
  HostWithSimulator host{200};
  std::unique_ptr<EditorWorkspace> workspace;
  QWidget* window = nullptr;
  std::vector<WindowMeter> meters;

  TMemAPI& server() { return *host.server(); }
  SimulatorMeters& deviceMeters() { return host.simulator().meters(); }

  void openWindow()
  {
    const WindowCase& c = GetParam();
    ASSERT_TRUE(host.connected());
    ASSERT_TRUE(runUntil([&] { return server().isOnlineState(); }));
    workspace = std::make_unique<EditorWorkspace>(host.server());
    if (c.effectType >= 0) {
      ASSERT_TRUE(loadEffectTypeAtDevice(host, c.effectType));
    }
    window = c.open(server());
    ASSERT_NE(window, nullptr);
    for (const WindowCall& call : c.calls) {
      const bool called = call.argument < 0 ? QMetaObject::invokeMethod(window, call.slot)
                                            : QMetaObject::invokeMethod(window, call.slot, Q_ARG(int, call.argument));
      ASSERT_TRUE(called) << call.slot;
    }
    // A window may bind its meters a few deliveries after it opens (the mixer binds its strips so).
    runUntil(
        [&] {
          for (CMeter* m : window->findChildren<CMeter*>())
            if (m->connected())
              return true;
          for (CPixmapMeter* m : window->findChildren<CPixmapMeter*>())
            if (m->connected())
              return true;
          return false;
        },
        10.0);
    collect();
    QStringList named;
    for (const WindowMeter& m : meters)
      if (m.restsBecause)
        named << QString::fromStdString(m.name + ": " + m.restsBecause);
    RecordProperty("resting", named.join(QStringLiteral("; ")).toStdString());
    ASSERT_FALSE(meters.empty()) << window->findChildren<CMeter*>().size() << " CMeter, "
                                 << window->findChildren<CPixmapMeter*>().size() << " CPixmapMeter, none bound";
  }

  const char* restingReason(const TMemProxy& m) const
  {
    for (const MeterAtRest& r : kResting)
      if (GetParam().name == std::string(r.window) && m.elementNumber() == r.element &&
          m.mem_channel() >= r.firstChannel && m.mem_channel() <= r.lastChannel)
        return r.reason;
    return nullptr;
  }

  // Every meter below the window that is bound to an address, hidden pages and frames included.
  const char* unboundReason(const QWidget* m) const
  {
    for (const UnboundSlot& u : kUnbound)
      if (GetParam().name == std::string(u.window) && m->objectName() == QLatin1String(u.meter))
        return u.reason;
    return nullptr;
  }

  void collect()
  {
    for (CMeter* m : window->findChildren<CMeter*>()) {
      if (const char* reason = unboundReason(m)) {
        EXPECT_FALSE(m->connected()) << m->objectName().toStdString() << " is left unbound";
        meters.push_back({m->objectName().toStdString(), [m] { return m->value(); }, m->minValue(), 0, reason});
        continue;
      }
      if (m->namedAddress().isEmpty() || !m->connected())
        continue;
      const bool reduction = m->reductionMode();
      // A gain-reduction meter at silence shows the device's reading of no reduction.
      WindowMeter b{nameOf(m, *m), [m] { return m->value(); }, m->meterLevelIndex(reduction ? 4095 : 0),
                    reduction ? 0 : m->maxValue()};
      b.restsBecause = restingReason(*m);
      meters.push_back(b);
    }
    for (CPixmapMeter* m : window->findChildren<CPixmapMeter*>()) {
      if (m->namedAddress().isEmpty() || !m->connected())
        continue;
      const bool reduction = m->mem_index() >= 16 && m->mem_index() <= 23;
      WindowMeter b{nameOf(m, *m), [m] { return m->subImage(); }, m->meterLevelIndex(reduction ? 4095 : 0),
                    reduction ? 0 : m->nSubImages() - 1};
      b.restsBecause = restingReason(*m);
      meters.push_back(b);
    }
  }

  bool allAtRest() const
  {
    for (const WindowMeter& m : meters)
      if (m.frame() != m.rest)
        return false;
    return true;
  }
};

TEST_P(EveryMeter, EachMeterWithASourceMovesWithTheSignalAndEachRestsAtSilence)
{
  openWindow();
  if (HasFatalFailure())
    return;

  // Silence: every meter rests, over many replies of the device.
  ASSERT_TRUE(runUntil([&] { return deviceMeters().meterRepliesSent() > 0; })) << "the meters are asked for";
  EXPECT_TRUE(runUntil([&] { return allAtRest(); }));
  {
    const int until = deviceMeters().meterRepliesSent() + 40;
    std::map<std::string, std::set<int>> seen;
    runUntil([&] {
      for (const WindowMeter& m : meters)
        seen[m.name].insert(m.frame());
      return deviceMeters().meterRepliesSent() >= until;
    });
    for (const WindowMeter& m : meters)
      EXPECT_EQ(seen[m.name], std::set<int>{m.rest}) << m.name << " at silence";
  }

  // The moving signal: each meter with a source shows two frames besides its rest, a level meter
  // one in the upper half of its scale; the named ones stay at rest.
  deviceMeters().setSignal(true);
  std::map<std::string, std::set<int>> moved, resting;
  auto covered = [](const WindowMeter& m, const std::set<int>& frames) {
    return frames.size() >= 2 && (m.top == 0 || *frames.rbegin() > (m.rest + m.top) / 2);
  };
  auto done = [&] {
    bool all = true;
    for (const WindowMeter& m : meters) {
      if (m.restsBecause) {
        resting[m.name].insert(m.frame());
        continue;
      }
      moved[m.name].insert(m.frame());
      moved[m.name].erase(m.rest);
      all = all && covered(m, moved[m.name]);
    }
    return all;
  };
  EXPECT_TRUE(runUntil(done, 60.0)) << "every meter with a source moves";
  for (const WindowMeter& m : meters) {
    if (m.restsBecause)
      EXPECT_EQ(resting[m.name], std::set<int>{m.rest}) << m.name << " rests: " << m.restsBecause;
    else
      EXPECT_TRUE(covered(m, moved[m.name])) << m.name << " moves over its scale under the signal";
  }

  // Silence again: back at rest.
  deviceMeters().setSignal(false);
  EXPECT_TRUE(runUntil([&] { return allAtRest(); }));
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryMeter, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
