// The internal operator of the effect library: function requests after single changes, one bulk
// transfer per raw-data bracket while online, recall and its undo through the library's own undo.
#include "LibraryManagerFixtures.h"

#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"
#include "Widgets/CLibraryList/InternalUndoObject.h"
#include "Widgets/CLibraryList/InternalUndoProcObjects.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/UndoMacro.h"
#include "memAPI2/effects/FxTypeNumbers.h"

#include "WindowManager/WindowRegistry.h"
#include "forms/HelperWindows.h"
#include "support/EditorWorkspace.h"

namespace {

// Runs the internal operator against a recording server, wrapping its calls the way the list's
// commands do. Tests clear the server's records before the step they examine, then compare
// requests and bulk transfers separately, since a change uses the one and an undo inside a bracket
// the other.
struct InternalOperator : LibServerFixture {
  InternalOperator()
  {
    op.setFileData(disks.get());
    op.assignServer(server.get());
  }
  // The store command of the list view over one row.
  qint16 storeCommand(int number)
  {
    op.startUndoMacroForReplaceRawData(nullptr);
    // The result is kept until the bracket has been closed, so that a refused store closes it as
    // well.
    const qint16 r = op.storeLibrary(quint16(number));
    op.endUndoMacroForReplaceRawData(nullptr);
    return r;
  }
  qint16 clearCommand(const QList<int>& numbers)
  {
    op.startUndoMacroForReplaceRawData(nullptr);
    // A failing entry doesn't stop the loop; the remaining ones are still cleared, and the last
    // non-zero code is returned.
    qint16 r = 0;
    for (int n : numbers)
      if (const qint16 c = op.clearLibrary(quint16(n), false))
        r = c;
    op.endUndoMacroForReplaceRawData(nullptr);
    return r;
  }
  // The number of 'E' entries of each recorded synchronisation.
  QList<QList<int>> effectSyncs() const
  {
    // A transfer without 'E' entries adds an empty list instead of being skipped, so the outer
    // size always equals the number of transfers.
    QList<QList<int>> out;
    for (const auto& s : server->syncs)
      out << s.value(QChar('E')).keys();
    return out;
  }
  // A factory program whose effect is no add-on reverb.
  int plainPreset()
  {
    // Entries 1 to 122 are the factory programs. The first one whose effect type lies outside the
    // add-on range is returned; if none did, entry 1 would be the answer.
    for (int n = 1; n <= 122; ++n) {
      long type = 0;
      op.extractIndParam(&type, quint16(n), 87, 49, 0);
      if (type < FxType::kFirstZolan || type > FxType::kLastZolan)
        return n;
    }
    return 1;
  }

  TestRows rows{221};
  CLibOperatorIntGen op{&rows, kEffectKind};
};

}  // namespace

TEST_F(InternalOperator, StoreOverAnOccupiedEntryThenUndoTwiceSendsOneBulkJobPerUndoOnline)
{
  const QByteArray old = effectRecord(3, "Occupied");
  // The offline pass must come first, as nothing in the loop takes the server offline again. Both
  // passes expect the same data and requests and differ only in the bulk transfers.
  for (bool online : {false, true}) {
    setInternal(130, old);
    disks->flushUndos();
    if (online)
      server->setHardOnline();
    ASSERT_EQ(server->isOnlineState(), online);
    server->clearRecords();
    ASSERT_EQ(storeCommand(130), 0);
    const QByteArray stored = internal(130);
    // Were the stored image equal to the old one, the two undos below would prove nothing.
    ASSERT_NE(stored, old);
    EXPECT_EQ(server->requests, (QList<FunctionRequest>{{kEffectKind, 0, 0, 130, 0x1020}}));
    EXPECT_TRUE(server->syncs.isEmpty());

    disks->UndoCurrentDisk();
    EXPECT_EQ(internal(130), old);
    disks->UndoCurrentDisk();
    EXPECT_EQ(internal(130), stored);
    if (online) {
      // Each undo makes one transfer that contains entry 130 alone; offline the data changes just
      // the same but nothing is transferred.
      EXPECT_EQ(effectSyncs(), (QList<QList<int>>{{130}, {130}}));
      EXPECT_EQ(server->sends, (QList<bool>{true, true}));
    } else {
      EXPECT_TRUE(server->syncs.isEmpty());
    }
    // The restores inside the brackets sent no function requests.
    EXPECT_EQ(server->requests.size(), 1);
  }
}

