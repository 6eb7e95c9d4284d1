// The channel library: module layouts and reset records, store and recall across modules, the
// balance flip, the recall filter, the header bytes and the import of old input records.

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/library/CChLibrary.h"
#include "memAPI2/library/ChLibraryTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stores channel strips of the mixer memory into numbered library records, recalls them, and
// checks what arrives in the elements. For each test the fixture builds a new memory, initializes
// it, then resets it to the power-on state, and takes the channel library from slot 1. A test
// writes element parameters with set, moves them with Store and Recall, which name a module, a
// channel and a record number, and reads the result with get. The library also keeps a current
// module layout, which SwitchElementTable changes.
class ChannelLibrary : public ::testing::Test {
protected:
  CMixerMemory root;
  CChLibrary* lib = nullptr;

  void SetUp() override
  {
    root.Initialize();
    root.PowerOnReset();
    lib = dynamic_cast<CChLibrary*>(root.GetLibrary()[1]);
    ASSERT_NE(lib, nullptr);
    ASSERT_TRUE(lib->IsReady());
  }
  CElement* el(quint32 e) { return root.GetElement(e); }
  // The helpers take the parameter before the channel, while the element's own calls take the
  // channel first.
  qint32 get(quint32 e, quint32 p, quint32 c) { return el(e)->GetIndParam(c, p); }
  // A write; a value equal to the present one (-4) is as good.
  void set(quint32 e, quint32 p, quint32 c, qint32 v)
  {
    // A failing ASSERT in a helper ends only the helper; the test that called it is marked as
    // failed but runs on.
    const qint16 r = el(e)->SetIndParam(c, p, v, 4095);
    ASSERT_TRUE(r == kMemNoError || r == kMemSameParam) << r;
  }
  std::string currentTitle()
  {
    // The string is made with a fixed length of 16, so the padding blanks of a title are kept and
    // must stand in the expected text.
    quint8 t[17] = {};
    lib->GetCurrentTitle(0, 0, t);
    return std::string(reinterpret_cast<char*>(t), 16);
  }
};

}  // namespace

TEST_F(ChannelLibrary, LayoutsAndResetRecords)
{
  struct Layout {
    const ElementTable* table;
    quint32 size;
  };
  // The version-0 input layout measured with the current kinds (its stored form is 182 bytes).
  for (const Layout& l :
       {Layout{&ChLibChElements_001, 200}, Layout{&ChLibBusElements_000, 134}, Layout{&ChLibAUXElements_000, 132},
        Layout{&ChLibStereoElements_000, 128}, Layout{&ChLibChElements_000, 198}})
    EXPECT_EQ(lib->CalcDataSize(l.table), l.size);
  EXPECT_EQ(lib->GetDataSize(), 200u);
  EXPECT_EQ(lib->GetNumLibrary(), 130u);
  // The fader element of modules 0 to 4; the 0 marks module 3, which has none, and its fader check
  // is skipped.
  static const quint32 kFader[5] = {27, 42, 56, 0, 78};
  for (quint16 m = 0; m < kNumChLibModules; ++m) {
    ASSERT_EQ(lib->SwitchElementTable(m), kMemNoError);
    const quint8* presets = lib->GetPresetTable();
    ASSERT_NE(presets, nullptr);
    for (quint32 k = 0; k < 2; ++k) {
      // The two reset records lie 200 bytes apart for every module, although the layouts of the
      // other modules are shorter, such as 134 bytes for the bus.
      const quint8* r = presets + k * 200;
      EXPECT_EQ(RecordReadU16(r + 198), mem_CalcCheckSum(r, 200)) << m << k;
      EXPECT_EQ(RecordReadU16(r + 16), 1);
      EXPECT_EQ(r[19], m);
      EXPECT_EQ(r[20], 0);
      EXPECT_EQ(r[21], m >= 3 ? 1 : 0);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(r), 16), k == 0 ? "Reset(-oodB)    " : "Reset (0dB)     ");
      qint32 v = -1;
      if (kFader[m]) {
        ASSERT_EQ(lib->ExtractIndParamCore(quint16(kFader[m]), 0, 0, &v, r), kMemNoError);
        // The first reset record has the fader fully down; the second has it at 0 dB, which is 823
        // on an input and 1023 on the other modules that have a fader.
        EXPECT_EQ(v, k == 0 ? 0 : (m == 0 ? 823 : 1023)) << m;
      }
    }
  }
  // The input reset records are the defaults but for the fader.
  lib->SwitchElementTable(0);
  qint32 gate = -1;
  // Offset 200 picks the second reset record, the one with the fader at 0 dB.
  ASSERT_EQ(lib->ExtractIndParamCore(29, 8, 0, &gate, lib->GetPresetTable() + 200), kMemNoError);
  EXPECT_EQ(gate, el(29)->GetIndParamDefault(8));
  EXPECT_EQ(lib->SwitchElementTable(5), kMemOutOfRange);
}

