// Solo rules: one solo kind at a time, pairs solo together, output solos parked on the stack while
// the input side is soloed, the resets and the solo side.
#include "support/ConsoleModels.h"

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"

namespace {

// Switches solos with set and checks what the rules leave in the switch elements and in the
// kBackupSolo state. put prepares a state, while set is the call under test, and its result code
// is compared. kMemSameParam comes back both for a refused write and for one the rule has stored
// itself, so the value must be read back to tell them apart. SoloRules tests run on each
// instantiated console model, SoloFixture tests on the fixture model alone. After reset() the solo
// function has to be switched on again before solos are tried.
constexpr quint32 kLocal = 0, kGlobal = 1, kInOutLocal = 2, kInOutGlobal = 3, kInOutGlobalBK = 4;

class SoloRules : public ConsoleModelTest {
protected:
  void SetUp() override
  {
    ConsoleModelTest::SetUp();
    // Comes after the base SetUp, which provides the model. With the solo function off, a solo
    // write is answered with kMemSameParam, as SoloFunctionOff shows.
    put(Elem::kSetupSolo, 0, 0, 1);  // kSoloSolo
  }
};

// Not parameterised, for checks made on the fixture model only, such as the effective solos in
// parameter 2 and the group solos.
class SoloFixture : public ConsoleFixtureTest {
protected:
  void SetUp() override
  {
    ConsoleFixtureTest::SetUp();
    put(Elem::kSetupSolo, 0, 0, 1);
  }
  // The complete cleared state that each reset trigger must reach. On the master element both the
  // live solo (parameter 0) and the parked one (parameter 1) must be gone, otherwise a later side
  // change could bring an old solo back.
  void expectReset()
  {
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 0);
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kGlobal), 0);
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2);
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobal), 1);
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobalBK), 1);
    for (quint32 c = 0; c < ConsoleChannel::kInputCount; ++c)
      EXPECT_EQ(get(Elem::kSetupSoloChOn, c, 0), 0) << c;
    for (quint32 c = 0; c < 16; ++c) {
      EXPECT_EQ(get(Elem::kSetupSoloMasterOn, c, 0), 0) << c;
      EXPECT_EQ(get(Elem::kSetupSoloMasterOn, c, 1), 0) << c;
    }
    for (quint32 g = 0; g < 4; ++g)
      EXPECT_EQ(get(Elem::kSetupGroupSoloMasterOn, g, 1), 0) << g;
  }
};

}  // namespace

TEST_P(SoloRules, PowerOnState)
{
  // kInOutLocal tells which kind is soloed, as the tests below show: 0 input channels, 1 output
  // channels, 2 none, 3 an input group, 4 an output group.
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobal), 1);
  EXPECT_EQ(el(Elem::kBackupSolo)->GetIndParamMax(kInOutLocal), 4);
}

TEST_P(SoloRules, InputSoloParksTheOutputSolos)
{
  EXPECT_EQ(set(Elem::kSetupSoloMasterOn, 2, 0, 1), kMemNoError);
  EXPECT_EQ(set(Elem::kSetupSoloMasterOn, 9, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 1);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 1);

  // An input solo moves the output solos from parameter 0 to parameter 1, so they fall silent but
  // are remembered.
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 5, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 0), 0);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 9, 0), 0);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 1), 1) << "on the stack";
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 9, 1), 1);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 0);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 1);

  // Releasing the last input solo does not bring the outputs back. The kind returns to 2, and a
  // write to the solo side is what restores them, as in SideRestoresParkedOutputSolos.
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 5, 0, 0), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 1) << "output solos are still parked";
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 0), 0);
}

