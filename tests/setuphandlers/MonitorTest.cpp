// Studio and Cr monitor sources, dim counting, the surround level, output trims and the host
// serial setting on the device's own element table.
#include "SetupFixture.h"
#include "SetupModel.h"

namespace {

// Checks how the monitor parameters act on each other: the Cr source against the studio sources,
// the lock of the digital inputs, and the reasons that keep the dim on. Talkback, slate and
// oscillator share one count in kBackupDimmBack, and the dim parameter follows whether that count
// is above 0. Monitor runs on a table without places for parked sources, MonitorParking on one
// that has them, so the same Cr selection has different results. Starting states are stored with
// put; the write or set that follows applies the rules.
constexpr quint32 kAUXPair = 51;
constexpr quint32 kToHostSerial = 204;
constexpr quint32 kTrimParam = 327;
constexpr quint32 kTrimLevel = 328;

enum : quint32 {
  kStdStOut = 0,
  kStdCr = 1,
  kStdAUX11 = 2,
  kStdAUX12 = 3,
  kCrMoni = 8,
  kTalkBack = 17,
  kSlate = 18,
  kFlip1 = 22,
};

class Monitor : public SetupModel {
protected:
  // Stores the three sources directly, without the pairing or the exclusion by the Cr source, so a
  // test can start from a combination that writes would not leave.
  static void sources(qint32 st, qint32 aux11, qint32 aux12)
  {
    put(Elem::kBackupMonitor, 0, kStdStOut, st);
    put(Elem::kBackupMonitor, 0, kStdAUX11, aux11);
    put(Elem::kBackupMonitor, 0, kStdAUX12, aux12);
  }
  // One digit each for stereo out, AUX11 and AUX12: "101" is stereo out and AUX12 selected, AUX11
  // not.
  static std::string sources()
  {
    return std::to_string(get(Elem::kBackupMonitor, 0, kStdStOut)) +
           std::to_string(get(Elem::kBackupMonitor, 0, kStdAUX11)) +
           std::to_string(get(Elem::kBackupMonitor, 0, kStdAUX12));
  }
  static qint32 dimm() { return get(Elem::kBackupDimmBack, 0, 0); }
};

// With the parked studio sources (24-26) and the second digital 2-track input present.
class MonitorParking : public SetupFixture {
protected:
  // Stereo out, AUX11 and AUX12 as selected, or parked.
  std::string values(bool parked) const
  {
    // Both rows have the same order, so the parked string can be compared digit by digit with the
    // selected one.
    const quint32 params[2][3] = {{kStdStOut, kStdAUX11, kStdAUX12}, {24, 25, 26}};
    std::string s;
    for (quint32 p : params[parked ? 1 : 0])
      s += std::to_string(get(Elem::kBackupMonitor, 0, p));
    return s;
  }
};

}  // namespace

// kBackupMonitor has no places for the parked sources here: they are not kept, and releasing the
// Cr source brings back 0.
TEST_F(Monitor, CrSourceClearsTheStudioSourcesWithoutParking)
{
  sources(1, 0, 1);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdCr, 1), kMemNoError);
  EXPECT_EQ(sources(), "000");
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, 24), 0);
  // The exclusion works both ways: selecting a studio source drops the Cr source. Nothing was
  // parked, so AUX11 comes up alone.
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdAUX11, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, kStdCr), 0);
  EXPECT_EQ(sources(), "010");

  sources(1, 1, 0);
  put(Elem::kBackupMonitor, 0, kStdCr, 1);
  // The studio sources were put on beside the Cr source to show that the release overwrites them:
  // "110" becomes "000".
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdCr, 0), kMemNoError);
  EXPECT_EQ(sources(), "000");
}

TEST_F(Monitor, PairedAUXSendsSelectTogether)
{
  // Channel 6 of kAUXPair joins AUX11 and AUX12. While it is 1, a write to either one sets both,
  // on or off; stereo out is not part of the pair.
  put(kAUXPair, 6, 0, 1);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdAUX11, 1), kMemNoError);
  EXPECT_EQ(sources(), "011");
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdAUX12, 0), kMemNoError);
  EXPECT_EQ(sources(), "000");
  put(kAUXPair, 6, 0, 0);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdAUX12, 1), kMemNoError);
  EXPECT_EQ(sources(), "001");
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kStdStOut, 1), kMemNoError);
  EXPECT_EQ(sources(), "101");
}

