// A new effect type at the device: the unit holds that type's own starting words, whatever type it
// held before, whether the editor wrote the type or it changed at the device; a type that cannot
// run in the unit is refused, and the unit keeps its type and its words. The host's presets say
// which of them the device refuses.
#include "KernelLayer/EffectDisp/fx_engineConst.h"
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorPresets.h"
#include "TovraSimulator.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/effects/fx_typeStart.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Words = std::array<qint32, kFxNumWords>;

// Reads every word of the unit, not just those its type uses, so that a leftover from the previous
// type shows up in a comparison.
Words held(const TovraSimulator& device, quint8 unit)
{
  Words w{};
  for (int i = 0; i < kFxNumWords; ++i)
    w[i] = device.value({1, FxElem::kEffect, quint8(Param::kEffect::kEffectParam1 + i), unit});
  return w;
}

// The type's starting words converted to the values the device holds, so that the result can be
// compared directly with held().
Words startingWords(int type)
{
  quint16 raw[kFxNumWords] = {};
  // An ASSERT cannot be used in a function that returns a value, so a type without words is
  // reported here and the test goes on with words made from zeros.
  EXPECT_TRUE(FxTypeStart::words(type, raw)) << type;
  Words w{};
  for (int i = 0; i < kFxNumWords; ++i)
    w[i] = FxTables::wordValue(type, i, raw[i]);
  return w;
}

struct TypeChange {
  quint8 unit;
  int before;
  int after;
  // Whether the device should accept `after`; if not, the unit must keep `before` and its words.
  bool taken;
  const char* what;
  bool installed = true;  // the add-on of `after`
};

// In each row `before` must be able to run in the unit, and an accepted `after` must start with
// different words. Type 41 appears with units 1 and 3 to cover both sides of its limit.
constexpr TypeChange kTypeChanges[] = {
    {0, 52, 0, true, "a hall program, then REVERB HALL"},
    {0, 0, 42, true, "REVERB HALL, then ST REVERB"},
    {0, 85, 7, true, "the tape deck, then MONO DELAY"},
    {1, 7, 41, true, "FREEZE runs in unit 1"},
    {0, 42, 80, true, "an installed add-on"},
    {0, 42, 83, false, "an add-on not installed", false},
    {0, 52, 43, false, "REVERB 5.1 runs in no unit of this device"},
    {0, 52, 44, false, "OCTA REVERB runs in no unit of this device"},
    {1, 0, 51, false, "COMPAND 5.1 runs in no unit of this device"},
    {2, 0, 18, false, "type 18 runs in units 0 and 1 only"},
    {3, 0, 41, false, "FREEZE runs in units 0 and 1 only"},
    {0, 52, 86, false, "no such type"},
};

TEST(SimulatorTypeChange, TheUnitHoldsTheNewTypesOwnWordsOrRefusesTheType)
{
  for (const TypeChange& c : kTypeChanges) {
    for (const bool fromEditor : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what
                                      << (fromEditor ? ", written by the editor" : ", changed at the device"));
      // A fresh device for each pass, so that a removed add-on or a held type does not carry over.
      TovraSimulator device(0);
      const TovraSimulator::Address type{1, FxElem::kEffect, Param::kEffect::kEffectType, c.unit};
      // An empty list means the type was refused; even a repeat of the held type would name the
      // type itself.
      ASSERT_FALSE(device.changeAtDevice(type, c.before).isEmpty());
      ASSERT_EQ(device.value(type), c.before);
      if (!c.installed) {
        // The add-on flags share one address and are told apart by channel, which is the type
        // number: type 83 has its flag on channel 83.
        TovraSimulator::Address addOn = TovraSimulator::kAddOnInstalled;
        addOn.channel = quint8(c.after);
        ASSERT_EQ(device.value(addOn), 1) << "installed from power-on";
        device.setValue(addOn, 0);
      }
      const Words before = held(device, c.unit);
      ASSERT_EQ(before, startingWords(c.before));
      // A write from the editor shows its outcome only in the values read afterwards, while a
      // change at the device also returns a list, empty exactly when the type is refused.
      if (fromEditor)
        device.handle(device.changeMessage(type, c.after));
      else
        EXPECT_EQ(device.changeAtDevice(type, c.after).isEmpty(), !c.taken);
      if (!c.taken) {
        EXPECT_EQ(device.value(type), c.before);
        EXPECT_EQ(held(device, c.unit), before);
        continue;
      }
      EXPECT_EQ(device.value(type), c.after);
      const Words after = startingWords(c.after);
      // If both types started alike, the last comparison would pass even with no new words loaded.
      ASSERT_NE(after, before) << "the fixture's two types start alike";
      EXPECT_EQ(held(device, c.unit), after);
    }
  }
}

struct PresetCase {
  QStringList arguments;
  qsizetype refused;
  // Text expected in the first refusal; later ones are only counted, as with type 18 in the last
  // case.
  const char* names;
};

TEST(SimulatorTypeChange, TheHostsPresetsNameEachTypeTheDeviceRefuses)
{
  // clang-format off
  const PresetCase cases[] = {
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=52"), QStringLiteral("--sim-value"),
        QStringLiteral("87,53,0=1")},
       0, ""},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,3=85")}, 0, ""},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=43")}, 1, "REVERB 5.1"},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,1=44"), QStringLiteral("--sim-value"),
        QStringLiteral("87,49,2=18")},
       2, "OCTA REVERB"},
  };
  // clang-format on
  for (const PresetCase& c : cases) {
    const SimulatorPresets presets = SimulatorPresets::parse(c.arguments);
    // A refused type is not a parse error: "87,49,0=43" is well formed, and type 43 for unit 0
    // turns up in refusals() instead.
    ASSERT_TRUE(presets.errors.isEmpty()) << c.arguments.join(u' ').toStdString();
    const QStringList refused = presets.refusals();
    EXPECT_EQ(refused.size(), c.refused) << c.arguments.join(u' ').toStdString();
    if (!refused.isEmpty()) {
      EXPECT_TRUE(refused.first().contains(QLatin1String(c.names))) << refused.first().toStdString();
      EXPECT_TRUE(refused.first().contains(QLatin1String("does not take effect type")))
          << refused.first().toStdString();
    }
  }
}

}  // namespace
