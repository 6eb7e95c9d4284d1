// The library base on a small library of its own over the device model: numbering from 0, the
// undo of a recall, compare, callbacks and their order, a failing collection, factory defaults;
// and the plain libraries of the empty slots.

#include "LibraryFixture.h"

#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"

#include <vector>

namespace {

// clang-format off
const ElementTableEntry kTestRows[] = {
    {306, 1, 0, 15, 0, 0xC000}, // title
    {1, 1, 0, 0, 0, 0x8000},    // version
    {2, 1, 0, 0, 0, 0x9000},    // attribute
    {87, 1, 16, 20, 0, 0xE000}, // five effect words of the channel's unit
    {104, 1, 0, 0, 0, 0x0000},  // checksum
};
// clang-format on
const ElementTable kTestTable = {5, kTestRows};
// A single layout version: the record is laid out by kTestTable alone.
const VerCtrlTable kTestVersions[1] = {{&kTestTable, nullptr}};
// 16 title bytes, the version at 16, the attribute at 18, five effect words from byte 20 and the
// checksum in bytes 30 and 31. It has to agree with kTestRows, because the tests index these bytes
// directly.
constexpr quint32 kTestBytes = 32;

// One callback call. The mask tells which slot was called, which the library's own arguments do
// not.
struct Logged {
  quint32 mask;
  quint32 code;
  quint16 number;
  quint16 module;
  quint16 channel;
  quint32 flags;
};
// Global because the callbacks are plain functions with no fixture to write to. SetUp empties it,
// so entries do not carry over between tests.
std::vector<Logged> gLog;

// The mask is a template argument, so each slot gets its own function and can be told apart in the
// log.
template <quint32 Mask>
void logCallback(quint32 code, CallbackParams p)
{
  gLog.push_back({Mask, code, p.number, p.module, p.channel, p.flags});
}

// The order in which one dispatch calls its slots when all of them are registered and the flags
// are 4095.
const quint32 kOrder[11] = {4, 0x20, 0x40, 0x80, 0x200, 0x400, 1, 0x2000000, 0x10, 8, 2};

class TestLibrary : public CLibraryBase {
public:
  explicit TestLibrary(CMixerMemory* root) : CLibraryBase(root)
  {
    // 130 entries counting the undo entry 0, so 129 is the last valid number. Entries 1 and 2 are
    // presets. Element 87 holds the effect words, 268 the state and 306 the title.
    static const LibraryKindInfo info = {6, 130, 2, 0, 87, 268, 306, 0, 0, kTestBytes};
    for (int n = 0; n < 2; ++n) {
      quint8* r = presets + n * kTestBytes;
      const char* t = n == 0 ? "PRESET ONE      " : "PRESET TWO      ";
      // The source comes first and the destination second, the reverse of memcpy.
      mem_Copy(t, r, 16);
      // Preset 1 carries 100 and preset 2 carries 101 as first effect word, so a test can tell
      // from the unit which one was recalled.
      RecordWriteU16(r + 20, quint16(100 + n));
      // Has to follow the title and the word, since it is calculated from them; without it the
      // presets would not count as valid data.
      RecordWriteU16(r + 30, mem_CalcCheckSum(r, kTestBytes));
    }
    ApplyKind(info, presets, kTestVersions);
  }
  void Initialize() override { InitializeLibrary(); }
  // With failCollect set it returns the error before touching the buffer, which lets a test make
  // Store fail at its first step.
  qint16 CollectParamsCore(quint16 r, quint8* buffer) override
  {
    return failCollect ? qint16(kMemOutOfRange) : CCollectionBase::CollectParamsCore(r, buffer);
  }
  bool failCollect = false;
  quint8 presets[2 * kTestBytes] = {};
};

// The effect library lib and the small library t work on the same root, so effectWord and
// setEffectWord reach the unit that t recalls into and stores from.
class LibraryBase : public EffectLibraryModel {
protected:
  TestLibrary* t = nullptr;
  // The base SetUp goes first because t is built on its root.
  void SetUp() override
  {
    EffectLibraryModel::SetUp();
    t = new TestLibrary(&root);
    t->Initialize();
    t->InitUndo();
    gLog.clear();
  }
  void TearDown() override { delete t; }
  // A failed ASSERT leaves this helper but not the test that called it.
  void registerAll(CLibraryBase* l)
  {
    ASSERT_EQ(l->SetLibraryCallbackProc(4, logCallback<4>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x20, logCallback<0x20>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x40, logCallback<0x40>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x80, logCallback<0x80>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x200, logCallback<0x200>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x400, logCallback<0x400>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(1, logCallback<1>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x2000000, logCallback<0x2000000>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(0x10, logCallback<0x10>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(8, logCallback<8>), 1);
    ASSERT_EQ(l->SetLibraryCallbackProc(2, logCallback<2>), 1);
  }
  std::vector<quint32> masks() const
  {
    std::vector<quint32> m;
    for (const Logged& l : gLog)
      m.push_back(l.mask);
    return m;
  }
  // Slot 2 is called whatever the flags are, so its entries give one code per dispatch, in order.
  std::vector<quint32> codesOfSlot2() const
  {
    std::vector<quint32> c;
    for (const Logged& l : gLog)
      if (l.mask == 2)
        c.push_back(l.code);
    return c;
  }
  // Parameter 0 is the current number, 1 the last one, 4 the undo kind (0 store, 1 recall, 2
  // recall of the undo entry, 3 clear) and 5 the number that goes with it.
  qint32 tState(quint32 p) { return get(268, p); }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
  std::vector<quint8> tRecord(quint16 n)
  {
    std::vector<quint8> r(kTestBytes);
    EXPECT_EQ(t->GetData(n, r.data(), kTestBytes), kMemNoError);
    return r;
  }
};

}  // namespace

TEST_F(LibraryBase, LayoutAndAddressing)
{
  EXPECT_EQ(t->GetDataSize(), kTestBytes);
  EXPECT_EQ(t->MemblockIndex(0), 0);
  // Presets take up no memory block: with two of them, entry 3 is in block 3 - 2 = 1, next to the
  // undo entry in block 0.
  EXPECT_EQ(t->MemblockIndex(3), 1);
  EXPECT_TRUE(t->IsPreset(1));
  EXPECT_TRUE(t->IsPreset(2));
  EXPECT_FALSE(t->IsPreset(0));
  EXPECT_FALSE(t->IsPreset(3));
  EXPECT_TRUE(t->HasValidData(1));
  EXPECT_FALSE(t->HasValidData(0));
  EXPECT_FALSE(t->HasValidData(3));
  quint8 text[17];
  ASSERT_EQ(t->GetUndoIndexTitle(text), kMemNoError);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "[   No Data!   ]");
  // An all-zero record does not check.
  EXPECT_EQ(t->CalcCheckSum(3, kTestBytes), 0xFFFF);
  // The stored 0 differs from the calculated 0xFFFF, so a cleared record cannot pass for data.
  EXPECT_EQ(t->GetCheckSum(3, kTestBytes), 0);
}

// The displayed number is the entry number less one, right-aligned in three places: entry 11 gives
// " 10.". Entry 0 shows U, and the buffer needs five bytes with the terminator.
TEST_F(LibraryBase, NumberStringsFromZero)
{
  struct Case {
    quint16 number;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "  U."}, Case{1, "  0."}, Case{2, "  1."}, Case{11, " 10."}, Case{101, "100."}, Case{129, "128."}}) {
    quint8 out[5] = {};
    ASSERT_EQ(t->GetNumberString(c.number, out), kMemNoError);
    EXPECT_STREQ(reinterpret_cast<char*>(out), c.text);
  }
  quint8 out[5] = {};
  EXPECT_EQ(t->GetNumberString(130, out), kMemOutOfRange);
}

