// Plug-in knob ranges and the plug-in target, on the device's own element table.
#include "SetupFixture.h"
#include "SetupModel.h"

#include "memAPI2/handlers/PluginKnobProcs.h"

namespace {

// Knob n is parameter kKnob1 + n - 1, so knobs 1 to 4 are parameters 5 to 8. These four have
// user-defined ranges; kKnob5 is the first one without.
constexpr quint32 kPlugin = 88;
constexpr quint32 kTarget = 3;
constexpr quint32 kBank = 4;
constexpr quint32 kKnob1 = 5;
constexpr quint32 kKnob5 = 9;

class PluginKnobs : public SetupModel {};

constexpr quint32 kUDFKnob = 149;
constexpr quint32 kMin = 16;
constexpr quint32 kMax = 17;

// With the user-defined ranges present: channel = bank * 4 + knob.
class PluginKnobRanges : public SetupFixture {
protected:
  // Both bounds are stored with put, so no knob is clamped while only one of them is in place.
  void range(quint32 channel, qint32 min, qint32 max) const
  {
    put(kUDFKnob, channel, kMin, min);
    put(kUDFKnob, channel, kMax, max);
  }
};

}  // namespace

// The function limits the value in place and returns 1 when it had to change it, otherwise 0.
// Bounds may come in either order: with 50 and -50, a value of 70 becomes 50 and -70 becomes -50.
// A value exactly on a bound counts as unchanged.
TEST(PluginKnobLimit, EitherOrderOfBounds)
{
  struct Case {
    qint32 a, b, value, limited;
    quint8 changed;
  } cases[] = {
      {-60, 60, 500, 60, 1}, {-60, 60, -500, -60, 1}, {-60, 60, 60, 60, 0}, {-60, 60, 0, 0, 0},
      {50, -50, 70, 50, 1},  {50, -50, -70, -50, 1},  {50, -50, 0, 0, 0},   {0, 0, 5, 0, 1},
  };
  for (const Case& c : cases) {
    PluginKnobParam knob = {3, c.a, c.b, c.value};
    EXPECT_EQ(LimitPlugInKnobData(&knob), c.changed) << c.a << ".." << c.b << " " << c.value;
    EXPECT_EQ(knob.value, c.limited) << c.a << ".." << c.b << " " << c.value;
    // The bank number passed in is left as it was.
    EXPECT_EQ(knob.bank, 3u);
  }
}

// The user-defined ranges have no channels here: both bounds read as 0, so knobs 1-4 are held
// at 0 and the others are free.
TEST_F(PluginKnobs, KnobsOneToFourHeldAtTheMissingRange)
{
  for (quint32 knob = kKnob1; knob < kKnob1 + 4; ++knob) {
    // A clamped write still reports success, so the caller learns the stored value only by reading
    // it back.
    EXPECT_EQ(write(kPlugin, 0, knob, 500), kMemNoError) << knob;
    EXPECT_EQ(get(kPlugin, 0, knob), 0) << knob;
  }
  EXPECT_EQ(write(kPlugin, 0, kKnob5, 500), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob5), 500);
  // kKnob5 + 27 is parameter 36, which is knob 32.
  EXPECT_EQ(write(kPlugin, 0, kKnob5 + 27, -500), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob5 + 27), -500);
}

// Switching the bank limits the four shown knobs again. The missing ranges read as 0..0 here, so
// 100, -100 and 5 all end at 0.
TEST_F(PluginKnobs, BankSwitchPullsTheKnobsIntoItsRanges)
{
  const qint32 before[4] = {100, -100, 0, 5};
  for (quint32 k = 0; k < 4; ++k)
    put(kPlugin, 0, kKnob1 + k, before[k]);
  // Flags are cleared after the start values are stored, so a flag found below comes from the bank
  // write. That write carries set 3 only, the set that is checked.
  el(kPlugin)->ResetAllParamDirty(kDirtyAllFlags);
  EXPECT_EQ(write(kPlugin, 0, kBank, 2, 1u << 3), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kBank), 2);
  for (quint32 k = 0; k < 4; ++k) {
    EXPECT_EQ(get(kPlugin, 0, kKnob1 + k), 0) << k;
    // A value already inside its range makes no linked write.
    EXPECT_EQ(dirty(kPlugin, 0, kKnob1 + k, 3), before[k] != 0) << k;
  }
}