TEST_F(Monitor, CrSourceNeedsALockedDigitalInput)
{
  // Source 1 is taken with status 3 and 7, which have both low bits set, and refused with 1 and 2,
  // which have one of them. Sources 3 and 5 are taken with status 0.
  struct Case {
    qint32 status;
    qint32 source;
    bool accepted;
    // clang-format off
    } cases[] = {
        {1, 1, false}, {2, 1, false}, {3, 1, true}, {7, 1, true}, {0, 3, true}, {0, 5, true},
        {7, 2, false}, // input 2 has no channel here: its status reads 0
    };
  // clang-format on
  for (const Case& c : cases) {
    put(Elem::kBackupD2TrIn, 0, 0, c.status);
    // Status 3 and 7 both write source 1. Without this the second write would repeat the stored
    // value and could return kMemSameParam for that reason.
    put(Elem::kBackupMonitor, 0, kCrMoni, 0);
    EXPECT_EQ(write(Elem::kBackupMonitor, 0, kCrMoni, c.source), c.accepted ? kMemNoError : kMemSameParam)
        << "status " << c.status << " source " << c.source;
  }
}

TEST_F(Monitor, TalkbackSlateAndOscillatorCountDimReasons)
{
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kTalkBack, 1), kMemNoError);
  EXPECT_EQ(dimm(), 1);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 1);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, MonitorParam::kCrDim, 0),
            kMemNoError);  // the dim stays on while talkback is on
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 1);
  // Each reason adds one and takes off only its own: 1 with talkback, 2 with slate, 1 after
  // talkback ends, 0 after slate ends. The dim goes off only with the last.
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kSlate, 1), kMemNoError);
  EXPECT_EQ(dimm(), 2);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kTalkBack, 0), kMemNoError);
  EXPECT_EQ(dimm(), 1);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 1);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kSlate, 0), kMemNoError);
  EXPECT_EQ(dimm(), 0);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 0);

  // The oscillator comes off the count only when talkback and slate leave room for it.
  EXPECT_EQ(write(Elem::kBackupOscSetting, 0, 0, 1), kMemNoError);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kTalkBack, 1), kMemNoError);
  EXPECT_EQ(dimm(), 2);
  // Talkback accounts for one of the two, so the oscillator can take off the other: 2 becomes 1.
  EXPECT_EQ(write(Elem::kBackupOscSetting, 0, 0, 0), kMemNoError);
  EXPECT_EQ(dimm(), 1);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kTalkBack, 0), kMemNoError);
  EXPECT_EQ(dimm(), 0);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), 0);
}

TEST_F(Monitor, CrDimSetsTheDimCount)
{
  // Dim on sets the count to 1, or to 3 with the oscillator on, instead of adding to it: 3 becomes
  // 1. Dim off leaves the number of talkback and slate: with both on, 4 becomes 2 and the dim
  // stays stored as 1, although the write itself succeeds.
  struct Case {
    qint32 talk, slate, osc, countBefore, written;
    qint32 countAfter, dimStored;
    // clang-format off
    } cases[] = {
        {0, 0, 0, 3, 1, 1, 1}, // dim on by hand
        {1, 0, 0, 1, 1, 1, 1},
        {0, 0, 1, 1, 1, 3, 1}, // with the oscillator on
        {0, 0, 0, 2, 0, 0, 0}, // off by hand
        {1, 1, 0, 2, 0, 2, 1}, // held on by talkback and slate
        {1, 1, 1, 4, 0, 2, 1},
        {0, 0, 1, 2, 0, 0, 0},
    };
  // clang-format on
  for (const Case& c : cases) {
    put(Elem::kBackupMonitor, 0, kTalkBack, c.talk);
    put(Elem::kBackupMonitor, 0, kSlate, c.slate);
    put(Elem::kBackupOscSetting, 0, 0, c.osc);
    put(Elem::kBackupDimmBack, 0, 0, c.countBefore);
    // The dim starts at the opposite value, so every case is a real change and not a repeated
    // value.
    put(Elem::kBackupMonitor, 0, MonitorParam::kCrDim, 1 - c.written);
    EXPECT_EQ(write(Elem::kBackupMonitor, 0, MonitorParam::kCrDim, c.written), kMemNoError);
    EXPECT_EQ(dimm(), c.countAfter) << c.talk << c.slate << c.osc << " count " << c.countBefore << " dim " << c.written;
    EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kCrDim), c.dimStored);
  }
}