TEST_P(SoloRules, ReplaceModeAndPairs)
{
  put(Elem::kSetupSolo, 0, 1, 1);  // kSoloSel
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 7, 0, 1), kMemNoError);
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 3, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 7, 0), 0);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 3, 0), 1);
  // While a pair copy runs the old solo stays.
  root->SetPairCopying(1);
  // With the pair-copy flag set, the new solo is added instead of replacing channel 3, so two
  // channels are soloed although kSoloSel is on.
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 7, 0, 1), kMemNoError);
  root->SetPairCopying(0);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 3, 0), 1);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 7, 0), 1);

  reset();
  put(Elem::kSetupSolo, 0, 0, 1);
  put(Elem::kInputPair, 6, 0, 1);
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 6, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 7, 0), 1);
  put(Elem::kAUXPair, 1, 0, 1);
  // Outputs 0-7 are the buses and 8-15 the AUX sends, so the partner of AUX 1 is AUX 0 at output
  // 8.
  EXPECT_EQ(set(Elem::kSetupSoloMasterOn, 9, 0, 1), kMemNoError) << "output 9 is AUX 1";
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 8, 0), 1);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 6, 0), 0) << "the input solos are cleared";
  // Solo safe follows the pair.
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 6, 1, 1), kMemNoError);
  // Parameter 1 is solo safe on kSetupSoloChOn but the parking stack on kSetupSoloMasterOn.
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 7, 1), 1);
}

TEST_P(SoloRules, SoloFunctionOff)
{
  put(Elem::kSetupSolo, 0, 0, 0);
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 4, 0, 1), kMemSameParam);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 4, 0), 0);
}

TEST_P(SoloRules, SoloSide)
{
  // Side 2 is refused with the same code that an accepted side returns further down; only the
  // unchanged value shows the refusal.
  EXPECT_EQ(set(Elem::kBackupSolo, 0, kInOutGlobal, 2), kMemSameParam);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobal), 1);

  // := 4 while input solos are on: they are cleared, the backup side becomes 4.
  set(Elem::kSetupSoloChOn, 11, 0, 1);
  EXPECT_EQ(set(Elem::kBackupSolo, 0, kInOutGlobal, 4), kMemSameParam) << "stored by the rule itself";
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobal), 4);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 11, 0), 0);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 0);
  if (isFixture()) {
    EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobalBK), 4);
  }

  // := 3 from 0 does not mark dirty set 0.
  put(Elem::kBackupSolo, 0, kInOutGlobal, 0);
  // Clears the dirty marks left by the earlier writes, so the two checks below see only what this
  // one write marks.
  el(Elem::kBackupSolo)->ResetAllParamDirty(4095);
  EXPECT_EQ(set(Elem::kBackupSolo, 0, kInOutGlobal, 3), kMemSameParam);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutGlobal), 3);
  // The third argument is a bit mask of dirty sets: 1 picks set 0, 16 picks set 4.
  EXPECT_EQ(el(Elem::kBackupSolo)->GetIndParamDirty(0, kInOutGlobal, 1, 0), 0);
  EXPECT_EQ(el(Elem::kBackupSolo)->GetIndParamDirty(0, kInOutGlobal, 16, 0), 1) << "the element's other sets are";
}

