// Names of console channels and patch points, the effect port tables, and what the model has
// patched to a destination.
#include "BoundWidgetFixtures.h"

#include "Widgets/PatchPointNames.h"
#include "Widgets/data/EffectPortTables.h"
#include "memAPI2/CMixerMemory.h"

#include <QSet>

#include <cstring>
#include <utility>

namespace {

QString nameOf(void (*function)(char*, int), int value)
{
  char text[kPatchNameSize];
  std::memset(text, 'x', sizeof text);
  function(text, value);
  return QString::fromLatin1(text);
}

}  // namespace

TEST(PatchPointNames, NamesByValueAndTheTableBoundaries)
{
  struct Case {
    void (*function)(char*, int);
    int value;
    const char* name;
  };
  // clang-format off
  const Case cases[] = {
      {charSelectedChannel, 0, "CH1"},          {charSelectedChannel, 31, "CH32"},
      {charSelectedChannel, 35, "Illigal"},     {charSelectedChannel, 40, "AUX1"},
      {charSelectedChannel, 55, "BUS8"},        {charSelectedChannel, 56, "STEREO-L"},
      {charSelectedChannel, 57, "STEREO-R"},    {charSelectedChannel, 58, "Illigal"},
      {charInputPatch, 0, "NONE"},              {charInputPatch, 24, "AD24"},
      {charInputPatch, 25, "SLOT1-IN1"},        {charInputPatch, 120, "SLOT6-IN16"},
      {charInputPatch, 121, "FX1-OUT1"},        {charInputPatch, 136, "FX2-OUT8"},
      {charInputPatch, 137, "FX3-OUT1"},        {charInputPatch, 148, "FX8-OUT2"},
      {charInputPatch, 149, "2TRD1-L"},         {charInputPatch, 158, "2TRA2-R"},
      {charInputPatch, 159, "BUS1"},            {charInputPatch, 170, "AUX4"},
      {charInputPatch, -1, ""},                 {charEffectInPatch, 0, "NONE"},
      {charEffectInPatch, 12, "AUX12"},         {charEffectInPatch, 13, "Ins_Out CH1"},
      {charEffectInPatch, 129, "Ins_Out MATRIX1-L"}, {charEffectInPatch, 138, "Ins_Out STEREO-R"},
      {charEffectInPatch, 142, "FX2-2"},        {charEffectInPatch, -5, ""},
      {charSlotOmniOutPatch, 0, "NONE"},        {charSlotOmniOutPatch, 1, "BUS1"},
      {charSlotOmniOutPatch, 21, "MATRIX1-L"},  {charSlotOmniOutPatch, 30, "STEREO-R"},
      {charSlotOmniOutPatch, 156, "Ins_Out STEREO-R"}, {charSlotOmniOutPatch, 162, "SURR SW"},
      {charSlotOmniOutPatch, 164, "SURR RS2"},  {charSlotOmniOutPatch, 165, ""},
      {charSlotOmniOutPatch, -1, ""},           {char2TrDigOutPatch, 0, "NONE"},
      {char2TrDigOutPatch, 156, "Ins_Out STEREO-R"}, {char2TrDigOutPatch, 157, "CR-L"},
      {char2TrDigOutPatch, 158, "CR-R"},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(nameOf(c.function, c.value), QString::fromLatin1(c.name)) << c.value;
  // The longest names fit the buffer.
  for (int v = -2; v < 400; ++v)
    for (auto* f : {charSlotOmniOutPatch, char2TrDigOutPatch, charInputPatch, charEffectInPatch})
      EXPECT_LT(nameOf(f, v).size(), kPatchNameSize);
}

TEST(PatchPointNames, EffectPortTables)
{
  // Units 0 and 1 have eight ports, units 2 to 7 two; every (unit, port) pair once.
  QSet<int> pairs;
  int ports[8] = {};
  for (int r = 0; r < kNumEffectPortRows; ++r) {
    ASSERT_GE(table_effectId[r], 0);
    ASSERT_LT(table_effectId[r], 8);
    ++ports[table_effectId[r]];
    pairs.insert(table_effectId[r] * 16 + table_effectPortNo[r]);
    EXPECT_LT(table_effectPortNo[r], ports[table_effectId[r]]);
  }
  EXPECT_EQ(pairs.size(), kNumEffectPortRows);
  EXPECT_EQ(ports[0], 8);
  EXPECT_EQ(ports[1], 8);
  for (int u = 2; u < 8; ++u)
    EXPECT_EQ(ports[u], 2);
}

TEST_F(BoundWidgetTest, PatchChecksReadWhatIsPatchedToTheDestination)
{
  char text[kPatchNameSize];
  // The patches are set as stored values, without the console's patch rules.
  server().mixer()->SetElmGroupPairEnable(0);
  // A destination of an effect output: channel input 1 (element 105, channel 0).
  write(105, 0, 0, 121);
  EXPECT_EQ(checkFxOutPatch(1, server(), text), 121);
  EXPECT_STREQ(text, "FX1-OUT1");
  // The effect input of row 9 (unit 1, port 1) as a destination of an insert out.
  write(107, 1, 1, 130);
  EXPECT_EQ(checkInsOutPatch(111 + 9, server(), text), 130);
  EXPECT_STREQ(text, "Ins_Out MATRIX1-R");
  EXPECT_EQ(checkFxOutPatch(223 + 9, server(), text), 130);
  EXPECT_STREQ(text, "Ins_Out MATRIX1-R");
  // Nothing patched, destination 0, and destinations past the effect port tables.
  write(105, 0, 3, 0);
  EXPECT_EQ(checkFxOutPatch(4, server(), text), 0);
  EXPECT_STREQ(text, "NONE");
  for (auto [value, fx] : {std::pair{0, false}, std::pair{139, false}, std::pair{0, true}, std::pair{251, true}}) {
    std::strcpy(text, "stale");
    EXPECT_EQ(fx ? checkFxOutPatch(value, server(), text) : checkInsOutPatch(value, server(), text), 0);
    EXPECT_STREQ(text, "");
  }
}
