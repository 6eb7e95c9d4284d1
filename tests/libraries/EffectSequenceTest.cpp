// The effect library as sequences of operations: the state elements, titles, colours and stored
// bytes after each store, recall, undo, redo, compare, clear, protect, title and colour change.

#include "LibraryFixture.h"

#include "memAPI2/MemUtil.h"

using EffectSequence = EffectLibraryModel;

TEST_F(EffectSequence, StoreIntoAnEmptyEntryThenUndoAndRedo)
{
  setUnitTitle("MY HALL");
  setEffectWord(0, 1234);
  ASSERT_EQ(lib->Store(0, 0, 123, 4095), kMemNoError);
  // The entry holds the unit's program under the unit's title.
  std::vector<quint8> stored = record(123);
  EXPECT_TRUE(lib->HasValidData(123));
  EXPECT_EQ(title(123), padded("MY HALL"));
  EXPECT_EQ(word(stored, 0), 1234);
  EXPECT_EQ(stored[85], 52);
  EXPECT_EQ(lib->GetTovraLcdBack(123), 3);  // the colour of program 1, the entry last used
  EXPECT_EQ(state(0), 123);
  EXPECT_EQ(state(1), 123);
  EXPECT_EQ(state(3), 0);
  EXPECT_EQ(state(5), 1);  // the number current before the store
  EXPECT_EQ(opLock(3), 123);
  EXPECT_EQ(opLock(2), 0);
  EXPECT_EQ(opLock(1), 0);
  EXPECT_EQ(machineDaw(), 123);
  EXPECT_EQ(lcd(4), 123);
  // The undo entry is the former empty entry: title and colour 4, no data.
  EXPECT_FALSE(lib->HasValidData(0));
  EXPECT_EQ(undoTitle(), padded("MY HALL"));
  EXPECT_EQ(lib->GetUndoIndexTovraLcdBack(), 4);

  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_FALSE(lib->HasValidData(123));
  EXPECT_EQ(record(123), std::vector<quint8>(88, 0));
  EXPECT_EQ(state(3), 1);
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(machineDaw(), 1);
  EXPECT_EQ(lcd(3), 1);
  EXPECT_EQ(unitTitle(), padded("ZOLAN LARGE HALL"));  // the title of the entry current before
  EXPECT_EQ(undoTitle(), padded("MY HALL"));
  EXPECT_EQ(lib->GetUndoIndexTovraLcdBack(), 3);
  EXPECT_FALSE(lib->HasValidData(0));

  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);  // redo
  EXPECT_TRUE(lib->HasValidData(123));
  EXPECT_EQ(title(123), padded("MY HALL"));
  EXPECT_EQ(lib->GetTovraLcdBack(123), 3);
  EXPECT_EQ(word(record(123), 0), 1234);
  EXPECT_EQ(state(3), 0);
  EXPECT_EQ(machineDaw(), 123);
  EXPECT_EQ(unitTitle(), padded("MY HALL"));
}

TEST_F(EffectSequence, StoreOverAnEntryThenUndoRestoresItsBytes)
{
  setUnitTitle("FIRST");
  ASSERT_EQ(lib->Store(0, 0, 130, 4095), kMemNoError);
  ASSERT_EQ(lib->SetTovraLcdBack(130, 1, 4095), kMemNoError);
  const std::vector<quint8> first = record(130);
  setUnitTitle("SECOND");
  setEffectWord(3, 77);
  ASSERT_EQ(lib->Store(0, 0, 130, 4095), kMemNoError);
  EXPECT_EQ(title(130), padded("SECOND"));
  EXPECT_EQ(lib->GetTovraLcdBack(130), 1);  // entry 130 was the one last used
  EXPECT_EQ(record(0), first);  // the undo entry holds the replaced record
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  const std::vector<quint8> undone = record(130);
  EXPECT_EQ(std::vector<quint8>(undone.begin() + 16, undone.end() - 2),
            std::vector<quint8>(first.begin() + 16, first.end() - 2));
  EXPECT_EQ(title(130), padded("FIRST"));
  EXPECT_EQ(undone, first);
  EXPECT_EQ(undoTitle(), padded("SECOND"));
}

