// Pan rules: paired pans move together, linked AUX pans follow the channel pan, the selected
// channel's pan and surround X move together.
#include "support/ConsoleModels.h"

namespace {

constexpr quint32 kScenePanMode = 16, kScenePanLink = 17, kSceneSurroundMode = 19, kInputPair = 23, kChannelPan = 26,
                  kAUXPan = 35, kSurround = 36, kAUXPair = 51, kKeySelect = 264;
constexpr quint32 kPanModeChannel = 6, kKeyPanLink = 9, kKeyEffLink = 10, kKeySelCh = 24, kSurroundX = 5,
                  kSurroundY = 6, kSurroundLink = 1, kSurroundPattLink = 2;

class PanRules : public ConsoleModelTest {};

}  // namespace

TEST_P(PanRules, PairedPansMoveTogether)
{
  struct Case {
    qint32 mode, partnerBefore, write;
    qint16 result;
    qint32 channel, partner;
    // clang-format off
    } cases[] = {
        {1, 60, 10, kMemNoError, 3, 63},   // cut to what the partner can take
        {2, -60, 10, kMemNoError, 3, -63}, // the other way
        {1, 63, 10, kMemSameParam, 0, 63}, // the partner is at its end: an increase is refused
        {1, 63, -10, kMemNoError, -10, 53},
        {0, 20, 10, kMemNoError, 10, 20}, // independent
    };
  // clang-format on
  for (const Case& c : cases) {
    reset();
    SCOPED_TRACE(c.mode * 100 + c.write);
    put(kInputPair, 4, 0, 1);
    put(kScenePanMode, 0, kPanModeChannel, c.mode);
    put(kChannelPan, 5, 0, c.partnerBefore);
    EXPECT_EQ(set(kChannelPan, 4, 0, c.write), c.result);
    EXPECT_EQ(get(kChannelPan, 4, 0), c.channel);
    EXPECT_EQ(get(kChannelPan, 5, 0), c.partner);
  }
  // An unpaired channel ignores the mode.
  reset();
  put(kScenePanMode, 0, kPanModeChannel, 1);
  put(kChannelPan, 9, 0, 60);
  EXPECT_EQ(set(kChannelPan, 8, 0, 10), kMemNoError);
  EXPECT_EQ(get(kChannelPan, 8, 0), 10);
  EXPECT_EQ(get(kChannelPan, 9, 0), 60);
}

TEST_P(PanRules, PanLinksAndModes)
{
  put(kScenePanMode, 0, kPanModeChannel, 2);
  put(kChannelPan, 0, 0, -30);
  put(kChannelPan, 39, 0, 40);
  EXPECT_EQ(set(kScenePanLink, 0, 1, 1), kMemNoError);  // kPanLinkAUX0304
  EXPECT_EQ(get(kScenePanMode, 0, 1), 2);
  EXPECT_EQ(get(kAUXPan, 0, 1), -30);
  EXPECT_EQ(get(kAUXPan, 39, 1), 40);

  // The channel mode carries the linked AUX modes along and turns the pan-link key off.
  put(kKeySelect, 0, kKeyPanLink, 1);
  EXPECT_EQ(set(kScenePanMode, 0, kPanModeChannel, 1), kMemNoError);
  EXPECT_EQ(get(kScenePanMode, 0, 1), 1);
  EXPECT_EQ(get(kScenePanMode, 0, 0), 0);
  EXPECT_EQ(get(kKeySelect, 0, kKeyPanLink), 0);
  // A linked AUX mode carries the others and the channel mode.
  put(kScenePanLink, 0, 3, 1);
  EXPECT_EQ(set(kScenePanMode, 0, 1, 2), kMemNoError);
  EXPECT_EQ(get(kScenePanMode, 0, 3), 2);
  EXPECT_EQ(get(kScenePanMode, 0, kPanModeChannel), 2);
}

TEST_P(PanRules, AUXPans)
{
  // Not paired, or kPairFS: refused.
  EXPECT_EQ(set(kAUXPan, 3, 0, 20), kMemSameParam);
  put(kAUXPair, 0, 0, 1);
  put(kAUXPair, 0, 1, 1);
  EXPECT_EQ(set(kAUXPan, 3, 0, 20), kMemSameParam);
  put(kAUXPair, 0, 1, 0);
  // Paired AUX pair without link: the AUX pan's own pair rule.
  put(kInputPair, 3, 0, 1);
  put(kScenePanMode, 0, 0, 2);
  EXPECT_EQ(set(kAUXPan, 3, 0, 20), kMemNoError);
  EXPECT_EQ(get(kAUXPan, 2, 0), -20);
  // Linked: carried out as a channel-pan write, and the channel pan is copied back.
  reset();
  put(kAUXPair, 0, 0, 1);
  put(kScenePanLink, 0, 0, 1);
  el(kChannelPan)->ResetIndParamDirty(7, 0, 4095);
  EXPECT_EQ(set(kAUXPan, 7, 0, 25, 16), kMemNoError);
  EXPECT_EQ(get(kChannelPan, 7, 0), 25);
  EXPECT_EQ(get(kAUXPan, 7, 0), 25);
  EXPECT_EQ(el(kChannelPan)->GetIndParamDirty(7, 0, 16, 0), 1);
  EXPECT_EQ(set(kAUXPan, 7, 0, 25), kMemSameParam) << "the channel pan is already there";
}

TEST_P(PanRules, Recall)
{
  put(kInputPair, 4, 0, 1);
  put(kScenePanMode, 0, kPanModeChannel, 1);
  put(kAUXPair, 2, 0, 1);
  put(kScenePanLink, 0, 1, 1);
  root->SetRecalling(1);
  EXPECT_EQ(set(kChannelPan, 4, 0, 50), kMemNoError);
  root->SetRecalling(0);
  EXPECT_EQ(get(kChannelPan, 4, 0), 50);
  EXPECT_EQ(get(kChannelPan, 5, 0), 0);
  EXPECT_EQ(get(kAUXPan, 4, 1), 50);
}

TEST_P(PanRules, SelectedChannelPanMovesItsSurroundX)
{
  put(kKeySelect, 0, kKeyPanLink, 1);
  put(kKeySelect, 0, kKeySelCh, 10);
  put(kSceneSurroundMode, 0, 0, 2);
  EXPECT_EQ(set(kChannelPan, 10, 0, 30), kMemNoError);
  EXPECT_EQ(get(kSurround, 10, kSurroundX), 30);
  // A linked partner follows by the pattern (5: -x, -y).
  put(kSurround, 10, kSurroundLink, 1);
  put(kSurround, 10, kSurroundPattLink, 5);
  put(kSurround, 10, kSurroundY, 12);
  EXPECT_EQ(set(kChannelPan, 10, 0, 20), kMemNoError);
  EXPECT_EQ(get(kSurround, 11, kSurroundX), -20);
  EXPECT_EQ(get(kSurround, 11, kSurroundY), -12);
  EXPECT_EQ(get(kChannelPan, 11, 0), -20);
  // The effect-link key stops it.
  put(kKeySelect, 0, kKeyEffLink, 1);
  EXPECT_EQ(set(kChannelPan, 10, 0, 5), kMemNoError);
  EXPECT_EQ(get(kSurround, 10, kSurroundX), 20);
}

INSTANTIATE_CONSOLE_MODELS(PanRules);
