// Surround pan rules: a linked pair mirrors by its pattern, the direction resets width, depth and
// offsets, the surround mode sets the monitor and the AUX pairs' kPairFS.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/SurroundGeometry.h"
#include "memAPI2/handlers/SurroundPanProcs.h"

#include <cstring>

namespace {

// Moves surround parameters of one channel and checks what the rules carry along: the linked
// partner by its pattern, the channel pan through the pan-link key, and the monitor and AUX pair
// flags through the surround mode. put and linkPair build the starting state, set runs the rule,
// get reads both sides. The partner of a channel is its number with the lowest bit flipped. One
// test calls the geometry functions directly without a model, and the last one pins the parameter
// ranges and defaults that the other expectations build on.
constexpr quint32 kDirection = 0, kLink = 1, kPattern = 2, kDiv = 4, kX = 5, kY = 6, kWidth = 7, kDepth = 8,
                  kOffsetX = 9, kOffsetY = 10, kDivLink = 11, kDivRear = 12;

class SurroundPan : public ConsoleModelTest {
protected:
  // Writes pattern and link flag to both channels itself, so the tests that use it do not depend
  // on the link rule copying them.
  void linkPair(quint32 even, qint32 pattern)
  {
    put(Elem::kInputSurround, even, kPattern, pattern);
    put(Elem::kInputSurround, even + 1, kPattern, pattern);
    put(Elem::kInputSurround, even, kLink, 1);
    put(Elem::kInputSurround, even + 1, kLink, 1);
  }
  // Position changes as two separate writes, X then Y. Patterns that swap the axes feed the
  // partner's X from the mover's Y, so the partner is only final after the second one.
  void moveTo(quint32 c, qint32 x, qint32 y)
  {
    set(Elem::kInputSurround, c, kX, x);
    set(Elem::kInputSurround, c, kY, y);
  }
};

}  // namespace

TEST_P(SurroundPan, LinkedPositionsByPattern)
{
  // For a mover at (x, y), pattern 2 gives the partner (-x, y) and pattern 3 gives (y, x). Pattern
  // 6 depends on who moves: from the even channel it gives (y, -x), from the odd one the inverse
  // (-y, x), so (20, -10) becomes (-10, -20) or (10, 20). Pattern 7 from the even channel gives
  // (-y, x).
  struct Case {
    qint32 pattern;
    quint32 mover;
    qint32 x, y, partnerX, partnerY;
    // clang-format off
    } cases[] = {
        {2, 2, 20, -10, -20, -10},
        {6, 2, 20, -10, -10, -20},
        {6, 3, 20, -10, 10, 20},
        {3, 2, 20, -10, -10, 20},
        {7, 2, 20, -10, 10, 20},
    };
  // clang-format on
  for (const Case& c : cases) {
    reset();
    // Pattern and mover share one number in the trace: 63 is pattern 6 moved from channel 3.
    SCOPED_TRACE(c.pattern * 10 + c.mover);
    linkPair(2, c.pattern);
    moveTo(c.mover, c.x, c.y);
    EXPECT_EQ(get(Elem::kInputSurround, c.mover ^ 1, kX), c.partnerX);
    EXPECT_EQ(get(Elem::kInputSurround, c.mover ^ 1, kY), c.partnerY);
  }
}

TEST_P(SurroundPan, DirectionResetsAndMirrors)
{
  linkPair(4, 3);
  // The four non-default values are spread over both channels, so the reset has to reach the
  // partner as well as the written channel.
  put(Elem::kInputSurround, 4, kWidth, 10);
  put(Elem::kInputSurround, 5, kDepth, 11);
  put(Elem::kInputSurround, 4, kOffsetX, 12);
  put(Elem::kInputSurround, 5, kOffsetY, 13);
  EXPECT_EQ(set(Elem::kInputSurround, 4, kDirection, 4), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 5, kDirection), 5);
  for (quint32 c : {4u, 5u}) {
    // The partner ends in direction 5 with width 63, whereas writing direction 5 directly to an
    // unlinked channel gives -63, as the next test shows.
    EXPECT_EQ(get(Elem::kInputSurround, c, kWidth), 63) << c;
    EXPECT_EQ(get(Elem::kInputSurround, c, kDepth), 63) << c;
    EXPECT_EQ(get(Elem::kInputSurround, c, kOffsetX), 0) << c;
    EXPECT_EQ(get(Elem::kInputSurround, c, kOffsetY), 0) << c;
  }
}