TEST_F(EffectSequence, RecallThenUndoAndRedo)
{
  ASSERT_EQ(lib->Recall(0, 0, 46, 4095), kMemNoError);
  EXPECT_EQ(get(87, 49), 7);
  EXPECT_EQ(effectWord(1), 3750);
  EXPECT_EQ(effectWord(8), 70);
  EXPECT_EQ(unitTitle(), padded("MONO DELAY"));
  EXPECT_EQ(state(0), 46);
  EXPECT_EQ(state(1), 46);
  EXPECT_EQ(state(4), 1);  // undo kind: recall
  EXPECT_EQ(state(5), 1);  // the number last before it
  EXPECT_EQ(eqBand(), 1);
  EXPECT_EQ(opLock(2), 46);
  EXPECT_EQ(opLock(3), 0);
  EXPECT_EQ(machineDaw(), 46);
  EXPECT_EQ(lcd(3), 46);
  EXPECT_TRUE(lib->HasValidData(0));  // the parameters from before the recall

  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(get(87, 49), 52);
  EXPECT_EQ(unitTitle(), padded("ZOLAN LARGE HALL"));
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(state(3), 1);
  EXPECT_EQ(machineDaw(), 1);
  EXPECT_EQ(lcd(3), 1);

  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);  // redo
  EXPECT_EQ(get(87, 49), 7);
  EXPECT_EQ(unitTitle(), padded("MONO DELAY"));
  EXPECT_EQ(state(3), 0);
  EXPECT_EQ(state(0), 46);
}

TEST_F(EffectSequence, RefusedRecallsChangeNothing)
{
  EXPECT_EQ(lib->Recall(0, 0, 0, 4095), kEffNotAvailable);
  EXPECT_EQ(lib->Recall(0, 0, 150, 4095), kMemInvalidCheckSum);
  EXPECT_EQ(lib->Recall(0, 0, 222, 4095), kMemOutOfRange);
  const qint32 recalledBefore = opLock(2);
  const qint32 eqBandBefore = eqBand();
  // Types 18 and 41 run only in units 0 and 1.
  const qint32 typeBefore = get(87, 49, 2);
  EXPECT_EQ(lib->Recall(0, 2, 58, 4095), kEffNotAvailable);
  EXPECT_EQ(lib->Recall(0, 2, 97, 4095), kEffNotAvailable);
  EXPECT_EQ(get(87, 49, 2), typeBefore);
  EXPECT_EQ(lib->Recall(0, 4, 8, 4095), kEffNotAvailable);  // no such unit
  EXPECT_EQ(state(0), 1);
  EXPECT_EQ(opLock(2), recalledBefore);
  EXPECT_EQ(eqBand(), eqBandBefore);
}

TEST_F(EffectSequence, ARefusedRecallKeepsTheUndoOfTheLastRecall)
{
  ASSERT_EQ(lib->Recall(0, 0, 46, 4095), kMemNoError);
  EXPECT_EQ(lib->Recall(0, 0, 150, 4095), kMemInvalidCheckSum);
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(state(0), 1);  // back to the program current before the recall of 46
  EXPECT_EQ(get(87, 49), 52);
}

TEST_F(EffectSequence, RecallIntoAnotherUnitWritesThatUnit)
{
  ASSERT_EQ(lib->Recall(0, 1, 8, 4095), kMemNoError);
  EXPECT_EQ(get(87, 49, 1), 0);
  EXPECT_EQ(effectWord(0, 1), 300);
  EXPECT_EQ(unitTitle(1), padded("AMBIENCE"));
  EXPECT_EQ(get(87, 49, 0), 52);  // unit 0 keeps its program
  EXPECT_EQ(state(0, 1), 8);
  EXPECT_EQ(state(1, 1), 8);
}

TEST_F(EffectSequence, CompareOnAndOff)
{
  ASSERT_EQ(lib->Recall(0, 0, 46, 4095), kMemNoError);
  EXPECT_EQ(lib->Compare(0, 0, 46, 4095), kEffNotAvailable);  // nothing edited
  setEffectWord(1, 1000);
  setEditFlag(1);
  ASSERT_EQ(lib->Compare(0, 0, 46, 4095), kMemNoError);
  EXPECT_EQ(compareFlag(), 1);
  EXPECT_EQ(opLock(0), 46);
  EXPECT_EQ(effectWord(1), 3750);  // the stored program is shown
  EXPECT_EQ(word(record(0), 1), 1000);  // the edit is kept in the undo entry
  ASSERT_EQ(lib->Compare(0, 0, 46, 4095), kMemNoError);
  EXPECT_EQ(compareFlag(), 0);
  EXPECT_EQ(effectWord(1), 1000);  // the edit is back
}

