// The selected-channel window's insert out: the ports of the popup's entries, the read-back over
// every port the model holds, a choice clearing the old patch and writing the new one, ports the
// model lacks, and the redisplay after a port change from anywhere; the insert section's controls.
#include "SectionFixtures.h"

#include "forms/SelectedChannelRules.h"

#include <array>

namespace {

// The model's ports: slot outputs of slots 1-2, omni outputs 1-4, two-track outputs 1-2 (one
// channel each side), effect inputs of units 1-4.
constexpr int kSlot = 109, kOmni = 110, kTwoTrack = 116, kEffect = 107;

}  // namespace

TEST(InsertOutPorts, EachSelectionNumberNamesItsPort)
{
  const struct {
    int selection;
    long element, parameter, channel;
    // clang-format off
  } cases[] = {
      {0, 0, 0, 0},          {1, kSlot, 0, 0},        {3, kSlot, 2, 0},       {16, kSlot, 15, 0},
      {17, kSlot, 0, 1},     {96, kSlot, 15, 5},      {97, kOmni, 0, 0},      {98, kOmni, 0, 1},
      {104, kOmni, 0, 7},    {105, kTwoTrack, 0, 0},  {107, kTwoTrack, 0, 2}, {110, kTwoTrack, 0, 5},
      {111, kEffect, 0, 0},  {118, kEffect, 7, 0},    {119, kEffect, 0, 1},   {127, kEffect, 0, 2},
      {128, kEffect, 1, 2},  {131, kEffect, 0, 4},    {138, kEffect, 1, 7},   {139, 0, 0, 0},
      {-1, 0, 0, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    long channel = 99;
    long parameter = 99;
    EXPECT_EQ(getAddr(c.selection, channel, parameter), c.element) << c.selection;
    EXPECT_EQ(parameter, c.parameter) << c.selection;
    EXPECT_EQ(channel, c.channel) << c.selection;
  }
  EXPECT_EQ(change_SelNoToValue(kEffect, 5), 18);
  for (int element : {kSlot, kOmni, kTwoTrack})
    EXPECT_EQ(change_SelNoToValue(element, 5), 36);
}

class InsertPatchTest : public SectionTest {
protected:
  void SetUp() override
  {
    w = open(5);
    ASSERT_NE(w, nullptr);
    show(w, 5);
    out = child<CPopup>(w, "popupMenu_2_3");
    ASSERT_NE(out, nullptr);
  }
  SelectedChannel* w = nullptr;
  CPopup* out = nullptr;
};

TEST_F(InsertPatchTest, TheSectionHoldsItsControlsAndEntryLists)
{
  const struct {
    const char* name;
    int entries;
    const char* first;
    const char* last;
  } popups[] = {
      {"popupMenu_2_3", 139, "NONE", "FX8-2"},
      {"popupMenu_2_4", 159, "NONE", "2TA2R"},
      {"popupMenu_2_5", 3, "Pre EQ", "PostFad"},
      {"popupMenu", 179, "NONE", "AUX12"},
  };
  for (const auto& p : popups) {
    auto* popup = child<CPopup>(w, p.name);
    ASSERT_NE(popup, nullptr) << p.name;
    EXPECT_EQ(popup->count(), p.entries) << p.name;
    EXPECT_EQ(popup->labelList().first(), p.first) << p.name;
    EXPECT_EQ(popup->labelList().last(), p.last) << p.name;
    EXPECT_EQ(popup->size(), QSize(44, 13)) << p.name;
  }
  EXPECT_EQ(child<CPopup>(w, "popupMenu_2_3")->ConfirmId(), 500u);
  EXPECT_EQ(child<CPopup>(w, "popupMenu_2_4")->ConfirmId(), 200u);
  EXPECT_EQ(child<CPopup>(w, "popupMenu")->ConfirmId(), 100u);
  EXPECT_EQ(child(w, "popupMenu")->parentWidget(), child(w, "inputPatchBlank"));
  EXPECT_EQ(child(w, "cOnOffButton4_2_2")->parentWidget(), child(w, "insert_out_in"));
  // One watcher per channel of every watched port element the model holds: 16 slot outputs of 2
  // slots, the omni outputs (4), the two-track outputs (2) and 8 inputs of 4 effect units.
  EXPECT_EQ(w->insertOutWatchCount(), 16 * 2 + 4 + 2 + 8 * 4);
}

TEST_F(InsertPatchTest, TheReadBackShowsThePortAndFlagsASecondOne)
{
  writeAsDevice(kSlot, 2, 0, 36);
  EXPECT_EQ(w->getInsertOutPatch(), 3);
  EXPECT_EQ(out->text(), "S1-3");
  writeAsDevice(kOmni, 0, 1, 36);
  EXPECT_EQ(w->getInsertOutPatch(), -3);
  EXPECT_EQ(out->text(), "S1-3");
  EXPECT_EQ(out->currentSelection(), 3);
}

TEST_F(InsertPatchTest, AChoiceClearsTheOldPatchThenWritesTheNewPort)
{
  writeAsDevice(kSlot, 2, 0, 36);
  ASSERT_TRUE(choose(out, "OMNI2"));
  EXPECT_EQ(boxes.questions.size(), 1) << "the channel's existing patch is named before it changes";
  EXPECT_EQ(value(kSlot, 2, 0), 0);
  EXPECT_EQ(value(kOmni, 0, 1), 36);
  EXPECT_EQ(out->text(), "OMNI2");

  const struct {
    const char* entry;
    int element, parameter, channel;
    long source;
    // clang-format off
  } cases[] = {
      {"FX3-2", kEffect, 1, 2, 18},
      {"S2-1", kSlot, 0, 1, 36},
      {"2TD1R", kTwoTrack, 0, 1, 36},
      {"FX1-8", kEffect, 7, 0, 18},
      {"S1-16", kSlot, 15, 0, 36},
  };
  // clang-format on
  for (const auto& c : cases) {
    ASSERT_TRUE(choose(out, c.entry)) << c.entry;
    EXPECT_EQ(value(c.element, c.parameter, c.channel), c.source) << c.entry;
    EXPECT_EQ(w->getInsertOutPatch(), out->currentSelection()) << c.entry << ": the only port carrying it";
    EXPECT_EQ(out->text(), c.entry);
  }
  EXPECT_EQ(value(kOmni, 0, 1), 0);
  EXPECT_EQ(value(kEffect, 1, 2), 0);
  EXPECT_EQ(value(kSlot, 0, 1), 0);
}

TEST_F(InsertPatchTest, NoneClearsEveryPortCarryingTheChannelAndNothingElse)
{
  writeAsDevice(kSlot, 0, 0, 36);
  writeAsDevice(kSlot, 4, 1, 36);
  writeAsDevice(kOmni, 0, 3, 36);
  writeAsDevice(kEffect, 3, 1, 18);
  // Other channels' patches, and the channel's port number at an effect input (another channel).
  writeAsDevice(kSlot, 1, 0, 37);
  writeAsDevice(kOmni, 0, 0, 40);
  writeAsDevice(kEffect, 0, 0, 36);
  ASSERT_TRUE(choose(out, "NONE"));
  for (const auto& port : {std::array<int, 3>{kSlot, 0, 0}, {kSlot, 4, 1}, {kOmni, 0, 3}, {kEffect, 3, 1}})
    EXPECT_EQ(value(port[0], port[1], port[2]), 0) << port[0] << "/" << port[1] << "/" << port[2];
  EXPECT_EQ(value(kSlot, 1, 0), 37);
  EXPECT_EQ(value(kOmni, 0, 0), 40);
  EXPECT_EQ(value(kEffect, 0, 0), 36);
  EXPECT_EQ(out->text(), "NONE");
}

TEST_F(InsertPatchTest, PatchesOnTheSecondSlotAndTheEffectInputsAreReadBackAndCleared)
{
  const struct {
    int element, parameter, channel;
    long source;
    const char* shown;
  } cases[] = {
      {kSlot, 4, 1, 36, "S2-5"},
      {kEffect, 2, 0, 18, "FX1-3"},
      {kEffect, 1, 3, 18, "FX4-2"},
      {kTwoTrack, 0, 1, 36, "2TD1R"},
  };
  for (const auto& c : cases) {
    writeAsDevice(c.element, c.parameter, c.channel, c.source);
    EXPECT_EQ(out->text(), c.shown);
    ASSERT_TRUE(choose(out, "OMNI1")) << c.shown;
    EXPECT_EQ(value(c.element, c.parameter, c.channel), 0) << c.shown;
    EXPECT_EQ(value(kOmni, 0, 0), 36) << c.shown;
    ASSERT_TRUE(choose(out, "NONE"));
  }
}

TEST_F(InsertPatchTest, APortTheModelLacksChangesNothingAndIsReported)
{
  writeAsDevice(kSlot, 2, 0, 36);
  int reports = 0;
  for (const char* entry : {"S3-1", "OMNI5", "2TD2L", "FX5-1"}) {
    ASSERT_TRUE(choose(out, entry)) << entry;
    EXPECT_EQ(value(kSlot, 2, 0), 36) << entry << ": the old patch stays";
    EXPECT_EQ(out->text(), "S1-3") << entry;
    ASSERT_EQ(boxes.warnings.size(), ++reports) << entry;
    EXPECT_TRUE(boxes.warnings.last().contains(entry)) << boxes.warnings.last().toStdString();
    EXPECT_EQ(boxes.captions.last(), s().componentName());
  }
}

TEST_F(InsertPatchTest, APortChangeForAnotherChannelRedisplaysThisChannelsPatch)
{
  writeAsDevice(kSlot, 2, 0, 36);
  out->setSelectText(0);
  ASSERT_EQ(out->text(), "NONE");
  writeAsDevice(kSlot, 9, 1, 50);
  EXPECT_EQ(out->text(), "S1-3");
  // Another window's channel moves its patch away: this window follows it.
  writeAsDevice(kEffect, 5, 1, 18);
  EXPECT_EQ(w->getInsertOutPatch(), -3);
  EXPECT_EQ(out->text(), "S1-3");
}

TEST_F(InsertPatchTest, TheReadBackFollowsTheShownChannel)
{
  writeAsDevice(kSlot, 2, 0, 36);
  writeAsDevice(kOmni, 0, 2, 37);
  show(w, 6);
  EXPECT_EQ(w->getInsertOutPatch(), 99);
  EXPECT_EQ(out->text(), "OMNI3");
  ASSERT_TRUE(choose(out, "S1-1"));
  EXPECT_EQ(value(kSlot, 0, 0), 37);
  EXPECT_EQ(value(kOmni, 0, 2), 0);
  EXPECT_EQ(value(kSlot, 2, 0), 36) << "channel 5's patch is left alone";
}

// The model refuses the source numbers of inputs 32-39 and of every output at the slot, omni and
// two-track outputs and at the effect inputs: the choice is reported and nothing changes.
TEST_F(InsertPatchTest, ARefusedWriteKeepsTheOldStateAndIsReported)
{
  show(w, 35);
  for (const char* entry : {"S1-1", "OMNI2", "FX2-1"}) {
    ASSERT_TRUE(choose(out, entry)) << entry;
    EXPECT_EQ(out->text(), "NONE") << entry;
    EXPECT_EQ(w->getInsertOutPatch(), 0) << entry;
  }
  EXPECT_EQ(boxes.warnings.size(), 3);
  EXPECT_EQ(value(kSlot, 0, 0), 0);
  EXPECT_EQ(value(kOmni, 0, 1), 0);
  EXPECT_EQ(value(kEffect, 0, 1), 0);
}
