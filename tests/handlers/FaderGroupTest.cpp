// Fader groups: members move by the same number of decibels from their own reference levels;
// outside a group a fader follows its pair partner. The fader laws as level tables.
#include "support/ConsoleModels.h"

#include "memAPI2/FaderLevelTables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/FaderGroupProcs.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupInput.h"
#include "memAPI2/handlers/mem_ResetAllFaderGroupOutput.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelInput.h"
#include "memAPI2/handlers/mem_ResetFaderGroupLevelOutput.h"

namespace {

using namespace MemElem;
constexpr quint32 kInLevel = 24, kOutLevel = 16;

class FaderGroup : public ConsoleModelTest {
protected:
  // An input member of fader group g at a position, its reference equal to it.
  void inputMember(quint32 c, quint32 g, qint32 position, qint32 reference = -1)
  {
    put(kInputGroup, c, g, 1);
    put(kInputFader, c, 0, position);
    put(kInputGroup, c, kInLevel, reference < 0 ? position : reference);
  }
  void outputMember(quint32 group, quint32 fader, quint32 c, quint32 g, qint32 position)
  {
    put(group, c, g, 1);
    put(fader, c, 0, position);
    put(group, c, kOutLevel, position);
  }
};

}  // namespace

TEST(FaderLaw, LevelTables)
{
  for (const qint16* t : {fad_p10dB, fad_p00dB}) {
    EXPECT_EQ(t[0], kFaderLevelOff);
    EXPECT_EQ(t[1], -13800);
    for (int i = 1; i < kFaderLevelEntries; ++i)
      ASSERT_LT(t[i - 1], t[i]) << i;
  }
  struct Anchor {
    int position;
    qint16 p10, p00;
  } anchors[] = {{2, -13500, -13600}, {3, -13200, -13400}, {15, -9600, -12200}, {33, -7800, -10400},
                 {35, -7760, -10200}, {83, -6800, -7800},  {223, -4000, -5000}, {423, -2000, -3000},
                 {823, 0, -1000},     {1023, 1000, 0}};
  for (const Anchor& a : anchors) {
    EXPECT_EQ(fad_p10dB[a.position], a.p10) << a.position;
    EXPECT_EQ(fad_p00dB[a.position], a.p00) << a.position;
  }
  for (int i = 223; i < kFaderLevelEntries; ++i)
    ASSERT_EQ(fad_p10dB[i] - fad_p00dB[i], 1000) << i;
}

TEST(FaderLaw, SearchAndMemberLevel)
{
  struct Search {
    qint32 level;
    quint16 position;
    // clang-format off
    } searches[] = {
        {0, 823},       {1005, 1023}, {30000, 1023}, {-13800, 1}, {-32768, 0}, {-40000, 0},
        {-23284, 1},    {-23285, 0},  {-23283, 1},   // midway between entries 0 and 1 goes to 1
        {-3995, 224},   {-3994, 224}, {-3996, 223},  // ties go up
    };
  // clang-format on
  for (const Search& s : searches)
    EXPECT_EQ(mem_SerachFromFaderTable(s.level, fad_p10dB), s.position) << s.level;

  struct Calc {
    quint16 newLevel, oldLevel, member, result;
    // clang-format off
    } calcs[] = {
        {900, 823, 700, 777}, // -6.15 dB + 3.85 dB = -2.30 dB
        {500, 500, 321, 321}, // unchanged
        {0, 823, 700, 0},     // moved to off
        {900, 700, 700, 900}, // same reference
        {900, 0, 700, 1023},  // moving reference 0
        {0, 0, 700, 700},     // checked before: unchanged
        {900, 823, 0, 0},     // member reference 0
        {1023, 823, 1000, 1023},
    };
  // clang-format on
  for (const Calc& c : calcs)
    EXPECT_EQ(CalcGroupFaderLevel(c.newLevel, c.oldLevel, c.member, fad_p10dB), c.result)
        << c.newLevel << "/" << c.oldLevel << "/" << c.member;
  // Output law: the stereo output at 1023 moved to 923 takes a bus at 600 to 500.
  EXPECT_EQ(CalcGroupFaderLevel(923, 1023, 600, fad_p00dB), 500);
}

