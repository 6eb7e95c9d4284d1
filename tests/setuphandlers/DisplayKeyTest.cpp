// Display selection, cursor positions and the key-select rules on the device's own element table.
#include "SetupModel.h"

namespace {

// Checks which writes to the display, cursor and key-select elements are taken, refused or
// altered, and what they change in other parameters. Each test builds its starting state with put,
// which stores a value without applying the rules, then makes the write under test and compares
// its return code and the values read back. A refused write returns kMemSameParam. The cases of a
// loop share one model, so each first puts back the state its rule depends on.
constexpr quint32 kScenePanMode = 16;
constexpr quint32 kScenePanLink = 17;
constexpr quint32 kSurroundMode = 19;
constexpr quint32 kLCD = 256;
constexpr quint32 kLCDPage = 257;
constexpr quint32 kCursor = 258;
constexpr quint32 kKeySelect = 264;
constexpr quint32 kPanLink = 9;
constexpr quint32 kEffLink = 10;
constexpr quint32 kLayer = 23;
constexpr quint32 kSelCh = 24;
constexpr quint32 kSelStereo = 33;

class DisplayKeys : public SetupModel {};

}  // namespace

// Only layer 3 together with remote target 2, 3 or 4 refuses the writes here. Layer 3 with target
// 3 leaves page 5 at 0, while layer 2 with target 4 stores the 9.
TEST_F(DisplayKeys, RemoteLayerOwnsTheDisplay)
{
  struct Case {
    qint32 layer, target;
    bool accepted;
    // clang-format off
    } cases[] = {
        {3, 2, false}, {3, 3, false}, {3, 4, false}, {3, 5, true}, {3, 1, true}, {3, 0, true},
        {0, 2, true},  {1, 3, true},  {2, 4, true},
    };
  // clang-format on
  for (const Case& c : cases) {
    // Writing a value that is already stored can also return kMemSameParam, so without the reset a
    // second accepted case would look refused.
    root->PowerOnReset();
    put(kKeySelect, 0, kLayer, c.layer);
    put(Elem::kSetupRemote, 0, 0, c.target);
    const qint16 expected = c.accepted ? kMemNoError : kMemSameParam;
    EXPECT_EQ(write(kLCD, 0, 0, 2), expected) << "layer " << c.layer << " target " << c.target;
    EXPECT_EQ(write(kLCDPage, 5, 0, 9), expected) << "layer " << c.layer << " target " << c.target;
    EXPECT_EQ(get(kLCDPage, 5, 0), c.accepted ? 9 : 0);
    EXPECT_EQ(write(kLCD, 0, 1, 4), kMemNoError);  // the other display parameters are free
  }
}

TEST_F(DisplayKeys, CursorBeyondThePageGoesToItsFirstPosition)
{
  // The limit lies between 31999, which is kept, and 32000, which becomes 0. The write succeeds
  // either way, so only the value read back shows the change.
  struct Case {
    quint32 page;
    qint32 written, stored;
  } cases[] = {{0, 32000, 0}, {511, 32000, 0}, {7, 65535, 0}, {7, 40000, 0}, {7, 31999, 31999}, {0, 12, 12}};
  for (const Case& c : cases) {
    // 5 differs from every expected result, so a write that stored nothing would be noticed.
    put(kCursor, c.page, 0, 5);
    EXPECT_EQ(write(kCursor, c.page, 0, c.written), kMemNoError) << c.written;
    EXPECT_EQ(get(kCursor, c.page, 0), c.stored) << c.written;
  }
}

