// An effect word outside the range its parameter has in the unit's effect type is refused by the
// device, whether the editor sends it or it is changed at the device (a host preset): the word keeps
// its value. The host's presets say so in a sentence, as they refuse an element without channels.
#include "KernelLayer/EffectDisp/fx_tables.h"
#include "SimulatorPresets.h"
#include "TovraSimulator.h"
#include "memAPI2/MemParamNumbers.h"

#include <gtest/gtest.h>

namespace {

constexpr int kZolanHall = 52;
constexpr int kChorus = 12;
constexpr int kStereoDelay = 8;

TovraSimulator::Address word(int offset, quint8 unit = 0)
{
  return TovraSimulator::effectAddress(TovraSimulator::kFirstWord + offset, unit);
}

TEST(SimulatorWordRange, TheDeviceRefusesAWordOutsideItsParametersRangeAndKeepsTheWord)
{
  const struct {
    int type;
    int offset;
    qint32 value;
    bool taken;
    const char* what;
  } cases[] = {
      {kZolanHall, 1, 1500, false, "INI.DLY above its 125.0 ms"},
      {kZolanHall, 1, 1250, true, "INI.DLY at its 125.0 ms"},
      {kZolanHall, 1, 0, true, "INI.DLY at 0"},
      {kZolanHall, 1, -1, false, "INI.DLY below 0"},
      {kChorus, 0, 0, true, "a word of the chorus at its lowest"},
      // A word of a parameter of two words holds what its 14 bits hold.
      {kStereoDelay, 0, 1, true, "the high word of a delay of two words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FX_PRMCTL& record = FxTables::record(c.type, c.offset);
    TovraSimulator device;
    ASSERT_FALSE(
        device.changeAtDevice(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0), c.type).isEmpty());
    const qint32 before = device.value(word(c.offset));
    // As a change from the editor: a refused change gets no reply, as a taken one.
    EXPECT_TRUE(device.handle(device.changeMessage(word(c.offset), c.value)).isEmpty());
    EXPECT_EQ(device.value(word(c.offset)), c.taken ? c.value : before)
        << record.name << " takes " << record.min << " to " << record.max;
    EXPECT_EQ(device.refusal(word(c.offset), c.value).isEmpty(), c.taken);
    // As a change at the device.
    TovraSimulator atDevice;
    atDevice.changeAtDevice(TovraSimulator::effectAddress(TovraSimulator::kEffectType, 0), c.type);
    EXPECT_EQ(atDevice.changeAtDevice(word(c.offset), c.value).isEmpty(), !c.taken);
    EXPECT_EQ(atDevice.value(word(c.offset)), c.taken ? c.value : before);
  }
}

TEST(SimulatorWordRange, TheHostsPresetsNameTheWordTheDeviceRefusesAndItsRange)
{
  const struct {
    QStringList arguments;
    QString said;  // empty: taken
  } cases[] = {
      {{QStringLiteral("--sim-value"), QStringLiteral("87,17,0=1500")},
       QStringLiteral("--sim-value 87,17,0=1500: the device refuses it: INI.DLY of the ZOLAN HALL in effect unit 0 "
                      "takes 0 to 1250.")},
      {{QStringLiteral("--sim-value"), QStringLiteral("87,17,0=1250")}, QString()},
      // The type set first decides what the word takes: REV TIME of the REVERB HALL takes 0 to 83.
      {{QStringLiteral("--sim-value"), QStringLiteral("87,49,0=0"), QStringLiteral("--sim-value"),
        QStringLiteral("87,17,0=1250")},
       QStringLiteral("--sim-value 87,17,0=1250: the device refuses it: REV TIME of the REVERB HALL in effect unit 0 "
                      "takes 0 to 83.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const SimulatorPresets presets = SimulatorPresets::parse(c.arguments);
    EXPECT_TRUE(presets.errors.isEmpty()) << presets.errors.join(u'\n').toStdString();
    const QStringList refused = presets.refusals();
    EXPECT_EQ(refused.join(u'\n').toStdString(), c.said.toStdString());
  }
}

}  // namespace