TEST_P(SurroundPan, NegativeWidthAndDepthByDirection)
{
  // The direction decides which size may be negative: width in direction 5, depth in direction 4.
  // The other one is cut to 0, and the write still returns kMemNoError, so the stored value must
  // be read back.
  EXPECT_EQ(set(Elem::kInputSurround, 8, kDirection, 5), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kWidth), -63);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kWidth, -20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kWidth), -20);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kDepth, -20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kDepth), 0);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kDirection, 4), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kWidth), 63);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kWidth, -20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kWidth), 0);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kDepth, -20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 8, kDepth), -20);
  // Linked, pattern 1: the partner's depth is negated in direction 4.
  linkPair(8, 1);
  EXPECT_EQ(set(Elem::kInputSurround, 8, kDepth, -30), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 9, kDepth), 30);
}

TEST_P(SurroundPan, LinkOnMirrorsAtOnceOffTouchesOnlyTheFlag)
{
  put(Elem::kInputSurround, 6, kPattern, 1);
  put(Elem::kInputSurround, 6, kX, 15);
  put(Elem::kInputSurround, 6, kY, 25);
  // A value that differs from the mirrored one, so the copy made when the link goes on can be
  // seen.
  put(Elem::kInputSurround, 7, kX, 1);
  // Pattern 1 keeps X and negates Y: (15, 25) gives the partner (15, -25).
  EXPECT_EQ(set(Elem::kInputSurround, 6, kLink, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kLink), 1);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kX), 15);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kY), -25);
  // A new pattern on a linked pair is copied and applied at once to the current position: pattern
  // 2 turns (15, 25) into (-15, 25).
  EXPECT_EQ(set(Elem::kInputSurround, 6, kPattern, 2), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kPattern), 2);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kX), -15);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kY), 25);
  EXPECT_EQ(set(Elem::kInputSurround, 6, kLink, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kLink), 0);
  EXPECT_EQ(get(Elem::kInputSurround, 7, kX), -15);
}

TEST_P(SurroundPan, PanLinkKeyDrivesTheChannelPan)
{
  // The channel pan follows when the pan-link key (9) is on, the written channel is the selected
  // one (24) and the surround mode is not 0.
  put(Elem::kBackupKeySelect, 0, 9, 1);
  put(Elem::kBackupKeySelect, 0, 24, 10);
  put(Elem::kSceneSurroundMode, 0, 0, 2);
  EXPECT_EQ(set(Elem::kInputSurround, 10, kX, 30), kMemNoError);
  EXPECT_EQ(get(Elem::kInputChannelPan, 10, 0), 30);
  el(Elem::kInputChannelPan)->SetIndEditFlag(10, 0, 1);
  // The edit flag holds back only the channel pan; the surround X write itself still succeeds.
  EXPECT_EQ(set(Elem::kInputSurround, 10, kX, 40), kMemNoError);
  EXPECT_EQ(get(Elem::kInputChannelPan, 10, 0), 30) << "the channel pan's edit flag holds it";
  // Released again so that the last check depends on the stereo mode alone.
  el(Elem::kInputChannelPan)->SetIndEditFlag(10, 0, 0);
  // Stereo mode: no link.
  put(Elem::kSceneSurroundMode, 0, 0, 0);
  EXPECT_EQ(set(Elem::kInputSurround, 10, kX, 50), kMemNoError);
  EXPECT_EQ(get(Elem::kInputChannelPan, 10, 0), 30);
}