TEST_F(Monitor, SurroundLevelNeedsSetTwo)
{
  // Dirty set two is the bit of value 4. Without it the level is refused and stays 0; with that
  // bit alone, as in the write of 91, it is taken.
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 90, kDirtyAllFlags & ~4u), kMemSameParam);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel), 0);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 90, kDirtyAllWOsmFlags), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel), 90);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, MonitorParam::kSurrLevel, 91, 4), kMemNoError);
  EXPECT_EQ(write(Elem::kBackupMonitor, 0, kFlip1, 1, 0), kMemNoError);  // the 2-track flips pass
}

TEST_F(Monitor, TrimResetFallsBackAtOnce)
{
  // The levels run from -20 to 13, so the reset has to move both negative and positive trims to 0.
  for (quint32 port = 0; port < 34; ++port)
    put(kTrimLevel, port, 0, qint32(port) - 20);
  // Parameter 1 acts as a trigger: writing 1 clears the level of every port and the parameter
  // reads 0 again, while parameter 0 keeps what it is given.
  EXPECT_EQ(write(kTrimParam, 0, 1, 1), kMemNoError);
  EXPECT_EQ(get(kTrimParam, 0, 1), 0);
  for (quint32 port = 0; port < 34; ++port)
    EXPECT_EQ(get(kTrimLevel, port, 0), 0) << port;
  EXPECT_EQ(write(kTrimParam, 0, 0, 7), kMemNoError);
  EXPECT_EQ(get(kTrimParam, 0, 0), 7);
}

TEST_F(Monitor, HostSerialSettingIsStored)
{
  EXPECT_EQ(write(kToHostSerial, 0, 0, 3, kDirtyAllWOsmFlags), kMemNoError);
  EXPECT_EQ(get(kToHostSerial, 0, 0), 3);
}

TEST_F(MonitorParking, CrSourceParksTheStudioSources)
{
  put(Elem::kBackupMonitor, 0, kStdStOut, 1);
  put(Elem::kBackupMonitor, 0, kStdAUX11, 0);
  put(Elem::kBackupMonitor, 0, kStdAUX12, 1);
  // Clears marks left from the setup, so that the dirty checks below see only what the Cr
  // selection marks.
  el(Elem::kBackupMonitor)->ResetAllParamDirty(kDirtyAllFlags);
  EXPECT_EQ(set(Elem::kBackupMonitor, 0, kStdCr, 1), kMemNoError);
  EXPECT_EQ(values(false), "000");
  EXPECT_EQ(values(true), "101");
  for (quint32 p = 24; p <= 26; ++p)  // parked without a dirty set
    EXPECT_EQ(el(Elem::kBackupMonitor)->GetIndParamDirty(0, p, kDirtyAllFlags, 0), 0) << p;
  // The cleared source went from 1 to 0 and is marked, unlike the parked copies.
  EXPECT_TRUE(el(Elem::kBackupMonitor)->GetIndParamDirty(0, kStdStOut, kDirtyAllFlags, 0));

  // The selection first releases the Cr source, which brings back "101", and then adds AUX11,
  // giving "111".
  EXPECT_EQ(set(Elem::kBackupMonitor, 0, kStdAUX11, 1), kMemNoError);
  EXPECT_EQ(get(Elem::kBackupMonitor, 0, kStdCr), 0);
  EXPECT_EQ(values(false), "111");

  put(Elem::kBackupMonitor, 0, kStdCr, 1);
  // The selected sources are now "011" and the parked ones "110", so the result can only come from
  // the parked places.
  put(Elem::kBackupMonitor, 0, kStdStOut, 0);
  put(Elem::kBackupMonitor, 0, 24, 1);
  put(Elem::kBackupMonitor, 0, 25, 1);
  put(Elem::kBackupMonitor, 0, 26, 0);
  EXPECT_EQ(set(Elem::kBackupMonitor, 0, kStdCr, 0), kMemNoError);  // releasing the Cr source brings them back
  EXPECT_EQ(values(false), "110");
}

TEST_F(MonitorParking, SecondDigitalInputNeedsItsLock)
{
  struct Case {
    qint32 status;
    bool accepted;
  } cases[] = {{1, false}, {2, false}, {3, true}, {7, true}};
  for (const Case& c : cases) {
    put(Elem::kBackupD2TrIn, 1, 0, c.status);
    // Source 2 depends on channel 1 of kBackupD2TrIn. With the first input at 0, an accepted case
    // cannot owe its lock to that one.
    put(Elem::kBackupD2TrIn, 0, 0, 0);
    put(Elem::kBackupMonitor, 0, kCrMoni, 0);
    EXPECT_EQ(set(Elem::kBackupMonitor, 0, kCrMoni, 2), c.accepted ? kMemNoError : kMemSameParam) << c.status;
  }
}
