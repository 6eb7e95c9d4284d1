// The EQ, compressor, gate and patch libraries: layouts and presets, recall across modules, the
// parameters kept out of a record, and the patch links the patch libraries set in the current
// scene.

#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/library/CCompLibrary.h"
#include "memAPI2/library/CEQLibrary.h"
#include "memAPI2/library/CGateLibrary.h"
#include "memAPI2/library/CPatchLibrary.h"
#include "memAPI2/library/SectionLibraryTables.h"
#include "memAPI2/scene/CSceneMemory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the section libraries against a model that is reset for each test, so stored entries and
// links do not carry over. Libraries are picked by their slot: 0 holds the scenes, 2 the gates, 3
// the compressors, 4 the EQs, 7 and 8 the input and output patches. The tests change live
// parameters through set(), store or recall an entry, and read the elements or the scene's patch
// link back.
class SectionLibraries : public ::testing::Test {
protected:
  CMixerMemory root;

  void SetUp() override
  {
    root.Initialize();
    root.PowerOnReset();
  }
  CLibraryBase* lib(int kind) { return root.GetLibrary()[kind]; }
  CSceneMemory* scenes() { return dynamic_cast<CSceneMemory*>(lib(0)); }
  CElement* el(quint32 e) { return root.GetElement(e); }
  qint32 get(quint32 e, quint32 p, quint32 c) { return el(e)->GetIndParam(c, p); }
  void set(quint32 e, quint32 p, quint32 c, qint32 v) { ASSERT_EQ(el(e)->SetIndParam(c, p, v, 4095), kMemNoError); }
  // A value of the parameter's range other than the given one.
  qint32 other(quint32 e, quint32 p, qint32 v)
  {
    const qint32 lo = el(e)->GetIndParamMin(p), hi = el(e)->GetIndParamMax(p);
    // Steps up by one and wraps at the top: in a range of 0 to 1, 1 gives 0. The range needs at
    // least two values, or the result equals v.
    return v == hi ? lo : v + 1;
  }
  quint8 inLink()
  {
    quint8 l = 0;
    scenes()->GetCurrentInPatch(&l);
    return l;
  }
};

}  // namespace

TEST_F(SectionLibraries, LayoutsAndPresets)
{
  struct Kind {
    int kind;
    quint32 size, entries, presets;
    const LibraryPresetDesc* desc;
  };
  const Kind kinds[] = {{4, 42, 201, 40, EQPresets},
                        {3, 30, 129, 36, CompPresets},
                        {2, 28, 129, 4, GatePresets},
                        {7, 990, 34, 1, PatchPresets},
                        {8, 542, 34, 1, PatchPresets}};
  for (const Kind& k : kinds) {
    CLibraryBase* l = lib(k.kind);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->IsReady()) << k.kind;
    EXPECT_EQ(l->GetDataSize(), k.size) << k.kind;
    EXPECT_EQ(l->GetNumLibrary(), k.entries);
    EXPECT_EQ(l->GetNumPreset(), k.presets);
    for (quint32 p = 0; p < k.presets; ++p) {
      // Presets lie back to back, while library numbers start at 1 because entry 0 is the undo
      // entry. For the EQ library p = 2 is the record at byte 84 and library number 3.
      const quint8* r = l->GetPresetTable() + p * k.size;
      EXPECT_TRUE(l->HasValidData(quint16(p + 1))) << k.kind << " " << p;
      std::string title(k.desc[p].title);
      title.resize(16, ' ');
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(r), 16), title);
      // A zero typeOffset marks a preset without a type to check. With typeBit set, just bit 0 of
      // byte 19 is compared, so its other bits may differ.
      if (k.desc[p].typeOffset) {
        EXPECT_EQ(k.desc[p].typeBit ? (r[19] & 1) : r[19], k.desc[p].typeValue);
      }
    }
  }
  // Structural facts of the module tables.
  for (const ElementTable* t : {&EQLibBusElements_000, &EQLibAUXElements_000, &EQLibStereoElements_000})
    EXPECT_EQ(lib(4)->CalcDataSize(t), 42u);
  // The three module tables must add up to the record size in the list above, as one record format
  // serves them all.
  for (const ElementTable* t : {&CompLibBusElements_000, &CompLibAUXElements_000, &CompLibStereoElements_000})
    EXPECT_EQ(lib(3)->CalcDataSize(t), 30u);
  EXPECT_EQ(CompPresets[1].typeValue, 1);
  EXPECT_EQ(GatePresets[1].typeValue, 1);
}