TEST_F(EffectSequence, StoreDuringCompareStoresTheEdit)
{
  ASSERT_EQ(lib->Recall(0, 0, 46, 4095), kMemNoError);
  setEffectWord(1, 2000);
  setEditFlag(1);
  ASSERT_EQ(lib->Compare(0, 0, 46, 4095), kMemNoError);
  ASSERT_EQ(lib->Store(0, 0, 140, 4095), kMemNoError);
  EXPECT_EQ(compareFlag(), 0);
  EXPECT_EQ(word(record(140), 1), 2000);
  EXPECT_EQ(state(2), 0);  // the edit flag goes with the store
  EXPECT_EQ(lib->GetTovraLcdBack(140), 4);  // the colour of program 46
}

TEST_F(EffectSequence, ClearThenUndoAndRedo)
{
  setUnitTitle("TO CLEAR");
  ASSERT_EQ(lib->Store(0, 0, 150, 4095), kMemNoError);
  const std::vector<quint8> kept = record(150);
  ASSERT_EQ(lib->Clear(150, 4095), kMemNoError);
  EXPECT_FALSE(lib->HasValidData(150));
  EXPECT_EQ(record(150), std::vector<quint8>(88, 0));
  EXPECT_EQ(opLock(1), 150);
  EXPECT_EQ(opLock(3), 0);
  EXPECT_EQ(state(4), 3);
  EXPECT_EQ(state(5), 150);
  EXPECT_EQ(state(2), 0);
  EXPECT_EQ(lib->Clear(150, 4095), kMemInvalidCheckSum);
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(record(150), kept);
  EXPECT_EQ(state(3), 1);
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);  // redo
  EXPECT_FALSE(lib->HasValidData(150));
  EXPECT_EQ(state(3), 0);
}

TEST_F(EffectSequence, UndoRefusals)
{
  for (quint32 p = 1; p <= 3; ++p)
    el(EffLibElem::kOperationLock)->SetIndParam(0, p, 0, 4095);
  EXPECT_EQ(lib->Undo(0, 0, 0, 4095), kEffNotAvailable);  // nothing recorded
  ASSERT_EQ(lib->Recall(0, 0, 8, 4095), kMemNoError);
  setEditFlag(1);
  EXPECT_EQ(lib->Undo(0, 0, 0, 4095), kEffNotAvailable);
}

TEST_F(EffectSequence, ProtectRefusesStoreClearAndTitle)
{
  setUnitTitle("KEEP");
  ASSERT_EQ(lib->Store(0, 0, 160, 4095), kMemNoError);
  ASSERT_EQ(lib->SetProtect(160, 1, 4095), kMemNoError);
  EXPECT_EQ(lib->GetProtect(160), 1);
  EXPECT_EQ(record(160)[18] & 1, 1);
  EXPECT_TRUE(lib->HasValidData(160));
  const std::vector<quint8> kept = record(160);
  setUnitTitle("OTHER");
  EXPECT_EQ(lib->Store(0, 0, 160, 4095), kMemProtected);
  EXPECT_EQ(lib->Clear(160, 4095), kMemProtected);
  EXPECT_EQ(lib->SetTitle(160, T("RENAMED"), 4095), kMemProtected);
  EXPECT_EQ(lib->SetData(160, EffDefault.data(), 88, 4095, 0), kMemProtected);
  EXPECT_EQ(record(160), kept);
  EXPECT_EQ(lib->SetProtect(160, 0, 4095), kMemNoError);
  EXPECT_EQ(lib->GetProtect(160), 0);
  EXPECT_EQ(lib->Store(0, 0, 160, 4095), kMemNoError);
  EXPECT_EQ(title(160), padded("OTHER"));
  EXPECT_EQ(lib->SetProtect(170, 1, 4095), kMemNotAvailable);  // empty entry
  EXPECT_EQ(lib->GetProtect(222), 1);
}