TEST_F(SoloFixture, ResetTriggers)
{
  // Each of these writes to kSetupSolo must lead to the same full reset: solo function off, a
  // change of kSoloSel in either direction, and parameters 8 and 9 set to 1.
  struct Trigger {
    quint32 param;
    qint32 value;
  } triggers[] = {{0, 0}, {1, 1}, {1, 0}, {8, 1}, {9, 1}};
  for (const Trigger& t : triggers) {
    reset();
    put(Elem::kSetupSolo, 0, 0, 1);
    set(Elem::kSetupSoloMasterOn, 3, 0, 1);
    set(Elem::kSetupSoloChOn, 1, 0, 1);  // parks output 3
    // Plants values that differ from the cleared state, so that expectReset cannot pass just
    // because nothing had been set.
    put(Elem::kSetupGroupSoloMasterOn, 2, 1, 1);
    put(Elem::kBackupSolo, 0, kGlobal, 1);
    put(Elem::kBackupSolo, 0, kInOutGlobalBK, 4);
    // Starts kSoloSel at the opposite value so that the trigger is a real change: for {1, 0} it is
    // first put to 1.
    if (t.param == 1)
      put(Elem::kSetupSolo, 0, 1, 1 - t.value);
    SCOPED_TRACE(t.param);
    EXPECT_EQ(set(Elem::kSetupSolo, 0, t.param, t.value), kMemNoError);
    expectReset();
  }
  // The fader release is refused while the status holds, outside a recall.
  reset();
  put(Elem::kSetupSolo, 0, 0, 1);
  put(Elem::kSetupSolo, 0, 5, 1);
  EXPECT_EQ(set(Elem::kSetupSolo, 0, 9, 1), kMemSameParam);
  root->SetRecalling(1);
  // A recall gets past the status check that refused the same write just before.
  EXPECT_EQ(set(Elem::kSetupSolo, 0, 9, 1), kMemNoError);
  root->SetRecalling(0);
  // The status is already 1, so it goes to 0 first; only then is the next write a change that can
  // clear parameter 9.
  EXPECT_EQ(set(Elem::kSetupSolo, 0, 5, 0), kMemNoError);
  EXPECT_EQ(set(Elem::kSetupSolo, 0, 5, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSolo, 0, 9), 0) << "the status clears the fader release";
}

TEST_F(SoloFixture, EffectiveSolosAndGroups)
{
  // Parameter 2 holds the effective solo, which the rules derive from channel and group switches.
  // Direct writes to it are refused.
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 4, 2, 1), kMemSameParam);
  EXPECT_EQ(set(Elem::kSetupSoloMasterOn, 4, 2, 1), kMemSameParam);
  EXPECT_EQ(set(Elem::kBackupSolo, 0, kInOutGlobalBK, 3), kMemSameParam);
  EXPECT_EQ(set(Elem::kSetupSoloChOn, 4, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 4, 2), 1);

  // An input solo group solos the effective solos of its channels.
  reset();
  put(Elem::kSetupSolo, 0, 0, 1);
  // Channels store their group counted from 1, the group switches count from 0: the 3 here belongs
  // to switch 2, and the 2 used for the outputs belongs to switch 1.
  put(Elem::kInputGroup, 3, 25, 3);
  put(Elem::kInputGroup, 8, 25, 3);
  EXPECT_EQ(set(Elem::kSetupGroupSoloChOn, 2, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 3);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 3, 2), 1);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 8, 2), 1);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 3, 0), 0) << "the channel's own switch stays";

  // Output groups reach buses and AUX sends.
  put(Elem::kBusOutGroup, 5, 17, 2);
  put(Elem::kAUXOutGroup, 6, 17, 2);
  EXPECT_EQ(set(Elem::kSetupGroupSoloMasterOn, 1, 0, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 5, 2), 1);
  // AUX 6 is output 8 + 6 = 14, while bus 5 keeps its number.
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 14, 2), 1);
  EXPECT_EQ(get(Elem::kSetupSoloChOn, 3, 2), 0) << "the input group solo is cleared";
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 4);
}

TEST_F(SoloFixture, SideRestoresParkedOutputSolos)
{
  set(Elem::kSetupSoloMasterOn, 2, 0, 1);
  set(Elem::kSetupSoloChOn, 5, 0, 1);
  set(Elem::kSetupSoloChOn, 5, 0, 0);
  // The restore below needs this starting point: no solo active, but output 2 still parked. The
  // test stops here if it is not reached.
  ASSERT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2);
  EXPECT_EQ(set(Elem::kBackupSolo, 0, kInOutGlobal, 4), kMemSameParam);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 0), 1) << "restored";
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 2), 1);
  EXPECT_EQ(get(Elem::kSetupSoloMasterOn, 2, 1), 1) << "only the chosen kind's stack is emptied";
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kInOutLocal), 2) << "no output group solo is on";
  EXPECT_EQ(get(Elem::kBackupSolo, 0, kLocal), 1) << "the output-channel stack still holds";
}

INSTANTIATE_CONSOLE_MODELS(SoloRules);