TEST_F(ChannelLibrary, StoreAndRecallAcrossModules)
{
  set(42, 0, 3, 700);  // bus 3 fader
  ASSERT_EQ(lib->Store(1, 3, 10, 4095), kMemNoError);
  EXPECT_EQ(lib->GetModule(10), 1);
  EXPECT_EQ(lib->GetChannel(10), 3);
  set(27, 0, 3, 10);
  // Record 10 was stored from module 1, so a recall into module 0 is refused, and the input fader
  // keeps the 10 written just before.
  EXPECT_EQ(lib->Recall(0, 3, 10, 4095), kMemDifferentKind);
  EXPECT_EQ(get(27, 0, 3), 10);
  set(42, 0, 5, 1);
  ASSERT_EQ(lib->Recall(1, 5, 10, 4095), kMemNoError);
  EXPECT_EQ(get(42, 0, 5), 700);
  // A matrix channel has no layout.
  EXPECT_EQ(lib->Store(3, 0, 11, 4095), kMemOutOfRange);
  // The refused store must not leave a half-written record behind.
  EXPECT_FALSE(lib->HasValidData(11));
  // Only 130 numbers exist, so 200 is out of range and answers 0 for both.
  EXPECT_EQ(lib->GetModule(200), 0);
  EXPECT_EQ(lib->GetChannel(200), 0);
}

// The same preset number gives different values by module: number 2 sets a bus fader to 1023 and
// an input fader to 823, because the record is taken from the table of the module recalled into.
TEST_F(ChannelLibrary, PresetRecallUsesTheModulesResetRecord)
{
  set(42, 0, 0, 500);
  ASSERT_EQ(lib->Recall(1, 0, 2, 4095), kMemNoError);
  EXPECT_EQ(get(42, 0, 0), 1023);
  EXPECT_EQ(currentTitle(), "Reset (0dB)     ");
  ASSERT_EQ(lib->Recall(1, 0, 1, 4095), kMemNoError);
  EXPECT_EQ(get(42, 0, 0), 0);
  set(27, 0, 4, 5);
  ASSERT_EQ(lib->Recall(0, 4, 2, 4095), kMemNoError);
  EXPECT_EQ(get(27, 0, 4), 823);
}

TEST_F(ChannelLibrary, StereoBalanceFlip)
{
  // The library's own flip, without the console's rule that mirrors a stereo balance.
  root.SetElmGroupPairEnable(0);
  set(77, 0, 0, 20);  // stereo balance, channel 0
  ASSERT_EQ(lib->Store(4, 0, 20, 4095), kMemNoError);
  set(77, 0, 1, 0);
  set(77, 0, 0, 0);
  // Both channels were set to 0 after the store, so the 20 read from channel 0 can only come from
  // this recall, which was aimed at channel 1.
  ASSERT_EQ(lib->Recall(4, 1, 20, 4095), kMemNoError);
  // Stored from an even channel, recalled into an odd one: the pair's balance is mirrored.
  EXPECT_EQ(get(77, 0, 0), 20);
  EXPECT_EQ(get(77, 0, 1), 0);
  set(77, 0, 1, 30);
  ASSERT_EQ(lib->Store(4, 1, 21, 4095), kMemNoError);
  set(77, 0, 1, 0);
  // Stored from and recalled into the same odd channel, so nothing is mirrored and the 30 comes
  // back to channel 1.
  ASSERT_EQ(lib->Recall(4, 1, 21, 4095), kMemNoError);
  EXPECT_EQ(get(77, 0, 1), 30);
}