TEST_F(EffectSequence, TitleAndColour)
{
  setUnitTitle("ORIGINAL");
  ASSERT_EQ(lib->Store(0, 0, 180, 4095), kMemNoError);
  ASSERT_EQ(lib->SetTitle(180, T("RENAMED PROGRAM!"), 4095), kMemNoError);
  EXPECT_EQ(title(180), "RENAMED PROGRAM!");
  EXPECT_TRUE(lib->HasValidData(180));
  EXPECT_EQ(unitTitle(), "RENAMED PROGRAM!");  // 180 is the current number
  ASSERT_EQ(lib->Recall(0, 0, 8, 4095), kMemNoError);
  ASSERT_EQ(lib->SetTitle(180, T("AGAIN"), 4095), kMemNoError);
  EXPECT_EQ(unitTitle(), padded("AMBIENCE"));  // no longer current: the unit keeps its title
  ASSERT_EQ(lib->SetTovraLcdBack(180, 2, 4095), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(180), 2);
  EXPECT_EQ(record(180)[19], 2);
  EXPECT_TRUE(lib->HasValidData(180));
  EXPECT_EQ(lib->SetTovraLcdBack(181, 2, 4095), kMemNotAvailable);
  EXPECT_EQ(lib->GetTovraLcdBack(181), 4);
  EXPECT_EQ(lib->SetTitle(222, T("X"), 4095), kMemOutOfRange);
  EXPECT_EQ(lib->SetTitle(181, T("X"), 4095), kMemNotAvailable);
  // A stored entry takes the colour of the entry last stored or recalled.
  ASSERT_EQ(lib->Recall(0, 0, 60, 4095), kMemNoError);
  ASSERT_EQ(lib->Store(0, 0, 190, 4095), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(190), 2);
  ASSERT_EQ(lib->Recall(0, 0, 110, 4095), kMemNoError);
  ASSERT_EQ(lib->Store(0, 0, 191, 4095), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(191), 0);
}

TEST_F(EffectSequence, LastNumberOfEachGroup)
{
  struct Case {
    quint16 number;
    int param;  // -1: nothing written
  };
  for (const Case& c :
       {Case{97, 3}, Case{98, 5}, Case{122, 5}, Case{123, 4}, Case{221, 4}, Case{0, -1}, Case{222, -1}}) {
    const qint32 before[3] = {lcd(3), lcd(4), lcd(5)};
    lib->SetLastLibIndex(c.number);
    for (int p = 3; p <= 5; ++p)
      EXPECT_EQ(lcd(quint32(p)), p == c.param ? c.number : before[p - 3]) << c.number << " param " << p;
  }
}

TEST_F(EffectSequence, NumberStrings)
{
  struct Case {
    quint16 number;
    const char* text;
  };
  for (const Case& c : {Case{0, "  U."}, Case{1, "  1."}, Case{5, "  5."}, Case{99, " 99."}, Case{100, "100."},
                        Case{123, "123."}, Case{221, "221."}}) {
    quint8 out[5] = {1, 1, 1, 1, 1};
    ASSERT_EQ(lib->GetNumberString(c.number, out), kMemNoError);
    EXPECT_STREQ(reinterpret_cast<char*>(out), c.text);
  }
  quint8 out[5] = {};
  EXPECT_EQ(lib->GetNumberString(222, out), kMemOutOfRange);
}

TEST_F(EffectSequence, RecordsFromOutside)
{
  // A record set into an entry.
  ASSERT_EQ(lib->SetData(200, EffDefault.data() + 7 * 88, 88, 4095, 0), kMemNoError);
  EXPECT_EQ(title(200), padded("AMBIENCE"));
  std::vector<quint8> bad(EffDefault.begin(), EffDefault.begin() + 88);
  bad[30] ^= 1;
  EXPECT_EQ(lib->SetData(201, bad.data(), 88, 4095, 0), kMemInvalidCheckSum);
  std::vector<quint8> shortRecord(EffDefault.begin(), EffDefault.begin() + 86);
  const quint16 sum = mem_CalcCheckSum(shortRecord.data(), 86);
  shortRecord[84] = quint8(sum >> 8);
  shortRecord[85] = quint8(sum);
  EXPECT_EQ(lib->SetData(201, shortRecord.data(), 86, 4095, 0), kMemWrongDataSize);
  EXPECT_FALSE(lib->HasValidData(201));
  // A record set as the unit's current program, as a recall.
  ASSERT_EQ(lib->SetCurrentData(0, 0, 4095, EffDefault.data() + 45 * 88, 88, 1), kMemNoError);
  EXPECT_EQ(get(87, 49), 7);
  EXPECT_EQ(unitTitle(), padded("MONO DELAY"));
  std::vector<quint8> current(88);
  ASSERT_EQ(lib->GetCurrentData(0, 0, current.data(), 88), kMemNoError);
  const std::vector<quint8> program = record(46);
  for (quint32 i = 0; i < 86; ++i) {
    if (i == 19)
      continue;  // the display colour is the entry's, not the unit's
    EXPECT_EQ(current[i], program[i]) << i;
  }
  EXPECT_EQ(lib->GetCurrentData(0, 0, current.data(), 87), kMemBufferTooSmall);
  // GetData copies an empty entry's zero bytes.
  EXPECT_EQ(record(210), std::vector<quint8>(88, 0));
  quint8* address = nullptr;
  quint32 size = 0;
  ASSERT_EQ(lib->GetDataInfo(200, &address, &size), kMemNoError);
  EXPECT_EQ(size, 88u);
  EXPECT_EQ(lib->GetDataInfo(222, &address, &size), kMemOutOfRange);
  EXPECT_EQ(size, 0u);
}

