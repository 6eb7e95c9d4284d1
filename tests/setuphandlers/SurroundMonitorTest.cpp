// Surround bus assignment and the SPL 85 level match on the device's own element table.
#include "SetupFixture.h"
#include "SetupModel.h"

#include "memAPI2/handlers/SurroundMonitorProcs.h"

namespace {

constexpr quint32 kBusAssign = 219;

class SurroundBusAssign : public SetupModel {
protected:
  // Reads the parameter from one bus after another into a string, where the position is the bus
  // and the digit its value. This works only while the values stay between 0 and 9.
  static std::string assignments(quint32 param, quint32 buses)
  {
    std::string s;
    for (quint32 b = 0; b < buses; ++b)
      s += char('0' + get(kBusAssign, b, param));
    return s;
  }
};

// The first four are element numbers, the rest parameter numbers within them: kMatrix to kSnap
// belong to kSurrMonitor, kBusOn to kOscBus to kMoniBus. Parameter numbers mean nothing without
// the right element.
enum : quint32 {
  kSurroundModeElement = 19,
  kSurrMonitor = 175,
  kMoniBus = 177,
  kMoniPatch = 178,
  kMatrix = 0,
  kBassPattern = 13,
  kBusSolo = 22,
  kSPL85 = 24,
  kSPL85Level = 25,
  kOscOn = 26,
  kOscRotOn = 27,
  kSnap = 49,
  kBusOn = 2,
  kBusOnBK = 3,
  kOscBus = 4,
};

// 175 with one channel and 177 with eight monitor buses.
class SurroundMonitor : public SetupFixture {
protected:
  // In these tests put prepares a state, while set makes the change whose result code and side
  // effects are checked.
  void mode(qint32 m) const { put(kSurroundModeElement, 0, 0, m); }
  std::string busesOnBK() const
  {
    std::string s;
    for (quint32 b = 0; b < 8; ++b)
      s += char('0' + get(kMoniBus, b, kBusOnBK));
    return s;
  }
  // The string must hold eight digits, one per bus with bus 0 first; its length is not checked.
  void busesOnBK(const std::string& s) const
  {
    for (quint32 b = 0; b < 8; ++b)
      put(kMoniBus, b, kBusOnBK, s[b] - '0');
  }
};

}  // namespace