TEST_F(DisplayKeys, PanLinkKey)
{
  // Surround mode 0 keeps the pan-link key off; the effect-link key keeps it from turning on.
  EXPECT_EQ(write(kKeySelect, 0, kPanLink, 1), kMemSameParam);
  put(kSurroundMode, 0, 0, 2);
  put(kKeySelect, 0, kEffLink, 1);
  EXPECT_EQ(write(kKeySelect, 0, kPanLink, 1), kMemSameParam);
  EXPECT_EQ(get(kKeySelect, 0, kPanLink), 0);

  // Turning it off always goes on.
  put(kKeySelect, 0, kPanLink, 1);
  // The effect link is still 1 here; it blocks turning the pan link on, not off.
  EXPECT_EQ(write(kKeySelect, 0, kPanLink, 0), kMemNoError);
  EXPECT_EQ(get(kKeySelect, 0, kPanLink), 0);

  // Turning it on clears the channel pan mode and the pan modes of the pan-linked AUX pairs.
  put(kKeySelect, 0, kEffLink, 0);
  put(kScenePanMode, 0, 6, 2);
  for (quint32 pair = 0; pair < 6; ++pair)
    put(kScenePanMode, 0, pair, 1 + qint32(pair % 2));
  put(kScenePanLink, 0, 1, 1);
  put(kScenePanLink, 0, 4, 1);
  EXPECT_EQ(write(kKeySelect, 0, kPanLink, 1), kMemNoError);
  EXPECT_EQ(get(kKeySelect, 0, kPanLink), 1);
  EXPECT_EQ(get(kScenePanMode, 0, 6), 0);
  for (quint32 pair = 0; pair < 6; ++pair) {
    // The modes start as 1 2 1 2 1 2 and only pairs 1 and 4 are linked, so 1 0 1 2 0 2 must
    // remain.
    const qint32 expected = (pair == 1 || pair == 4) ? 0 : 1 + qint32(pair % 2);
    EXPECT_EQ(get(kScenePanMode, 0, pair), expected) << pair;
  }
}

TEST_F(DisplayKeys, EffectLinkClearsPanLink)
{
  put(kKeySelect, 0, kPanLink, 1);
  EXPECT_EQ(write(kKeySelect, 0, kEffLink, 1), kMemNoError);
  EXPECT_EQ(get(kKeySelect, 0, kEffLink), 1);
  EXPECT_EQ(get(kKeySelect, 0, kPanLink), 0);
  // Both links on is a state that put can make; it shows that turning the effect link off leaves
  // the pan link alone.
  put(kKeySelect, 0, kPanLink, 1);
  EXPECT_EQ(write(kKeySelect, 0, kEffLink, 0), kMemNoError);
  EXPECT_EQ(get(kKeySelect, 0, kPanLink), 1);
}

TEST_F(DisplayKeys, LayerAndSelectedChannel)
{
  put(kLCD, 0, 0, 2);
  put(kLCDPage, 0, 0, 3);
  EXPECT_EQ(write(kKeySelect, 0, kLayer, 1), kMemNoError);
  EXPECT_EQ(get(kLCD, 0, 0), 2);
  EXPECT_EQ(get(kLCDPage, 0, 0), 3);
  // Layer 1 left display and page as they were; layer 3 moves them to display 0 and page 6.
  EXPECT_EQ(write(kKeySelect, 0, kLayer, 3), kMemNoError);
  EXPECT_EQ(get(kLCD, 0, 0), 0);
  EXPECT_EQ(get(kLCDPage, 0, 0), 6);

  // Channel 57 sets the stereo flag and 56 clears it; 55 and 0 leave it as it was.
  struct Case {
    qint32 channel, stereoBefore, stereoAfter;
  } cases[] = {{57, 0, 1}, {56, 1, 0}, {55, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    put(kKeySelect, 0, kSelStereo, c.stereoBefore);
    EXPECT_EQ(write(kKeySelect, 0, kSelCh, c.channel), kMemNoError) << c.channel;
    EXPECT_EQ(get(kKeySelect, 0, kSelStereo), c.stereoAfter) << c.channel;
  }
}

TEST_F(DisplayKeys, OscillatorCountsAsADimReason)
{
  EXPECT_EQ(write(Elem::kBackupOscSetting, 0, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupDimmBack, 0, 0), 1);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 1);
  EXPECT_EQ(write(Elem::kBackupOscSetting, 0, 0, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupDimmBack, 0, 0), 0);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 0);
  EXPECT_EQ(write(Elem::kBackupOscSetting, 0, 2, 5), kMemNoError);  // the level has no rule
}