TEST_F(InternalOperator, RecallIntoUnitTwoThenUndoTwiceTogglesThroughTheLibrarysUndo)
{
  const int preset = plainPreset();
  // Chosen before the recall, because `recallLibrary` takes no target and asks the operator for
  // the current one.
  server->setAlternetiveEffectUnitSelection(2);
  ASSERT_EQ(op.targetModule().target, 2);
  const QByteArray before = unitTitle(2);
  server->clearRecords();
  ASSERT_EQ(op.recallLibrary(quint16(preset), TServerValues::dirtyAllFlags()), 0);
  const QByteArray recalled = unitTitle(2);
  EXPECT_EQ(recalled, op.getTitle(quint16(preset)).toLatin1());
  // The third field is the unit recalled into, 2, and the fourth is the entry the data comes from.
  EXPECT_EQ(server->requests, (QList<FunctionRequest>{{kEffectKind, 0, 2, quint16(preset), 0x1000}}));
  undoObject* entry = disks->popUndo();
  ASSERT_NE(dynamic_cast<InternalRecallUndoObject*>(entry), nullptr);
  EXPECT_EQ(static_cast<InternalRecallUndoObject*>(entry)->target().target, 2);

  disks->UndoCurrentDisk();
  EXPECT_EQ(unitTitle(2), before);
  // The disk's entry keeps no unit data to write back here: it asks the server to undo, which is
  // counted once for each step.
  EXPECT_EQ(server->undoRequests, 1);
  // Unlike a macro, which is replaced by its inverse, this entry stays the same object, since the
  // server's undo toggles by itself.
  EXPECT_EQ(disks->popUndo(), entry);
  disks->UndoCurrentDisk();
  EXPECT_EQ(unitTitle(2), recalled);
  EXPECT_EQ(server->undoRequests, 2);
  EXPECT_EQ(disks->popUndo(), entry);
  EXPECT_EQ(disks->numUndos(), 1u);
  server->setAlternetiveEffectUnitSelection(-1);
}

TEST_F(InternalOperator, ARefusedRecallPushesNoUndoEntry)
{
  setInternal(140, effectRecord(1, "Before"));
  ASSERT_EQ(op.setTitle(140, QStringLiteral("Renamed         ")), 0);
  // The title change provides a known top entry, so an entry pushed by the refused recall would be
  // noticed.
  undoObject* top = disks->popUndo();
  server->clearRecords();
  EXPECT_NE(op.recallLibrary(141, TServerValues::dirtyAllFlags()), 0);  // empty entry
  EXPECT_EQ(disks->popUndo(), top);
  EXPECT_TRUE(server->requests.isEmpty());
}

TEST_F(InternalOperator, ClearThreeOfWhichOneIsEmpty)
{
  setInternal(150, effectRecord(1, "A"));
  setInternal(152, effectRecord(2, "B"));
  const QByteArray a = internal(150);
  const QByteArray b = internal(152);
  disks->flushUndos();
  server->setHardOnline();
  server->clearRecords();
  // The empty entry 151 counts as success; it gets no request and no undo entry.
  ASSERT_EQ(clearCommand({150, 151, 152}), 0);
  EXPECT_TRUE(internal(150).isNull());
  EXPECT_TRUE(internal(152).isNull());
  // The clear command is one undo step; each clear that took place is requested on its own.
  EXPECT_EQ(server->requests,
            (QList<FunctionRequest>{{kEffectKind, 0, 0, 150, 0x1060}, {kEffectKind, 0, 0, 152, 0x1060}}));
  EXPECT_TRUE(server->syncs.isEmpty());

  // The assertions return from the function they are in, which works here because the lambda
  // returns nothing; a failure ends this check but not the test.
  auto shape = [](UndoMacro* m, bool validImages) {
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->numChildren(), 4u);
    EXPECT_NE(dynamic_cast<InternalUndoPreProcObject*>(m->child(0)), nullptr);
    for (unsigned i = 1; i <= 2; ++i) {
      auto* image = dynamic_cast<InternalUndoObject*>(m->child(i));
      ASSERT_NE(image, nullptr);
      // An undo entry holds the state it will restore: the old records after the clear, and empty
      // images once the undo has turned the entries round.
      EXPECT_EQ(image->image()->isValid(), validImages);
    }
    EXPECT_NE(dynamic_cast<InternalUndoPostProcObject*>(m->child(3)), nullptr);
  };
  shape(dynamic_cast<UndoMacro*>(disks->popUndo()), true);
  disks->UndoCurrentDisk();
  EXPECT_EQ(internal(150), a);
  EXPECT_EQ(internal(152), b);
  EXPECT_TRUE(internal(151).isNull());
  shape(dynamic_cast<UndoMacro*>(disks->popUndo()), false);
  // The undo runs inside a bracket: one bulk transfer of the two restored entries, no requests.
  EXPECT_EQ(effectSyncs(), (QList<QList<int>>{{150, 152}}));
  EXPECT_EQ(server->requests.size(), 2);

  // Clearing an empty entry pushes nothing, sends nothing and records nothing in a job.
  server->clearRecords();
  const unsigned undos = disks->numUndos();
  // The bracket is opened by hand, so that the bulk job can be looked at before
  // `replaceRawDataPost` finishes it.
  op.replaceRawDataPre();
  EXPECT_EQ(op.clearLibrary(151, false), 0);
  EXPECT_TRUE(op.bulkJob()->isEmpty());
  op.replaceRawDataPost(true);
  EXPECT_EQ(disks->numUndos(), undos);
  EXPECT_TRUE(server->syncs.isEmpty());
  EXPECT_TRUE(server->requests.isEmpty());
}