TEST(SPL85Match, EqualOrBothAboveTheTop)
{
  // Levels above 125 count as one: 126 matches 127, but 125 does not match 126. The pairs at the
  // top are tried in both orders.
  struct Case {
    qint32 a, b;
    bool match;
  } cases[] = {{90, 90, true}, {126, 127, true}, {127, 126, true}, {125, 126, false}, {125, 125, true}, {2, 3, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SPL85LevelsMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

TEST_F(SurroundBusAssign, AssignmentsSwap)
{
  // A write swaps: the bus that held the new value receives the old value of the written bus. From
  // "0123456", giving bus 6 the value 0 puts 6 on bus 0, hence "6123450". A bus beyond the
  // format's count is refused and nothing moves.
  struct Case {
    quint32 param, bus;
    qint32 value;
    qint16 result;
    std::string after;
    // clang-format off
    } cases[] = {
        {1, 1, 4, kMemNoError, "042315"},  // 5.1: bus 4 takes bus 1's value
        {0, 0, 3, kMemNoError, "3120"},    // 3-1
        {2, 6, 0, kMemNoError, "6123450"}, // 6.1
        {0, 4, 1, kMemSameParam, "0123"},  // bus 4 is beyond the four of 3-1
        {2, 7, 1, kMemSameParam, "0123456"},
    };
  // clang-format on
  const quint32 buses[3] = {4, 6, 7};
  for (const Case& c : cases) {
    // Each case expects to start from the identity order, so the swap of the case before must be
    // undone first.
    root->PowerOnReset();
    ASSERT_EQ(assignments(c.param, buses[c.param]), std::string("0123456").substr(0, buses[c.param]));
    EXPECT_EQ(write(kBusAssign, c.bus, c.param, c.value), c.result) << c.param << " bus " << c.bus;
    EXPECT_EQ(assignments(c.param, buses[c.param]), c.after) << c.param << " bus " << c.bus;
  }
}

TEST_F(SurroundBusAssign, ValueThatNoOtherBusHoldsIsRefused)
{
  // Makes "0023": two buses hold 0 and none holds 1, so a request for 1 has no partner to swap
  // with.
  put(kBusAssign, 1, 0, 0);
  EXPECT_EQ(write(kBusAssign, 2, 0, 1), kMemSameParam);
  EXPECT_EQ(assignments(0, 4), "0023");
  EXPECT_EQ(write(kBusAssign, 2, 0, 0), kMemNoError);  // the first of two holders takes the value
  EXPECT_EQ(assignments(0, 4), "2003");
}

TEST_F(SurroundMonitor, MatrixAllowedPerSurroundMode)
{
  // A matrix the mode does not allow is replaced, not refused: the result is still kMemNoError,
  // but another value is stored. In mode 1 both 3 and 0 end as 1, in mode 0 both 1 and 3 end as 2,
  // and in mode 2 a 3 ends as 0.
  struct Case {
    qint32 mode, written, stored;
  } cases[] = {
      {1, 3, 1}, {1, 2, 2}, {1, 0, 1}, {0, 1, 2}, {0, 3, 2}, {2, 3, 0}, {2, 1, 1}, {3, 3, 3}, {3, 1, 1},
  };
  for (const Case& c : cases) {
    mode(c.mode);
    // Starts from a value other than the one written, so that the write is a real change.
    put(kSurrMonitor, 0, kMatrix, c.written == 2 ? 1 : 2);
    EXPECT_EQ(set(kSurrMonitor, 0, kMatrix, c.written), kMemNoError);
    EXPECT_EQ(get(kSurrMonitor, 0, kMatrix), c.stored) << "mode " << c.mode << " matrix " << c.written;
  }
}

TEST_F(SurroundMonitor, BassManagementPatterns)
{
  // The pattern arrays below run parallel to this one: pattern4[4] is the expected value of
  // parameter 17, and pattern3[7] that of parameter 19.
  const quint32 params[8] = {15, 46, 47, 16, 17, 18, 48, 19};  // HPF x3, LPF1, LPF2, ATT x2, AMP
  const qint32 pattern4[8] = {0, 0, 0, 0, 3, 0, 0, 0};
  const qint32 pattern3[8] = {1, 1, 1, 3, 1, -3, -3, 10};
  // Starts from 2, or -6 for the attenuations. Neither pattern uses these values at those places,
  // so a setting the handler left alone would show.
  for (quint32 i = 0; i < 8; ++i)
    put(kSurrMonitor, 0, params[i], params[i] == 18 || params[i] == 48 ? -6 : 2);
  EXPECT_EQ(set(kSurrMonitor, 0, kBassPattern, 4), kMemNoError);
  for (quint32 i = 0; i < 8; ++i)
    EXPECT_EQ(get(kSurrMonitor, 0, params[i]), pattern4[i]) << params[i];
  EXPECT_EQ(set(kSurrMonitor, 0, kBassPattern, 3), kMemNoError);
  for (quint32 i = 0; i < 8; ++i)
    EXPECT_EQ(get(kSurrMonitor, 0, params[i]), pattern3[i]) << params[i];

  root->SetRecalling(1);  // a recalled pattern brings its own settings
  EXPECT_EQ(set(kSurrMonitor, 0, kBassPattern, 4), kMemNoError);
  // Still the 10 of pattern 3; outside a recall pattern 4 would have set it to 0.
  EXPECT_EQ(get(kSurrMonitor, 0, 19), 10);
}

TEST_F(SurroundMonitor, BusSoloTurnsOnTheBusesOfTheMode)
{
  // Indexed by surround mode: 2, 4, 6 and 7 buses.
  const std::string expected[4] = {"11000000", "11110000", "11111100", "11111110"};
  for (qint32 m = 0; m < 4; ++m) {
    reset();
    mode(m);
    // Begins with only the last two buses on, which shows that bus solo also turns off the buses
    // beyond the mode's count.
    busesOnBK("00000011");
    EXPECT_EQ(set(kSurrMonitor, 0, kBusSolo, 1), kMemNoError);
    EXPECT_EQ(busesOnBK(), expected[m]) << m;
  }
  // Continues from the last round of the loop, with mode 3 and bus solo on.
  EXPECT_EQ(set(kSurrMonitor, 0, kBusSolo, 0), kMemNoError);  // off leaves the buses
  EXPECT_EQ(busesOnBK(), expected[3]);
}

TEST_F(SurroundMonitor, OneBusAtATimeUnderBusSolo)
{
  mode(2);
  put(kSurrMonitor, 0, kBusSolo, 1);
  busesOnBK("11111100");
  // With several buses on, even a write of 0 selects the bus instead of switching it off.
  EXPECT_EQ(set(kMoniBus, 3, kBusOnBK, 0), kMemNoError);
  EXPECT_EQ(busesOnBK(), "00010000");  // the bus becomes the only one
  // The same write again now meets a bus that is alone. All eight come on, including the two
  // beyond the six of mode 2.
  EXPECT_EQ(set(kMoniBus, 3, kBusOnBK, 0), kMemNoError);
  EXPECT_EQ(busesOnBK(), "11111111");  // releasing the only one turns them all on
  busesOnBK("00100000");
  EXPECT_EQ(set(kMoniBus, 4, kBusOnBK, 1), kMemNoError);
  EXPECT_EQ(busesOnBK(), "00001000");  // the new bus replaces the old one
  EXPECT_EQ(set(kMoniBus, 6, kBusOnBK, 1), kMemNoError);
  EXPECT_EQ(busesOnBK(), "00001010");  // bus 6 is beyond the six of 5.1

  // With no bus on there is nothing to replace, and the bus simply comes on.
  busesOnBK("00000000");
  EXPECT_EQ(set(kMoniBus, 1, kBusOnBK, 1), kMemNoError);
  EXPECT_EQ(busesOnBK(), "01000000");
  put(kSurrMonitor, 0, kBusSolo, 0);
  busesOnBK("11111100");
  EXPECT_EQ(set(kMoniBus, 3, kBusOnBK, 0), kMemNoError);
  EXPECT_EQ(busesOnBK(), "11101100");  // without bus solo the bus is switched alone
  EXPECT_EQ(set(kMoniBus, 3, kBusOn, 1), kMemNoError);
}

TEST_F(SurroundMonitor, SPL85TakesTheMonitorLevel)
{
  // A monitor level of 1 is too low to be taken over, so switching SPL 85 on is refused.
  put(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kSPL85, 1), kMemSameParam);
  put(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 90);
  EXPECT_EQ(set(kSurrMonitor, 0, kSPL85, 1), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kSPL85Level), 90);
  // The level has just been copied from the monitor, so the two match and the snap comes on with
  // it. Switching SPL 85 off clears the snap but keeps the stored level.
  EXPECT_EQ(get(kSurrMonitor, 0, kSnap), 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kSPL85, 0), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kSnap), 0);
  EXPECT_EQ(get(kSurrMonitor, 0, kSPL85Level), 90);
}