TEST_P(FaderGroup, InputMembersKeepTheirOffsets)
{
  inputMember(4, 2, 700);
  inputMember(9, 2, 823);
  inputMember(12, 3, 500);  // another group
  EXPECT_EQ(set(kInputFader, 9, 0, 900), kMemNoError);
  EXPECT_EQ(get(kInputFader, 4, 0), 777);
  EXPECT_EQ(get(kInputFader, 12, 0), 500);
  EXPECT_EQ(get(kInputGroup, 9, kInLevel), 823) << "the mover's reference stays";
  // Off sends every member off, back to the reference returns them to theirs.
  EXPECT_EQ(set(kInputFader, 9, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputFader, 4, 0), 0);
  EXPECT_EQ(set(kInputFader, 9, 0, 823), kMemNoError);
  EXPECT_EQ(get(kInputFader, 4, 0), 700);
}

TEST_P(FaderGroup, ReferenceLevelZero)
{
  inputMember(1, 0, 600, 0);  // the mover, reference 0
  inputMember(2, 0, 400);  // a member with a reference
  inputMember(3, 0, 300, 0);  // a member whose reference is 0 too
  EXPECT_EQ(set(kInputFader, 1, 0, 650), kMemNoError);
  EXPECT_EQ(get(kInputFader, 2, 0), 1023);
  EXPECT_EQ(get(kInputFader, 3, 0), 650);
  EXPECT_EQ(set(kInputFader, 1, 0, 0), kMemNoError);
  EXPECT_EQ(get(kInputFader, 2, 0), 400);
  EXPECT_EQ(get(kInputFader, 3, 0), 0);
  // A member with reference 0 goes off while the mover's reference is not 0.
  EXPECT_EQ(set(kInputFader, 2, 0, 500), kMemNoError);
  EXPECT_EQ(get(kInputFader, 1, 0), 0);
  EXPECT_EQ(get(kInputFader, 3, 0), 0);
}

TEST_P(FaderGroup, PairRuleOutsideAGroupOrInARecall)
{
  put(kInputPair, 6, 0, 1);
  EXPECT_EQ(set(kInputFader, 6, 0, 345), kMemNoError);
  EXPECT_EQ(get(kInputFader, 7, 0), 345);
  if (isFixture()) {
    put(kInputPair, 6, 1, 1);  // kPairMS
    EXPECT_EQ(set(kInputFader, 6, 0, 400), kMemNoError);
    EXPECT_EQ(get(kInputFader, 7, 0), 345);
    put(kInputPair, 6, 1, 0);
  }
  inputMember(6, 1, 500);
  inputMember(20, 1, 500);
  root->SetRecalling(1);
  EXPECT_EQ(set(kInputFader, 6, 0, 600), kMemNoError);
  root->SetRecalling(0);
  EXPECT_EQ(get(kInputFader, 7, 0), 600);
  EXPECT_EQ(get(kInputFader, 20, 0), 500);
  EXPECT_EQ(set(kInputFader, 6, 0, 700), kMemNoError);
  EXPECT_EQ(get(kInputFader, 20, 0), 700) << "grouped: the partner is not copied";
  EXPECT_EQ(get(kInputFader, 7, 0), 600);
}