TEST_F(ChannelLibrary, RecallFilterKeepsLinkedSettings)
{
  // The stored values are chosen to differ from the defaults and from the live ones set before the
  // recall; otherwise a kept setting and a recalled one would look alike.
  const qint32 keyIn = el(29)->GetIndParamDefault(2);
  set(29, 2, 6, keyIn == 0 ? 1 : 0);  // gate key-in
  set(30, 2, 6, 1);  // compressor link
  const qint32 threshold = el(29)->GetIndParamDefault(10) == 0 ? -100 : 0;
  set(29, 10, 6, threshold);
  ASSERT_EQ(lib->Store(0, 6, 30, 4095), kMemNoError);
  set(29, 2, 6, keyIn);
  set(30, 2, 6, 0);
  set(29, 10, 6, el(29)->GetIndParamDefault(10) == 0 ? 5 : -5);
  ASSERT_EQ(lib->Recall(0, 6, 30, 4095), kMemNoError);
  // The key-in and the link keep their live values, while the threshold in the same gate element
  // is recalled: the filter works on single parameters, not on whole elements.
  EXPECT_EQ(get(29, 2, 6), keyIn);
  EXPECT_EQ(get(30, 2, 6), 0);
  EXPECT_EQ(get(29, 10, 6), threshold);
  // The filter is in force only during the recall; left behind, it would hold back later
  // deliveries too.
  EXPECT_EQ(lib->GetDeliverFilter(), nullptr);
}

TEST_F(ChannelLibrary, SendPairByte)
{
  set(51, 0, 0, 1);
  set(51, 0, 4, 1);
  ASSERT_EQ(lib->Store(0, 0, 40, 4095), kMemNoError);
  // Index 0 gives bit 0 and index 4 gives bit 2, one bit for two neighbours: 1 + 4 = 5.
  EXPECT_EQ(lib->GetSendPair(40), 5);
}

TEST_F(ChannelLibrary, OldInputRecordIsConverted)
{
  const quint32 size = 198;
  std::vector<quint8> v0(size, 0);
  mem_Copy("Old strip       ", v0.data(), 16);
  RecordWriteU16(v0.data() + 16, 0);
  v0[19] = 0;
  // The checksum goes in last, over the finished record, into its final two bytes.
  RecordWriteU16(v0.data() + size - 2, mem_CalcCheckSum(v0.data(), size));
  ASSERT_EQ(lib->SetData(50, v0.data(), size, 4095, 0), kMemNoError);
  // Starts at a value that is neither the old version nor the new one, so a call that wrote
  // nothing would show.
  quint16 version = 9;
  ASSERT_EQ(lib->GetVersion(50, &version), kMemNoError);
  EXPECT_EQ(version, 1);
  EXPECT_TRUE(lib->HasValidData(50));
  std::vector<quint8> wrong = v0;
  wrong[19] = 7;
  // Summed again after byte 19 was changed, so the refusal is for the unknown module 7 and not for
  // a stale checksum.
  RecordWriteU16(wrong.data() + size - 2, mem_CalcCheckSum(wrong.data(), size));
  EXPECT_EQ(lib->SetData(51, wrong.data(), size, 4095, 0), kMemOutOfRange);
  EXPECT_EQ(lib->SetData(51, wrong.data(), 10, 4095, 0), kMemWrongDataSize);
}