TEST_F(LibraryBase, RecallOfTheUndoEntryUndoesAndRedoesARecall)
{
  EXPECT_EQ(t->Recall(0, 0, 0, 4095), kMemNotAvailable);  // empty undo entry
  EXPECT_EQ(t->Recall(0, 0, 5, 4095), kMemInvalidCheckSum);
  // Recall 1 moves 555 to the undo entry and brings 100. Recalling entry 0 then swaps the two,
  // giving 555, and a second time gives 100 again.
  setEffectWord(0, 555);
  ASSERT_EQ(t->Recall(0, 0, 1, 4095), kMemNoError);
  EXPECT_EQ(effectWord(0), 100);
  EXPECT_EQ(tState(0), 1);
  EXPECT_EQ(tState(1), 1);
  EXPECT_EQ(tState(4), 1);
  ASSERT_EQ(t->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(effectWord(0), 555);
  EXPECT_EQ(tState(4), 2);
  EXPECT_EQ(tState(5), 0);
  ASSERT_EQ(t->Recall(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(effectWord(0), 100);
}

TEST_F(LibraryBase, CompareTwiceLeavesTheEdit)
{
  ASSERT_EQ(t->Recall(0, 0, 2, 4095), kMemNoError);
  setEffectWord(0, 42);
  // No edit flag is set here and the base still compares, whereas the effect library refuses until
  // there is an edit.
  ASSERT_EQ(t->Compare(0, 0, 2, 4095), kMemNoError);
  EXPECT_EQ(effectWord(0), 101);
  EXPECT_EQ(compareFlag(), 1);
  ASSERT_EQ(t->Compare(0, 0, 2, 4095), kMemNoError);
  EXPECT_EQ(effectWord(0), 42);
  EXPECT_EQ(compareFlag(), 0);
  // The second compare copies the edit back and does not swap: after a swap this word would be
  // 101.
  EXPECT_EQ(RecordReadU16(tRecord(0).data() + 20), 42);  // the undo entry holds the edit
}

TEST_F(LibraryBase, StoreUndoAndClear)
{
  setEffectWord(0, 7);
  ASSERT_EQ(t->Store(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(tRecord(0), std::vector<quint8>(kTestBytes, 0));  // the empty entry went to undo
  EXPECT_EQ(tState(4), 0);
  // Here parameter 5 is the entry stored into; the effect library keeps the number that was
  // current before the store.
  EXPECT_EQ(tState(5), 3);
  // The base Undo takes the entry to exchange with the undo entry, so the caller must name the one
  // last changed.
  ASSERT_EQ(t->Undo(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(tRecord(3), std::vector<quint8>(kTestBytes, 0));
  ASSERT_EQ(t->Store(0, 0, 3, 4095), kMemNoError);
  const std::vector<quint8> stored = tRecord(3);
  ASSERT_EQ(t->Clear(3, 4095), kMemNoError);
  EXPECT_EQ(tState(4), 3);
  ASSERT_EQ(t->Undo(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(tRecord(3), stored);
  EXPECT_EQ(t->Undo(0, 0, 1, 4095), kMemReadOnly);
}

TEST_F(LibraryBase, AFailedCollectionStoresNothing)
{
  setEffectWord(0, 9);
  ASSERT_EQ(t->Store(0, 0, 4, 4095), kMemNoError);
  const std::vector<quint8> kept = tRecord(4);
  const std::vector<quint8> undo = tRecord(0);
  const qint32 now = tState(0), last = tState(1), kind = tState(4), number = tState(5);
  // Registered after the successful store, so an empty log shows that the failing one dispatched
  // nothing.
  registerAll(t);
  t->failCollect = true;
  setEffectWord(0, 10);
  // The parameters must be collected before the old record goes to undo, the state changes or a
  // callback runs; otherwise a failure would lose the previous undo.
  EXPECT_EQ(t->Store(0, 0, 4, 4095), kMemOutOfRange);
  EXPECT_EQ(tRecord(4), kept);
  EXPECT_EQ(tRecord(0), undo);
  EXPECT_TRUE(gLog.empty());
  EXPECT_EQ(tState(0), now);
  EXPECT_EQ(tState(1), last);
  EXPECT_EQ(tState(4), kind);
  EXPECT_EQ(tState(5), number);
  // Into an empty entry: it stays empty.
  EXPECT_EQ(t->Store(0, 0, 5, 4095), kMemOutOfRange);
  EXPECT_FALSE(t->HasValidData(5));
  EXPECT_TRUE(gLog.empty());
}

TEST_F(LibraryBase, CallbackOrderFollowsTheFlags)
{
  registerAll(t);
  ASSERT_EQ(t->Store(0, 0, 3, 4095), kMemNoError);  // into an empty entry: the store dispatch only
  // Slot 0x2000000 is called although 4095 does not contain its bit.
  EXPECT_EQ(masks(), std::vector<quint32>(std::begin(kOrder), std::end(kOrder)));
  for (const Logged& l : gLog) {
    EXPECT_EQ(l.code, LibCode::kStore);
    EXPECT_EQ(l.number, 3);
    EXPECT_EQ(l.flags, 4095u);
  }
  gLog.clear();
  CallbackParams p{};
  t->ExecLibraryCallbackProc(7, p, 0);
  // With no flags, the two slots that do not depend on them remain.
  EXPECT_EQ(masks(), (std::vector<quint32>{0x2000000, 2}));
  gLog.clear();
  t->ExecLibraryCallbackProc(7, p, 8 | 0x20);
  // The flags select slots but do not order them: 0x20 still comes before 8.
  EXPECT_EQ(masks(), (std::vector<quint32>{0x20, 0x2000000, 8, 2}));
  gLog.clear();
  // Over an entry with data: the undo dispatch (flags AND 8) first.
  ASSERT_EQ(t->Store(0, 0, 3, 0x20), kMemNoError);
  // For the undo dispatch the flags are 0x20 AND 8 = 0, which still reaches slot 2.
  EXPECT_EQ(codesOfSlot2(), (std::vector<quint32>{LibCode::kUndoSaved, LibCode::kStore}));
  gLog.clear();
  ASSERT_EQ(t->Recall(0, 0, 3, 4095), kMemNoError);
  // A recall reports itself first and the saved undo second, the opposite of a store.
  EXPECT_EQ(codesOfSlot2(), (std::vector<quint32>{LibCode::kRecall, LibCode::kUndoSaved}));
  gLog.clear();
  ASSERT_EQ(t->SetProtect(3, 1, 4095), kMemNoError);
  // The protection has to come off again, or the Clear below would be refused.
  ASSERT_EQ(t->SetProtect(3, 0, 4095), kMemNoError);
  ASSERT_EQ(t->Clear(3, 4095), kMemNoError);
  ASSERT_EQ(t->Undo(0, 0, 3, 4095), kMemNoError);
  EXPECT_EQ(codesOfSlot2(),
            (std::vector<quint32>{LibCode::kProtect, LibCode::kProtect, LibCode::kClear, LibCode::kClear}));
  gLog.clear();
  // The library callback switch silences every dispatch.
  t->SetCallbackEnable(0);
  ASSERT_EQ(t->Store(0, 0, 3, 4095), kMemNoError);
  EXPECT_TRUE(gLog.empty());
  t->SetCallbackEnable(1);
  // 3 combines two slots and 0x100 belongs to none, so both are refused with 0.
  EXPECT_EQ(t->SetLibraryCallbackProc(3, logCallback<3>), 0);
  EXPECT_EQ(t->SetLibraryCallbackProc(0x100, logCallback<0x100>), 0);
  EXPECT_EQ(t->SetLibraryCallbackProc(2, nullptr), 1);  // removed
  t->ExecLibraryCallbackProc(7, p, 0);
  EXPECT_EQ(masks(), (std::vector<quint32>{0x2000000}));
}

TEST_F(LibraryBase, TitlesFollowTheCurrentTitleWithoutBanks)
{
  ASSERT_EQ(t->Store(0, 0, 6, 4095), kMemNoError);
  ASSERT_EQ(t->Store(0, 0, 7, 4095), kMemNoError);
  // Entry 7 was stored last, yet naming 6 changes the current title. In the effect library,
  // renaming an entry that is not current leaves the unit's title alone.
  ASSERT_EQ(t->SetTitle(6, T("SIX"), 4095), kMemNoError);
  quint8 text[17];
  t->GetCurrentTitle(text);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "SIX             ");
  ASSERT_EQ(t->SetTitleWithNum(6, T("SEVEN")), kMemNoError);  // displayed 6 is entry 7
  ASSERT_EQ(t->GetTitle(7, text), kMemNoError);
  EXPECT_STREQ(reinterpret_cast<char*>(text), "SEVEN           ");
}

TEST_F(LibraryBase, DefaultsAndAttributeBits)
{
  // Filled with 0xAA so that the bytes checked below must have been written by the call.
  std::vector<quint8> r(kTestBytes, 0xAA);
  ASSERT_EQ(t->SetDefaultCore(3, r.data()), kMemNoError);
  EXPECT_EQ(r[0], 32);  // the title characters' default
  EXPECT_EQ(r[30], 0);
  EXPECT_EQ(r[31], 0);  // no valid checksum
  EXPECT_EQ(t->SetDefaultCore(130, r.data()), kMemOutOfRange);
  EXPECT_EQ(t->SetDefault(1), kMemNotAvailable);
  ASSERT_EQ(t->SetDefault(3), kMemNoError);
  EXPECT_FALSE(t->HasValidData(3));
  r.assign(kTestBytes, 0);
  r[18] = 0xF4;
  ASSERT_EQ(t->SetLibAttributeCore(quint8(0xFF), r.data(), kTestBytes), kMemNoError);
  // Bits 0 and 1 are set, but bit 3 stays 0 although 0xFF asks for it: 0xF4 becomes 0xF7.
  EXPECT_EQ(r[18], 0xF7);
  // The all-zero record did not check before, so setting the attribute also renews the checksum.
  EXPECT_TRUE(t->CheckCheckSumCore(r.data(), 0, kTestBytes));
  std::vector<quint8> initial(kTestBytes);
  ASSERT_EQ(t->GetInitialData(initial.data(), kTestBytes, 0), kMemNoError);
  EXPECT_EQ(t->GetInitialData(initial.data(), kTestBytes - 2, 0), kMemWrongDataSize);
}

TEST_F(LibraryBase, EmptySlotsHoldPlainLibraries)
{
  for (int kind : {5, 9, 10}) {
    CLibraryBase* plain = root.GetLibrary()[kind];
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetNumLibrary(), 0u);
    EXPECT_FALSE(plain->HasValidData(0));
    // Having no entries is tested before the number, hence not available and not out of range.
    EXPECT_EQ(plain->Store(0, 0, 0, 4095), kMemNotAvailable);
    EXPECT_EQ(plain->Recall(0, 0, 1, 4095), kMemNotAvailable);
    quint8 out[17];
    EXPECT_EQ(plain->GetNumberString(0, out), kMemNotAvailable);
    EXPECT_EQ(plain->GetTovraLcdBack(0), 4);
  }
}

TEST_F(LibraryBase, EffectRecallCallbackAfterARecordFromOutside)
{
  ASSERT_EQ(lib->SetLibraryCallbackProc(0x2000000, logCallback<0x2000000>), 1);
  // The last argument 0 loads the record without keeping the old parameters, so a single dispatch
  // follows. Its number is 0 because the record comes from no entry.
  ASSERT_EQ(lib->SetCurrentData(0, 1, 4063, EffDefault.data() + 7 * 88, 88, 0), kMemNoError);
  ASSERT_EQ(gLog.size(), 1u);
  EXPECT_EQ(gLog[0].code, LibCode::kRecall);
  EXPECT_EQ(gLog[0].channel, 1);
  EXPECT_EQ(gLog[0].number, 0);
  EXPECT_EQ(get(87, 49, 1), 0);
  gLog.clear();
  ASSERT_EQ(lib->SetCurrentData(0, 1, 4063, EffDefault.data() + 45 * 88, 88, 1), kMemNoError);
  // As a recall: the unit's re-initialisation, then the undo dispatch of the kept parameters.
  ASSERT_EQ(gLog.size(), 2u);
  EXPECT_EQ(gLog[0].code, LibCode::kRecall);
  EXPECT_EQ(gLog[1].code, LibCode::kUndoSaved);
  EXPECT_EQ(unitTitle(1), padded("MONO DELAY"));
  lib->SetLibraryCallbackProc(0x2000000, nullptr);
}

TEST_F(LibraryBase, TitleAndUndoRefuseTheSameEntriesInTheSameOrder)
{
  // The constructor has already applied the kind, so the entry count is known; what is missing is
  // Initialize.
  TestLibrary unready(&root);  // never initialised
  const struct {
    const char* name;
    // Lambdas without captures convert to this pointer type, so both methods run through the same
    // cases; Undo ignores the title.
    qint16 (*call)(CLibraryBase*, quint16, const quint8*);
  } calls[] = {
      {"SetTitle", [](CLibraryBase* l, quint16 n, const quint8* title) { return l->SetTitle(n, title, 4095); }},
      {"Undo", [](CLibraryBase* l, quint16 n, const quint8*) { return l->Undo(0, 0, n, 4095); }},
  };
  // The order is initialisation, then range, then preset. Entry 130 on the unready library shows
  // it: with the range tested first the result would be kMemOutOfRange.
  const struct {
    bool initialised;
    quint16 number;
    qint16 result;
    // clang-format off
    } cases[] = {
        {false, 3, kMemNotAvailable}, // before the checks of the number
        {false, 130, kMemNotAvailable},
        {true, 130, kMemOutOfRange},
        {true, 1000, kMemOutOfRange},
        {true, 1, kMemReadOnly},
        {true, 2, kMemReadOnly},
    };
  // clang-format on
  for (const auto& c : calls)
    for (const auto& k : cases)
      EXPECT_EQ(c.call(k.initialised ? static_cast<CLibraryBase*>(t) : &unready, k.number, T("TITLE")), k.result)
          << c.name << " " << k.initialised << " " << k.number;
}