TEST_F(SectionLibraries, EQFromBusIntoInput)
{
  CLibraryBase* eq = lib(4);
  const qint32 lowG = other(45, 3, get(45, 3, 2));
  set(45, 3, 2, lowG);  // bus 2 low gain
  // Input 7's switch is moved off its reset value before the recall, and must still hold that
  // value afterwards.
  const qint32 on = other(31, 15, get(31, 15, 7));
  set(31, 15, 7, on);  // input 7 EQ on
  ASSERT_EQ(eq->Store(1, 2, 50, 4095), kMemNoError);
  ASSERT_EQ(eq->Recall(0, 7, 50, 4095), kMemNoError);
  EXPECT_EQ(get(31, 3, 7), lowG);
  EXPECT_EQ(get(31, 15, 7), on);  // kEQOn is not part of the record
  qint32 v = 0;
  // Reads the gain out of entry 50 itself, so the stored value is checked apart from what the
  // recall wrote to the input.
  ASSERT_EQ(eq->ExtractIndParam(50, 81, 3, &v), kMemNoError);
  EXPECT_EQ(v, lowG);
  // The matrix has no layout.
  EXPECT_EQ(eq->Store(3, 0, 51, 4095), kMemOutOfRange);
}

TEST_F(SectionLibraries, GatePresetKeepsKeySettings)
{
  CLibraryBase* gate = lib(2);
  const qint32 key = other(29, 2, get(29, 2, 4));
  set(29, 2, 4, key);
  const qint32 type = get(29, 5, 4);
  ASSERT_EQ(gate->Recall(0, 4, 2, 4095), kMemNoError);
  EXPECT_EQ(get(29, 5, 4), 1);  // Ducking
  EXPECT_EQ(get(29, 2, 4), key);
  ASSERT_EQ(gate->Recall(0, 4, 1, 4095), kMemNoError);
  // Preset 2 has just set the type to 1. Preset 1 must bring back the type read after the reset,
  // or 0 if that was already 1, so the check expects a change in either case.
  EXPECT_EQ(get(29, 5, 4), type == 1 ? 0 : type);
}

TEST_F(SectionLibraries, PatchLinksFollowStoreAndRecall)
{
  CLibraryBase* in = lib(7);
  ASSERT_EQ(in->Store(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(inLink(), 3);
  // Moves the link on to 5. Without this second store the link would still be 3 from the first
  // one, and the next check could not tell whether the recall sets it.
  ASSERT_EQ(in->Store(0, 0, 5, 4095), kMemNoError);
  ASSERT_EQ(in->Recall(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(inLink(), 3);
  ASSERT_EQ(in->Recall(0, 0, 5, 4095), kMemNoError);
  EXPECT_EQ(inLink(), 5);
  // The undo entry brings back the number that was last before.
  ASSERT_EQ(in->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(inLink(), 3);
  // A refused store still sets the link.
  EXPECT_EQ(in->Store(0, 0, 1, 4095), kMemReadOnly);
  EXPECT_EQ(inLink(), 1);
  // The output patch has a link of its own: storing entry 9 here must leave the input link at the
  // 1 set by the refused store.
  CLibraryBase* out = lib(8);
  ASSERT_EQ(out->Store(0, 0, 9, 4095), kMemNoError);
  quint8 l = 0;
  scenes()->GetCurrentOutPatch(&l);
  EXPECT_EQ(l, 9);
  EXPECT_EQ(inLink(), 1);
}
