// Pan rules: paired pans move together, linked AUX pans follow the channel pan, the selected
// channel's pan and surround X move together.
#include "support/ConsoleModels.h"

#include "memAPI2/MemElementNumbers.h"

namespace {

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
    put(Elem::kInputPair, 4, 0, 1);
    put(Elem::kScenePanMode, 0, kPanModeChannel, c.mode);
    put(Elem::kInputChannelPan, 5, 0, c.partnerBefore);
    EXPECT_EQ(set(Elem::kInputChannelPan, 4, 0, c.write), c.result);
    EXPECT_EQ(get(Elem::kInputChannelPan, 4, 0), c.channel);
    EXPECT_EQ(get(Elem::kInputChannelPan, 5, 0), c.partner);
  }
  // An unpaired channel ignores the mode.
  reset();
  put(Elem::kScenePanMode, 0, kPanModeChannel, 1);
  put(Elem::kInputChannelPan, 9, 0, 60);
  EXPECT_EQ(set(Elem::kInputChannelPan, 8, 0, 10), kMemNoError);
  EXPECT_EQ(get(Elem::kInputChannelPan, 8, 0), 10);
  EXPECT_EQ(get(Elem::kInputChannelPan, 9, 0), 60);
}

TEST_P(PanRules, PanLinksAndModes)
{
  put(Elem::kScenePanMode, 0, kPanModeChannel, 2);
  put(Elem::kInputChannelPan, 0, 0, -30);
  put(Elem::kInputChannelPan, 39, 0, 40);
  EXPECT_EQ(set(Elem::kScenePanLink, 0, 1, 1), kMemNoError);  // kPanLinkAUX0304
  EXPECT_EQ(get(Elem::kScenePanMode, 0, 1), 2);
  EXPECT_EQ(get(Elem::kInputAUXPan, 0, 1), -30);
  EXPECT_EQ(get(Elem::kInputAUXPan, 39, 1), 40);

  // The channel mode carries the linked AUX modes along and turns the pan-link key off.
  put(Elem::kBackupKeySelect, 0, kKeyPanLink, 1);
  EXPECT_EQ(set(Elem::kScenePanMode, 0, kPanModeChannel, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kScenePanMode, 0, 1), 1);
  EXPECT_EQ(get(Elem::kScenePanMode, 0, 0), 0);
  EXPECT_EQ(get(Elem::kBackupKeySelect, 0, kKeyPanLink), 0);
  // A linked AUX mode carries the others and the channel mode.
  put(Elem::kScenePanLink, 0, 3, 1);
  EXPECT_EQ(set(Elem::kScenePanMode, 0, 1, 2), kMemNoError);
  EXPECT_EQ(get(Elem::kScenePanMode, 0, 3), 2);
  EXPECT_EQ(get(Elem::kScenePanMode, 0, kPanModeChannel), 2);
}

TEST_P(PanRules, AUXPans)
{
  // Not paired, or kPairFS: refused.
  EXPECT_EQ(set(Elem::kInputAUXPan, 3, 0, 20), kMemSameParam);
  put(Elem::kAUXPair, 0, 0, 1);
  put(Elem::kAUXPair, 0, 1, 1);
  EXPECT_EQ(set(Elem::kInputAUXPan, 3, 0, 20), kMemSameParam);
  put(Elem::kAUXPair, 0, 1, 0);
  // Paired AUX pair without link: the AUX pan's own pair rule.
  put(Elem::kInputPair, 3, 0, 1);
  put(Elem::kScenePanMode, 0, 0, 2);
  EXPECT_EQ(set(Elem::kInputAUXPan, 3, 0, 20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputAUXPan, 2, 0), -20);
  // Linked: carried out as a channel-pan write, and the channel pan is copied back.
  reset();
  put(Elem::kAUXPair, 0, 0, 1);
  put(Elem::kScenePanLink, 0, 0, 1);
  el(Elem::kInputChannelPan)->ResetIndParamDirty(7, 0, 4095);
  EXPECT_EQ(set(Elem::kInputAUXPan, 7, 0, 25, 16), kMemNoError);
  EXPECT_EQ(get(Elem::kInputChannelPan, 7, 0), 25);
  EXPECT_EQ(get(Elem::kInputAUXPan, 7, 0), 25);
  EXPECT_EQ(el(Elem::kInputChannelPan)->GetIndParamDirty(7, 0, 16, 0), 1);
  EXPECT_EQ(set(Elem::kInputAUXPan, 7, 0, 25), kMemSameParam) << "the channel pan is already there";
}

TEST_P(PanRules, Recall)
{
  put(Elem::kInputPair, 4, 0, 1);
  put(Elem::kScenePanMode, 0, kPanModeChannel, 1);
  put(Elem::kAUXPair, 2, 0, 1);
  put(Elem::kScenePanLink, 0, 1, 1);
  root->SetRecalling(1);
  EXPECT_EQ(set(Elem::kInputChannelPan, 4, 0, 50), kMemNoError);
  root->SetRecalling(0);
  EXPECT_EQ(get(Elem::kInputChannelPan, 4, 0), 50);
  EXPECT_EQ(get(Elem::kInputChannelPan, 5, 0), 0);
  EXPECT_EQ(get(Elem::kInputAUXPan, 4, 1), 50);
}

TEST_P(PanRules, SelectedChannelPanMovesItsSurroundX)
{
  put(Elem::kBackupKeySelect, 0, kKeyPanLink, 1);
  put(Elem::kBackupKeySelect, 0, kKeySelCh, 10);
  put(Elem::kSceneSurroundMode, 0, 0, 2);
  EXPECT_EQ(set(Elem::kInputChannelPan, 10, 0, 30), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 10, kSurroundX), 30);
  // A linked partner follows by the pattern (5: -x, -y).
  put(Elem::kInputSurround, 10, kSurroundLink, 1);
  put(Elem::kInputSurround, 10, kSurroundPattLink, 5);
  put(Elem::kInputSurround, 10, kSurroundY, 12);
  EXPECT_EQ(set(Elem::kInputChannelPan, 10, 0, 20), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 11, kSurroundX), -20);
  EXPECT_EQ(get(Elem::kInputSurround, 11, kSurroundY), -12);
  EXPECT_EQ(get(Elem::kInputChannelPan, 11, 0), -20);
  // The effect-link key stops it.
  put(Elem::kBackupKeySelect, 0, kKeyEffLink, 1);
  EXPECT_EQ(set(Elem::kInputChannelPan, 10, 0, 5), kMemNoError);
  EXPECT_EQ(get(Elem::kInputSurround, 10, kSurroundX), 20);
}

INSTANTIATE_CONSOLE_MODELS(PanRules);