TEST_P(SurroundPan, SurroundModes)
{
  for (quint32 a = 0; a < 8; ++a)
    put(Elem::kAUXPair, a, 1, 1);
  // The pan-link key is switched on here so that mode 0 can be seen turning it off further down.
  put(Elem::kBackupKeySelect, 0, 9, 1);
  EXPECT_EQ(set(Elem::kSceneSurroundMode, 0, 0, 3), kMemNoError);
  for (quint32 a = 0; a < 8; ++a)
    EXPECT_EQ(get(Elem::kAUXPair, a, 1), 1) << a;
  if (isFixture()) {
    EXPECT_EQ(get(Elem::kSetupSurrMonitor, 0, 0), 3);
    // Both values are moved away from what mode 0 restores, to make that reset visible.
    put(Elem::kSetupSurrMonitor, 0, 22, 1);
    put(Elem::kSetupSurrMoniBus, 5, 2, 0);
  }
  EXPECT_EQ(set(Elem::kSceneSurroundMode, 0, 0, 0), kMemNoError);
  for (quint32 a = 0; a < 8; ++a)
    EXPECT_EQ(get(Elem::kAUXPair, a, 1), 0) << a;
  EXPECT_EQ(get(Elem::kBackupKeySelect, 0, 9), 0);
  if (isFixture()) {
    // The monitor does not simply copy the mode: mode 3 gives 3, but mode 0 gives 2.
    EXPECT_EQ(get(Elem::kSetupSurrMonitor, 0, 0), 2);
    EXPECT_EQ(get(Elem::kSetupSurrMonitor, 0, 22), 0);
    for (quint32 b = 0; b < 8; ++b)
      EXPECT_EQ(get(Elem::kSetupSurrMoniBus, b, 2), 1) << b;
  }
  // Mode 0 has just cleared the flags, so they are set again before mode 1 is tried.
  for (quint32 a = 0; a < 8; ++a)
    put(Elem::kAUXPair, a, 1, 1);
  EXPECT_EQ(set(Elem::kSceneSurroundMode, 0, 0, 1), kMemNoError);
  // AUX 3 and 4 mark the border in mode 1: the flag stays on 3 and is cleared on 4.
  EXPECT_EQ(get(Elem::kAUXPair, 3, 1), 1);
  EXPECT_EQ(get(Elem::kAUXPair, 4, 1), 0);
}

TEST_P(SurroundPan, DivergenceLink)
{
  // Without the link the rear value moves alone and the front keeps its default of 100.
  EXPECT_EQ(set(Elem::kInputSurround, 1, kDivRear, 40), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 1, kDiv), 100);
  // Switching the link on copies front to rear, so the 40 just written is lost. After that a write
  // to either one moves the other.
  EXPECT_EQ(set(Elem::kInputSurround, 1, kDivLink, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 1, kDivRear), 100);
  EXPECT_EQ(set(Elem::kInputSurround, 1, kDivRear, 40), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 1, kDiv), 40);
  EXPECT_EQ(set(Elem::kInputSurround, 1, kDiv, 70), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 1, kDivRear), 70);
}

TEST(SurroundGeometry, TablesAndBounds)
{
  // Every direction row is a permutation of 0-6 that keeps 6.
  for (quint32 p = 0; p < kSurroundPatterns; ++p) {
    int seen = 0;
    for (quint32 d = 0; d < kSurroundDirections; ++d)
      seen |= 1 << DirectionTable[p * kSurroundDirections + d];
    // Each entry sets the bit of its value, and 0x7F has bits 0-6 set. A value that occurs twice
    // would leave another bit clear.
    EXPECT_EQ(seen, 0x7F) << p;
    EXPECT_EQ(DirectionTable[p * kSurroundDirections + 6], 6) << p;
  }
  // Out-of-table patterns and directions change nothing.
  SurrParams in = {7, 8, 10, 20, 30, 40, 5, 6};
  SurrParams out = {1, 2, 3, 4, 5, 6, 7, 8};
  // The output starts with eight different values, and this copy lets the memcmp below notice a
  // change to any of them.
  const SurrParams before = out;
  SurroudXYSet(0, in, &out);
  SurroudWDOffsetXYSet(0, in, &out);
  SurroudDirectionSet(in, &out);
  // With a valid pattern the direction is still outside the table, so the next call tests the
  // direction check by itself.
  in.pattern = 1;
  SurroudDirectionSet(in, &out);
  EXPECT_EQ(std::memcmp(&out, &before, sizeof out), 0);
  // Pattern 4 in direction 4: width from -depth, depth from width.
  in = {4, 4, 0, 0, 30, 40, 0, 0};
  SurroudWDOffsetXYSet(1, in, &out);
  // Width 30 and depth 40 go in; the partner gets width -40 and depth 30.
  EXPECT_EQ(out.width, -40);
  EXPECT_EQ(out.depth, 30);
}