TEST_F(EffectSequence, EntryNumbersAreBoundedEverywhere)
{
  quint8* address = nullptr;
  qint32 value = 0;
  quint8 text[17];
  EXPECT_EQ(lib->GetIndLibAddress(222, &address), kMemOutOfRange);
  EXPECT_EQ(lib->GetIndLibAddress(0xFFFF, &address), kMemOutOfRange);
  EXPECT_FALSE(lib->CheckCheckSum(222, 88));
  EXPECT_EQ(lib->CalcCheckSum(400, 88), 0);
  EXPECT_EQ(lib->SetCheckSum(222, 88), kMemOutOfRange);
  EXPECT_EQ(lib->GetTitle(222, text), kMemOutOfRange);
  EXPECT_EQ(lib->ExtractIndParam(222, 87, 49, &value), kMemOutOfRange);
  EXPECT_EQ(lib->Store(0, 0, 222, 4095), kMemOutOfRange);
  EXPECT_EQ(lib->Clear(222, 4095), kMemOutOfRange);
  EXPECT_EQ(lib->CLibraryBase::Undo(0, 0, 222, 4095), kMemOutOfRange);
  EXPECT_EQ(lib->CopyLibrary(222, 130), kMemOutOfRange);
  quint16 version = 0;
  quint8 attribute = 0;
  EXPECT_EQ(lib->GetVersion(222, &version), kMemOutOfRange);
  EXPECT_EQ(lib->GetLibAttribute(222, &attribute), kMemOutOfRange);
}

// The edit buffer's own colour goes with its program: a recall brings the entry's, the undo of the
// recall the one before and the redo the entry's again; another program written into the recalled
// entry (as a swap or move in the Library list does) leaves it, while a colour given to that entry
// goes to it as a title does; a store gives it to the stored entry, and the unit's current data
// carries it both ways.
TEST_F(EffectSequence, TheEditBuffersColourGoesWithItsProgram)
{
  constexpr quint16 kEntry = 130;
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 3) << "program 1 after power-on";
  ASSERT_EQ(lib->Recall(0, 0, 80, 4095), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 1);
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 3) << "the undo of the recall";
  ASSERT_EQ(lib->Undo(0, 0, 0, 4095), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 1) << "the redo";

  ASSERT_EQ(lib->Store(0, 0, kEntry, 4095), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(kEntry), 1);
  ASSERT_EQ(lib->Recall(0, 0, kEntry, 4095), kMemNoError);
  std::vector<quint8> green(88);
  ASSERT_EQ(lib->GetData(98, green.data(), quint32(green.size())), kMemNoError);
  ASSERT_EQ(lib->GetTovraLcdBack(98), 0);
  ASSERT_EQ(lib->SetData(kEntry, green.data(), quint32(green.size()), 4095, 1), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(kEntry), 0);
  EXPECT_EQ(state(0), kEntry) << "the recalled number stays on the entry";
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 1) << "the edit buffer keeps its program's colour";

  ASSERT_EQ(lib->SetTovraLcdBack(kEntry, 2, 4095), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 2) << "a colour given to the recalled entry";
  ASSERT_EQ(lib->Store(0, 0, kEntry + 1, 4095), kMemNoError);
  EXPECT_EQ(lib->GetTovraLcdBack(kEntry + 1), 2);
  ASSERT_EQ(lib->SetTovraLcdBack(kEntry, 0, 4095), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 2) << "the store made the other entry the current one";

  std::vector<quint8> current(88);
  ASSERT_EQ(lib->GetCurrentData(0, 0, current.data(), quint32(current.size())), kMemNoError);
  EXPECT_EQ(current[19], 2);
  ASSERT_EQ(lib->SetTovraLcdBackToBuffer(current.data(), quint32(current.size()), 4), kMemNoError);
  ASSERT_EQ(lib->SetCurrentData(0, 0, 4095, current.data(), quint32(current.size()), 0), kMemNoError);
  EXPECT_EQ(lib->GetCurrentTovraLcdBack(0), 4);
}