TEST_F(InternalOperator, SingleChangesSendTheirRequests)
{
  setInternal(160, effectRecord(1, "Requests"));
  server->clearRecords();
  EXPECT_EQ(op.setTitle(160, QStringLiteral("New title       ")), 0);
  EXPECT_EQ(op.getTitle(160), QStringLiteral("New title       "));
  EXPECT_EQ(op.setProtect(160, true), 0);
  EXPECT_TRUE(op.getProtect(160));
  EXPECT_EQ(op.setProtect(160, false), 0);
  EXPECT_EQ(op.setLCDBackColor(160, 2), 0);
  EXPECT_EQ(op.getLCDBackColor(160), 2);
  // Five changes must give exactly five requests, in this order; the getters in between send
  // nothing. Setting and lifting the protection use the same code, 0x1400.
  EXPECT_EQ(op.clearLibrary(160, false), 0);
  // clang-format off
  const QList<FunctionRequest> expected{
      {kEffectKind, 0, 0, 160, 0x1040},
      {kEffectKind, 0, 0, 160, 0x1400},
      {kEffectKind, 0, 0, 160, 0x1400},
      {kEffectKind, 0, 0, 160, 0x1460},
      {kEffectKind, 0, 0, 160, 0x1060},
  };
  // clang-format on
  EXPECT_EQ(server->requests, expected);
  // An entry without data.
  EXPECT_EQ(op.getTitle(160), QStringLiteral("[   No Data!   ]"));
  EXPECT_EQ(op.getLCDBackColor(160), 4);
  EXPECT_FALSE(op.getProtect(160));
  // Starts at 1 to show that the failed call sets the result to 0 instead of leaving it alone.
  long value = 1;
  EXPECT_EQ(op.extractIndParam(&value, 160, 87, 49, 0), -17);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(op.setPatchLinkIn(160, 1), -3);
  EXPECT_EQ(op.getPatchLinkOut(160), 0);
}

TEST_F(InternalOperator, TitleThenStoreThenUndoTwice)
{
  setInternal(170, effectRecord(1, "Titled"));
  setInternal(171, effectRecord(2, "Stored over"));
  disks->flushUndos();
  ASSERT_EQ(op.setTitle(170, QStringLiteral("Changed         ")), 0);
  ASSERT_EQ(storeCommand(171), 0);
  const QByteArray stored = internal(171);
  // The title change and the store are separate steps; both undos work on the store, the newer
  // one, and never reach the title.
  disks->UndoCurrentDisk();
  EXPECT_EQ(internal(171).left(11), QByteArray("Stored over"));
  disks->UndoCurrentDisk();
  EXPECT_EQ(internal(171), stored);
  EXPECT_EQ(op.getTitle(170), QStringLiteral("Changed         "));
}

TEST_F(InternalOperator, ARecalledAddOnReverbOpensItsEditor)
{
  EditorWorkspace workspace{server.get()};
  // An entry holding a hall reverb, stored from unit 1.
  server->setIndParam(87, 49, 1, 52, TServerValues::dirtyAllFlags(), kPostNone);
  ASSERT_EQ(op.storeLibraryFromModule({0, 1}, 140), 0);
  // The unit is changed after storing, so the hall reverb found later has to come from entry 140.
  server->setIndParam(87, 49, 1, 12, TServerValues::dirtyAllFlags(), kPostNone);
  // Recalled first to show that the editor depends on the effect type and isn't opened by every
  // recall.
  ASSERT_EQ(op.recallLibraryToModule({0, 1}, quint16(plainPreset()), TServerValues::dirtyAllFlags()), 0);
  EXPECT_EQ(findEditor<ReverbHallHelper>(server->editors2()), nullptr);
  EXPECT_TRUE(server->editors().isEmpty()) << "a plain effect opens no editor from the library";

  ASSERT_EQ(op.recallLibraryToModule({0, 1}, 140, TServerValues::dirtyAllFlags()), 0);
  auto* hall = findEditor<ReverbHallHelper>(server->editors2());
  ASSERT_NE(hall, nullptr);
  // The editor is bound to unit 1, the target given to the recall, not to the unit currently
  // selected.
  EXPECT_EQ(hall->property("effectUnitId"), QVariant(1));
}