TEST_P(SurroundPan, JoystickPosition)
{
  put(Elem::kBackupKeySelect, 0, 24, 12);
  put(Elem::kInputSurround, 12, kX, 10);
  put(Elem::kInputSurround, 12, kY, -20);
  put(Elem::kBackupJoyStick, 0, 0, 10);
  put(Elem::kBackupJoyStick, 0, 1, 20);
  // The joystick's Y runs opposite to the surround Y: joystick (10, 20) matches surround (10,
  // -20), and equal signs do not match.
  EXPECT_TRUE(EqualSurrPosJoyPos(elementArray()));
  put(Elem::kBackupJoyStick, 0, 1, -20);
  EXPECT_FALSE(EqualSurrPosJoyPos(elementArray()));
  put(Elem::kBackupKeySelect, 0, 24, 45);
  EXPECT_FALSE(EqualSurrPosJoyPos(elementArray()));
}

// googletest instantiates every TEST_P of the suite, including the one defined after this line.
INSTANTIATE_CONSOLE_MODELS(SurroundPan);

TEST_P(SurroundPan, DescriptionRangesAsTheRulesUseThem)
{
  // Limits and defaults that the rules lean on: the direction reset returns to width 63 and offset
  // 0, and divergence starts at 100. The row {303, 2, 0, 4, 2} repeats the five solo kinds with 2
  // as the idle one.
  struct Range {
    quint32 element, param;
    qint32 minimum, maximum, defaultValue;
    // clang-format off
    } ranges[] = {
        {Elem::kInputSurround, kDirection, 0, 6, 6}, {Elem::kInputSurround, kLink, 0, 1, 0},      {Elem::kInputSurround, kPattern, 0, 7, 0},
        {Elem::kInputSurround, 3, 0, 255, 0},         {Elem::kInputSurround, kDiv, 0, 100, 100},   {Elem::kInputSurround, kX, -63, 63, 0},
        {Elem::kInputSurround, kY, -63, 63, 0},       {Elem::kInputSurround, kWidth, -63, 63, 63}, {Elem::kInputSurround, kDepth, -63, 63, 63},
        {Elem::kInputSurround, kOffsetX, -63, 63, 0}, {Elem::kInputSurround, kOffsetY, -63, 63, 0}, {Elem::kInputSurround, kDivLink, 0, 1, 0},
        {Elem::kInputSurround, kDivRear, 0, 100, 100},
        {16, 0, 0, 2, 0}, {16, 5, 0, 2, 0}, {16, 6, 0, 2, 0}, // pan modes
        {Elem::kSceneSurroundMode, 0, 0, 3, 0},
        {303, 2, 0, 4, 2}, {303, 3, 0, 4, 1}, // solo kinds
        {172, 0, 0, 1, 0}, {172, 1, 0, 1, 0}, {172, 5, 0, 1, 0}, {173, 0, 0, 1, 0}, {174, 0, 0, 1, 0},
    };
  // clang-format on
  EXPECT_EQ(el(Elem::kInputSurround)->GetNumParams(), 13u);
  for (const Range& r : ranges) {
    EXPECT_EQ(el(r.element)->GetIndParamMin(r.param), r.minimum) << r.element << "/" << r.param;
    EXPECT_EQ(el(r.element)->GetIndParamMax(r.param), r.maximum) << r.element << "/" << r.param;
    EXPECT_EQ(el(r.element)->GetIndParamDefault(r.param), r.defaultValue) << r.element << "/" << r.param;
  }
}