TEST_F(SurroundMonitor, SPL85LevelAndSnap)
{
  put(kSurrMonitor, 0, kSPL85, 1);
  put(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 127);
  put(kSurrMonitor, 0, kSPL85Level, 60);
  // The cases run in order on one state, with the monitor at 127. Levels 0 and 1 are refused and 2
  // is the lowest taken. 126 snaps although it is not equal, because both levels are above 125.
  struct Case {
    qint32 level;
    qint16 result;
    qint32 snap;
  } cases[] = {{0, kMemSameParam, 0}, {1, kMemSameParam, 0}, {126, kMemNoError, 1},
               {90, kMemNoError, 0},  {127, kMemNoError, 1}, {2, kMemNoError, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(set(kSurrMonitor, 0, kSPL85Level, c.level), c.result) << c.level;
    EXPECT_EQ(get(kSurrMonitor, 0, kSnap), c.snap) << c.level;
  }

  // The snap is on only with SPL 85 on, and cannot go off while the levels match.
  put(kSurrMonitor, 0, kSPL85Level, 127);
  // Both levels are 127 here, so the snap cannot be released; at 100 against 127 it can.
  put(kSurrMonitor, 0, kSnap, 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kSnap, 0), kMemSameParam);
  put(kSurrMonitor, 0, kSPL85Level, 100);
  EXPECT_EQ(set(kSurrMonitor, 0, kSnap, 0), kMemNoError);
  put(kSurrMonitor, 0, kSPL85, 0);
  EXPECT_EQ(set(kSurrMonitor, 0, kSnap, 1), kMemSameParam);

  // Moving the monitor level keeps the snap in step.
  put(kSurrMonitor, 0, kSPL85, 1);
  // The SPL 85 level is still 100 from above, so moving the monitor to 100 makes them match, and
  // one step further parts them.
  EXPECT_EQ(set(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 100), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kSnap), 1);
  EXPECT_EQ(set(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 101), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kSnap), 0);
}