// Card 9 holds the target at 1: writing 0 reports success and still leaves 1. With cards 3 and 0 a
// write of 1 is refused, and with card 3 a write of 0 is stored.
TEST_F(PluginKnobs, TargetFollowsTheCardInSlotZero)
{
  struct Case {
    qint32 card, before, written;
    qint16 result;
    qint32 after;
    // clang-format off
    } cases[] = {
        {9, 0, 1, kMemNoError, 1}, {9, 1, 0, kMemNoError, 1}, {3, 0, 1, kMemSameParam, 0},
        {3, 1, 0, kMemNoError, 0}, {0, 0, 1, kMemSameParam, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Card and old target are both stored anew for each case, so no reset is needed between them.
    put(Elem::kBackupDIOSlot, 0, 0, c.card);
    put(kPlugin, 0, kTarget, c.before);
    EXPECT_EQ(write(kPlugin, 0, kTarget, c.written), c.result) << "card " << c.card << " write " << c.written;
    EXPECT_EQ(get(kPlugin, 0, kTarget), c.after) << "card " << c.card << " write " << c.written;
  }
}

// The range is looked up by the shown bank: bank 1, knob 2 is channel 1 * 4 + 1 = 5. Knob 1 would
// use channel 4, which was given no range, so 500 becomes 0 there, while kKnob5 has no range rule
// and keeps 500.
TEST_F(PluginKnobRanges, KnobsStayInTheShownBanksRange)
{
  put(kPlugin, 0, kBank, 1);
  range(5, -60, 60);  // bank 1, knob 2
  struct Case {
    quint32 param;
    qint32 written, stored;
  } cases[] = {
      {kKnob1 + 1, 500, 60}, {kKnob1 + 1, -500, -60}, {kKnob1 + 1, 30, 30}, {kKnob1, 500, 0}, {kKnob5, 500, 500}};
  for (const Case& c : cases) {
    EXPECT_EQ(set(kPlugin, 0, c.param, c.written), kMemNoError) << c.param;
    EXPECT_EQ(get(kPlugin, 0, c.param), c.stored) << c.param << " " << c.written;
  }
  range(6, 50, -50);  // knob 3: the bounds in either order
  EXPECT_EQ(set(kPlugin, 0, kKnob1 + 2, 70), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 2), 50);
  EXPECT_EQ(set(kPlugin, 0, kKnob1 + 2, -70), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 2), -50);
}

// Bank 2 uses channels 8 to 11. Against their ranges 20 drops to 10, 50 rises to 100, and 3 and
// -999 are already inside and stay unflagged.
TEST_F(PluginKnobRanges, BankSwitchClampsIntoTheNewBanksRanges)
{
  range(8, 0, 10);
  range(9, -5, 5);
  range(10, 100, 200);
  range(11, -1000, 1000);
  const qint32 before[4] = {20, 3, 50, -999};
  const qint32 after[4] = {10, 3, 100, -999};
  for (quint32 k = 0; k < 4; ++k)
    put(kPlugin, 0, kKnob1 + k, before[k]);
  el(kPlugin)->ResetAllParamDirty(kDirtyAllFlags);
  EXPECT_EQ(set(kPlugin, 0, kBank, 2, 1u << 3), kMemNoError);
  for (quint32 k = 0; k < 4; ++k) {
    EXPECT_EQ(get(kPlugin, 0, kKnob1 + k), after[k]) << k;
    EXPECT_EQ(dirty(kPlugin, 0, kKnob1 + k, 3), before[k] != after[k]) << k;  // no linked write inside
  }
}

// A new bound is applied to the knob at once, but only when its channel belongs to the shown bank.
// Bank 3, knob 2 is channel 3 * 4 + 1 = 13.
TEST_F(PluginKnobRanges, RangeChangeOfTheShownBankClampsAtOnce)
{
  put(kPlugin, 0, kBank, 3);
  range(13, -100, 100);  // bank 3, knob 2
  range(1, -100, 100);  // bank 0, knob 2
  put(kPlugin, 0, kKnob1 + 1, 80);
  EXPECT_EQ(set(kUDFKnob, 13, kMax, 40), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 1), 40);
  EXPECT_EQ(set(kUDFKnob, 13, kMin, 60), kMemNoError);  // a minimum above the maximum: 40..60
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 1), 40);
  EXPECT_EQ(set(kUDFKnob, 13, kMin, -20), kMemNoError);
  // The minimum of -20 gave -20..40, which still held 40. A maximum of -30 turns the bounds into
  // -30..-20, and the knob drops to -20.
  EXPECT_EQ(set(kUDFKnob, 13, kMax, -30), kMemNoError);
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 1), -20);

  // A bank that is not shown changes no knob value.
  EXPECT_EQ(set(kUDFKnob, 1, kMax, -90), kMemNoError);
  // Channel 1 now allows -100..-90, which would move -20 if bank 0 were shown.
  EXPECT_EQ(get(kPlugin, 0, kKnob1 + 1), -20);
  EXPECT_EQ(set(kUDFKnob, 13, 0, 'A'), kMemNoError);  // the name has no rule
}