TEST_P(FaderGroup, OutputGroupSpansTheModulesButTheMatrix)
{
  outputMember(kStereoOutGroup, kStereoFader, 0, 1, 1023);
  outputMember(kBusOutGroup, kBusFader, 3, 1, 600);
  outputMember(kAUXOutGroup, kAUXFader, 0, 1, 800);
  outputMember(kMatrixOutGroup, kMatrixFader, 0, 1, 700);
  // The stereo outputs are always paired: the partner is a member only when assigned.
  EXPECT_EQ(set(kStereoFader, 0, 0, 923), kMemNoError);
  EXPECT_EQ(get(kBusFader, 3, 0), 500);
  EXPECT_EQ(get(kAUXFader, 0, 0), 700) << "the AUX send 0 is not the mover";
  EXPECT_EQ(get(kMatrixFader, 0, 0), isFixture() ? 700 : el(kMatrixFader)->GetIndParamDefault(0))
      << "matrix outputs are not visited";

  // A bus moving: its reference comes from the bus module.
  EXPECT_EQ(set(kBusFader, 3, 0, 600), kMemNoError);
  EXPECT_EQ(get(kStereoFader, 0, 0), 1023);
  EXPECT_EQ(get(kAUXFader, 0, 0), 800);

  // Outside a group the pair partner follows.
  reset();
  put(kBusPair, 4, 0, 1);
  EXPECT_EQ(set(kBusFader, 4, 0, 111), kMemNoError);
  EXPECT_EQ(get(kBusFader, 5, 0), 111);
}

TEST_P(FaderGroup, JoiningAnInputFaderGroup)
{
  for (bool enabled : {true, false}) {
    reset();
    SCOPED_TRACE(enabled);
    put(kSceneInputGroup, 0, 3, enabled ? 1 : 0);
    put(kInputPair, 6, 0, 1);
    put(kInputGroup, 6, 1, 1);
    put(kInputGroup, 7, 5, 1);
    put(kInputFader, 6, 0, 410);
    put(kInputFader, 7, 0, 420);
    put(kInputGroup, 6, kInLevel, 11);
    put(kInputGroup, 7, kInLevel, 12);
    inputMember(15, 3, 300, 100);  // a present member with a stale reference
    EXPECT_EQ(set(kInputGroup, 6, 3, 1), kMemNoError);
    for (quint32 g = 0; g < 8; ++g) {
      EXPECT_EQ(get(kInputGroup, 6, g), g == 3 ? 1 : 0) << g;
      EXPECT_EQ(get(kInputGroup, 7, g), g == 3 ? 1 : 0) << g;
    }
    EXPECT_EQ(get(kInputGroup, 15, kInLevel), enabled ? 300 : 100);
    EXPECT_EQ(get(kInputGroup, 6, kInLevel), enabled ? 410 : 11);
    EXPECT_EQ(get(kInputGroup, 7, kInLevel), enabled ? 420 : 12);
  }
}

TEST_P(FaderGroup, LibraryResets)
{
  inputMember(2, 4, 300, 10);
  inputMember(3, 5, 350, 20);
  mem_ResetFaderGroupLevelInput(elementArray(), 4, 8);
  EXPECT_EQ(get(kInputGroup, 2, kInLevel), 300);
  EXPECT_EQ(get(kInputGroup, 3, kInLevel), 20);
  EXPECT_EQ(el(kInputGroup)->GetIndParamDirty(2, kInLevel, 8, 0), 1);
  mem_ResetAllFaderGroupInput(elementArray(), 8);
  EXPECT_EQ(get(kInputGroup, 3, kInLevel), 350);
  EXPECT_EQ(get(kInputGroup, 30, kInLevel), get(kInputFader, 30, 0));

  put(kAUXOutGroup, 7, 2, 1);
  put(kAUXFader, 7, 0, 222);
  put(kStereoFader, 1, 0, 333);
  put(kStereoOutGroup, 1, kOutLevel, 44);
  mem_ResetFaderGroupLevelOutput(elementArray(), 2, 8);
  EXPECT_EQ(get(kAUXOutGroup, 7, kOutLevel), 222);
  EXPECT_EQ(get(kStereoOutGroup, 1, kOutLevel), 44);
  mem_ResetAllFaderGroupOutput(elementArray(), 8);
  EXPECT_EQ(get(kStereoOutGroup, 1, kOutLevel), 333);
}

INSTANTIATE_CONSOLE_MODELS(FaderGroup);