TEST_F(SurroundMonitor, SpeakerOscillator)
{
  put(kSurrMonitor, 0, kOscOn, 1);
  put(kSurrMonitor, 0, kOscRotOn, 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kOscRotOn, 0), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscOn), 0);  // stopping the rotation switches the oscillator off

  // The coupling works both ways: starting the rotation switches the oscillator on, and switching
  // the oscillator off stops the rotation.
  EXPECT_EQ(set(kSurrMonitor, 0, kOscRotOn, 1), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscOn), 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kOscOn, 0), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscRotOn), 0);

  // Choosing a bus while rotating stops the rotation and keeps the bus.
  put(kSurrMonitor, 0, kOscOn, 1);
  put(kSurrMonitor, 0, kOscRotOn, 1);
  put(kMoniBus, 2, kOscBus, 0);
  // The call reports no error although the bus keeps its old value: the request is spent on
  // stopping the rotation, which takes the oscillator with it. Only the repeated request below
  // changes the bus.
  EXPECT_EQ(set(kMoniBus, 2, kOscBus, 1), kMemNoError);
  EXPECT_EQ(get(kMoniBus, 2, kOscBus), 0);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscRotOn), 0);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscOn), 0);
  EXPECT_EQ(set(kMoniBus, 2, kOscBus, 1), kMemNoError);  // not rotating: taken
  EXPECT_EQ(get(kMoniBus, 2, kOscBus), 1);

  // During a recall the two switches are independent, so stopping the rotation leaves the
  // oscillator on.
  root->SetRecalling(1);
  put(kSurrMonitor, 0, kOscOn, 1);
  put(kSurrMonitor, 0, kOscRotOn, 1);
  EXPECT_EQ(set(kSurrMonitor, 0, kOscRotOn, 0), kMemNoError);
  EXPECT_EQ(get(kSurrMonitor, 0, kOscOn), 1);
}

TEST_F(SurroundMonitor, PatchPlacesBeyondTheFormatsChannels)
{
  for (quint32 p = 0; p <= 32; ++p) {
    // Of the 33 places 13 are fixed and answer kMemSameParam; the other 20 take the value.
    const bool fixed = p == 6 || p == 7 || (p >= 11 && p <= 16) || (p >= 21 && p <= 24) || p == 32;
    EXPECT_EQ(set(kMoniPatch, 0, p, 3), fixed ? kMemSameParam : kMemNoError) << p;
  }
}
