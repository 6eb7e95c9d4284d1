// The saved editor windows: the bytes of the records, the snapshot, the two-pass restore with the
// private view data, and blocks that are truncated or corrupt.
#include "RegistryFixtures.h"

#include "KernelLayer/document/VariantStream.h"
#include "forms/StereoTool.h"

#include <QBuffer>
#include <QDataStream>
#include <QDockWidget>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <limits>

namespace {

using EId = TMemAPIBasic::EEditorIdentifier;

QByteArray hex(const char* text)
{
  return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray savedRecords(TEditorUIState& state)
{
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  s.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(state.saveViaStream(s), 0);
  return out;
}

// The records of a stream as lists of four values, the end record left out.
QList<QVariantList> recordsOf(const QByteArray& bytes)
{
  QList<QVariantList> records;
  QDataStream s(bytes);
  s.setVersion(NS_VariantStream::kStoredVersion);
  while (!s.atEnd()) {
    QVariantList record;
    for (int i = 0; i < 4; ++i) {
      QVariant v;
      if (!NS_VariantStream::readVariant(s, v))
        return records;
      record.append(v);
    }
    if (record.first().isNull())
      break;
    records.append(record);
  }
  return records;
}

QByteArray streamOf(const QList<QVariantList>& records, bool end = true)
{
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  s.setVersion(NS_VariantStream::kStoredVersion);
  for (const QVariantList& r : records)
    for (const QVariant& v : r)
      NS_VariantStream::writeVariant(s, v);
  if (end)
    for (int i = 0; i < 4; ++i)
      NS_VariantStream::writeVariant(s, QVariant());
  return out;
}

// Reopens the saved windows as a load does: both passes through the GUI thread's queue.
void restore(RegistryFixture& f)
{
  ASSERT_TRUE(f.s().triggerSavedUILoading());
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  f.flush();
}

// Loads the records into the fixture's server and reopens their windows, with what the windows
// post once they are open (the master section's layout).
void reopen(RegistryFixture& f, const QByteArray& records)
{
  QDataStream in(records);
  in.setVersion(NS_VariantStream::kStoredVersion);
  ASSERT_EQ(f.s().uiState().loadViaStream(in), 0);
  restore(f);
  QCoreApplication::sendPostedEvents();
}

TEST(SavedWindows, FreshStateIsTheEndRecordAlone)
{
  RegistryFixture f;
  const QByteArray end = hex("00000000 ffffffff 00000000 ffffffff 00000000 ffffffff 00000000 ffffffff");
  EXPECT_EQ(savedRecords(f.s().uiState()), end);
  EXPECT_EQ(end.size(), 32);
  EXPECT_TRUE(f.s().uiState().isEmpty());
  EXPECT_FALSE(f.s().triggerSavedUILoading());
  // A snapshot without visible windows is the end record again.
  f.s().updateUIState();
  EXPECT_EQ(savedRecords(f.s().uiState()), end);
}

TEST(SavedWindows, OneRecordByteForByte)
{
  RegistryFixture f;
  f.s().editor_generic();
  QWidget* w = findEditor<genericEditor>(f.s().editors());
  f.frameOf(w)->setGeometry(10, 20, 300, 200);
  f.s().updateUIState();
  const QByteArray expected =
      hex("00000003 00000004 0031 0031"  // "11"
          "00000008 0000000a 00000014 00000135 000000db"  // QRect(10, 20, 300x200): left, top, right, bottom
          "00000000 ffffffff"  // no private data
          "00000000 ffffffff"  // no effect unit: the main window follows the selection
          "00000000 ffffffff 00000000 ffffffff 00000000 ffffffff 00000000 ffffffff");
  EXPECT_EQ(savedRecords(f.s().uiState()).toHex(' '), expected.toHex(' '));
}

TEST(SavedWindows, StackingOrderHiddenWindowsAndTheLibraryOnTop)
{
  RegistryFixture f;
  f.s().editor_generic();
  f.s().editor_surround();
  f.s().editor_EffectLibrary();
  auto* library = findEditor<LibraryHelper>(f.s().editors());
  library->changeTab(2);
  // The surround editor is hidden: it is left out.
  f.area()->setActiveSubWindow(f.frameOf(findEditor<SurroundEditor>(f.s().editors())));
  f.s().window_close(0);
  f.area()->setActiveSubWindow(f.frameOf(library));
  f.s().updateUIState();
  const QList<QVariantList> records = recordsOf(f.s().uiState().records());
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[0][0], QVariant(QStringLiteral("11")));
  EXPECT_FALSE(records[0][3].isValid()) << "the main effect editor follows the selected unit";
  EXPECT_EQ(records[1][0], QVariant(QStringLiteral("8")));
  EXPECT_EQ(records[1][2], QVariant(2));
  EXPECT_FALSE(records[1][3].isValid()) << "the library edits no effect unit";

  // The restore closes every window and opens the saved ones, the library on top; its one tab is
  // shown whatever index was saved.
  restore(f);
  ASSERT_EQ(f.s().editors().size(), 2);
  library = findEditor<LibraryHelper>(f.s().editors());
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->currentTab(), 0);
  EXPECT_EQ(f.area()->subWindowList(QMdiArea::StackingOrder).last(), f.frameOf(library));
  EXPECT_EQ(findEditor<SurroundEditor>(f.s().editors()), nullptr);
}

TEST(SavedWindows, RestoreOfPrivateDataAndOfIdentifiersItDoesNotReopen)
{
  RegistryFixture f;
  const QRect a(1, 2, 300, 200), b(50, 60, 310, 210);
  struct Row {
    const char* what;
    QList<QVariantList> records;
    std::function<void(RegistryFixture&)> check;
  };
  const QList<Row> rows = {
      {"vintage EQ collapsed by 5",
       {{QStringLiteral("13"), a, 5, 1}},
       [](RegistryFixture& f) {
         auto* veq = findEditor<VeqHelper>(f.s().editors2());
         ASSERT_NE(veq, nullptr);
         EXPECT_EQ(veq->barStatus(), 1);
         EXPECT_EQ(veq->property("effectUnitId"), QVariant(1));
       }},
      {"vintage EQ expanded by 0",
       {{QStringLiteral("13"), a, 0, 1}},
       [](RegistryFixture& f) { EXPECT_EQ(findEditor<VeqHelper>(f.s().editors2())->barStatus(), 0); }},
      {"invalid private data: tab 0, menu closed",
       {{QStringLiteral("3"), a, QVariant(), QVariant()}, {QStringLiteral("19"), b, QVariant(), 2}},
       [](RegistryFixture& f) {
         EXPECT_EQ(findEditor<LibraryHelper>(f.s().editors())->currentTab(), 0);
         EXPECT_EQ(findEditor<ReverbRoomHelper>(f.s().editors2())->menuStatus(), 0);
       }},
      {"reverb menu open",
       {{QStringLiteral("20"), a, 1, 0}},
       [](RegistryFixture& f) { EXPECT_EQ(findEditor<ReverbPlateHelper>(f.s().editors2())->menuStatus(), 1); }},
      {"mixer, meter window and others open nothing",
       {{QStringLiteral("23"), a, 3, QVariant()},
        {QStringLiteral("29"), a, 2, QVariant()},
        {QStringLiteral("0"), a, QVariant(), QVariant()},
        {QStringLiteral("abc"), a, QVariant(), QVariant()},
        {QStringLiteral("11"), b, QVariant(), 0}},
       [&b](RegistryFixture& f) {
         ASSERT_EQ(f.s().editors().size(), 1);
         EXPECT_EQ(f.frameOf(findEditor<genericEditor>(f.s().editors()))->geometry(), b)
             << "the records after are opened";
       }},
      {"repeated identifiers: one window at the last place",
       {{QStringLiteral("11"), a, QVariant(), 0},
        {QStringLiteral("11"), b, QVariant(), 2},
        {QStringLiteral("5"), a, 1, QVariant()},
        {QStringLiteral("9"), b, 3, QVariant()}},
       [&b](RegistryFixture& f) {
         ASSERT_EQ(f.s().editors().size(), 2);
         EXPECT_EQ(f.frameOf(findEditor<genericEditor>(f.s().editors()))->geometry(), b);
         EXPECT_EQ(f.frameOf(findEditor<LibraryHelper>(f.s().editors()))->geometry(), b);
         EXPECT_EQ(findEditor<LibraryHelper>(f.s().editors())->currentTab(), 0);
         EXPECT_TRUE(f.s().editors2().isEmpty());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RegistryFixture f;
    // A reverb or vintage EQ window stays open only while its unit holds its effect (room on unit
    // 2, plate on 0, the equaliser on 1).
    for (const QVariantList& record : row.records) {
      const QString id = record.value(0).toString();
      if (id != QLatin1String("19") && id != QLatin1String("20") && id != QLatin1String("13"))
        continue;
      const int type = id == QLatin1String("19") ? 53 : id == QLatin1String("20") ? 54 : 84;
      const int unit = record.value(3).toInt();
      f.s().setIndParam(344, 0, type, 1, TServerValues::dirtyAllFlags(), kPostNone);
      f.s().setIndParam(87, 49, unit, type, TServerValues::dirtyAllFlags(), kPostNone);
      f.s().setIndParam(87, 53, unit, 1, TServerValues::dirtyAllFlags(), kPostNone);
    }
    QDataStream in(streamOf(row.records));
    in.setVersion(NS_VariantStream::kStoredVersion);
    ASSERT_EQ(f.s().uiState().loadViaStream(in), 0);
    restore(f);
    row.check(f);
  }
}

// A saved frame beyond any screen (edges near the ends of their range, whose size cannot be
// counted) is no place to put a window: the window opens where a new one opens, whole inside the
// workspace.
TEST(SavedWindows, AFrameBeyondAnyScreenOpensTheWindowWhereANewOneOpens)
{
  const int far = std::numeric_limits<int>::max();
  const struct {
    const char* what;
    QRect frame;
  } cases[] = {
      {"a bottom edge near the lowest value", QRect(QPoint(-99999, 90000), QPoint(-95031, -far + 3656))},
      {"a right edge near the highest value", QRect(QPoint(-far, 0), QPoint(far, 300))},
      {"a place far beyond the right", QRect(QPoint(far - 400, 10), QPoint(far - 1, 300))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RegistryFixture f;
    reopen(f, streamOf({{QStringLiteral("11"), c.frame, QVariant(), 0}}));
    QMdiSubWindow* frame = f.frameOf(findEditor<genericEditor>(f.s().editors()));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(f.area()->viewport()->rect().contains(frame->geometry()))
        << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x" << frame->height();
  }
}

TEST(SavedWindows, MeterWindowTabOutOfRangeIsIgnored)
{
  RegistryFixture f;
  MeterWindowHelper meter(nullptr, nullptr, 0);
  meter.ppd_load(QVariant(3));
  EXPECT_EQ(meter.currentTab(), 3);
  meter.ppd_load(QVariant(7));
  EXPECT_EQ(meter.currentTab(), 3);
  QVariant saved;
  meter.ppd_save(saved);
  EXPECT_EQ(saved, QVariant(3));
}

TEST(SavedWindows, StereoToolRecordHoldsItsDockPlace)
{
  RegistryFixture f;
  f.s().editor_stereo();
  auto* tool = findEditor<StereoTool>(f.s().editors());
  ASSERT_NE(tool, nullptr);
  f.s().updateUIState();
  QList<QVariantList> records = recordsOf(f.s().uiState().records());
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0][0], QVariant(QStringLiteral("22")));
  EXPECT_EQ(records[0][1].toRect().width(), 0) << "docked";
  EXPECT_EQ(records[0][2].typeId(), QMetaType::QVariantMap) << "the main window's dock layout, checked";
  tool->dockWindow()->setFloating(true);
  f.s().updateUIState();
  records = recordsOf(f.s().uiState().records());
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0][1].toRect().width(), 1) << "floating";
}

// The master section comes back with the session as it was laid out: docked at the edge it was
// moved to, or floating, in a run of its own (a server and main window of its own). A layout the
// editor did not write whole leaves it docked where it opens, and the records after it still open.
TEST(SavedWindows, TheMasterSectionComesBackInItsDockAsItWasLaidOut)
{
  const struct {
    const char* what;
    Qt::DockWidgetArea area;
    bool floating;
  } cases[] = {
      {"moved to the left edge", Qt::LeftDockWidgetArea, false},
      {"at the right edge, where it opens", Qt::RightDockWidgetArea, false},
      {"floating", Qt::LeftDockWidgetArea, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray records;
    {
      RegistryFixture first;
      first.s().editor_generic();
      first.s().editor_stereo();
      auto* tool = findEditor<StereoTool>(first.s().editors());
      ASSERT_NE(tool, nullptr);
      first.workspace.main->addDockWidget(c.area, tool->dockWindow());
      tool->dockWindow()->setFloating(c.floating);
      QCoreApplication::sendPostedEvents();
      first.s().updateUIState();
      records = first.s().uiState().records();
      ASSERT_EQ(recordsOf(records).size(), 2);
    }
    RegistryFixture again;
    reopen(again, records);
    auto* tool = findEditor<StereoTool>(again.s().editors());
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->dockWindow(), nullptr);
    EXPECT_EQ(again.workspace.main->dockWidgetArea(tool->dockWindow()), c.area);
    EXPECT_EQ(tool->dockWindow()->isFloating(), c.floating);
    EXPECT_NE(findEditor<genericEditor>(again.s().editors()), nullptr);
  }
  // A bare layout, as an earlier editor kept it, brings nothing back: the tool opens at the right.
  QByteArray bare;
  {
    RegistryFixture first;
    first.s().editor_stereo();
    auto* tool = findEditor<StereoTool>(first.s().editors());
    ASSERT_NE(tool, nullptr);
    first.workspace.main->addDockWidget(Qt::LeftDockWidgetArea, tool->dockWindow());
    bare = first.workspace.main->saveState();
  }
  RegistryFixture again;
  reopen(again, streamOf({{QStringLiteral("22"), QRect(0, 0, 0, 650), bare, QVariant()},
                          {QStringLiteral("11"), QRect(5, 5, 300, 200), QVariant(), 0}}));
  auto* reopened = findEditor<StereoTool>(again.s().editors());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(again.workspace.main->dockWidgetArea(reopened->dockWindow()), Qt::RightDockWidgetArea);
  EXPECT_NE(findEditor<genericEditor>(again.s().editors()), nullptr);
}

// A whole user-interface block: the two values, the preferences, unit, channel and two records.
QByteArray uiBlock(RegistryFixture& f)
{
  f.s().editor_generic();
  f.s().editor_EffectLibrary();
  f.s().updateUIState();
  f.s().setIndParam(264, 5, 0, 2, TServerValues::dirtyAllFlags(), kPostNone);
  f.s().setCurrentChannel(7);
  QByteArray block;
  QDataStream out(&block, QIODevice::WriteOnly);
  out.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(f.s().saveLoadUIstate(false, out, false), 0);
  return block;
}

TEST(SavedWindows, BlockRoundTripAppliesUnitChannelAndRecords)
{
  RegistryFixture f;
  const QByteArray block = uiBlock(f);
  RegistryFixture g;
  g.transport->clear();
  QDataStream in(block);
  in.setVersion(NS_VariantStream::kStoredVersion);
  EXPECT_EQ(g.s().saveLoadUIstate(true, in, true), 0);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(g.s().selectedEffectUnit(), 2);
  EXPECT_EQ(g.s().currentChannel(), 7);
  EXPECT_EQ(g.s().uiState().records(), f.s().uiState().records());
  // The selected unit is marked for the device.
  EXPECT_TRUE(g.waitForMessages(1));
}

TEST(SavedWindows, TruncatedAndCorruptBlocksChangeNothing)
{
  RegistryFixture f;
  const QByteArray block = uiBlock(f);
  const QByteArray records = f.s().uiState().records();
  const int recordsAt = int(block.size() - records.size());
  ASSERT_GT(recordsAt, 8);
  struct Row {
    const char* what;
    QByteArray bytes;
  };
  QByteArray badType = block;
  badType[recordsAt + 3] = char(0x7f);  // the first record's identifier: an unknown type
  QByteArray badLength = block;
  badLength[recordsAt + 4] = char(0x7f);  // its text length runs past the end
  const QList<Row> rows = {
      {"empty", QByteArray()},
      {"inside the first value", block.left(3)},
      {"inside the preferences", block.left(recordsAt - 12)},
      {"inside the channel", block.left(recordsAt - 2)},
      {"inside the first record", block.left(recordsAt + 10)},
      {"inside the second record", block.left(block.size() - 40)},
      {"unknown type in a record", badType},
      {"length past the end", badLength},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RegistryFixture g;
    g.s().setIndParam(264, 5, 0, 1, TServerValues::dirtyAllFlags(), kPostNone);
    g.s().setCurrentChannel(3);
    QDataStream in(row.bytes);
    in.setVersion(NS_VariantStream::kStoredVersion);
    EXPECT_NE(g.s().saveLoadUIstate(true, in, true), 0);
    EXPECT_EQ(g.s().selectedEffectUnit(), 1);
    EXPECT_EQ(g.s().currentChannel(), 3);
    EXPECT_TRUE(g.s().uiState().isEmpty());
  }
  // The record reader alone keeps the whole records before a break, never a part of one.
  QDataStream cut(records.left(records.size() - 40));
  cut.setVersion(NS_VariantStream::kStoredVersion);
  QByteArray kept;
  EXPECT_FALSE(TEditorUIState::readRecords(cut, kept));
  const QList<QVariantList> whole = recordsOf(kept);
  ASSERT_EQ(whole.size(), 1);
  EXPECT_EQ(whole[0][0], QVariant(QStringLiteral("11")));
}

TEST(SavedWindows, EmptyRecordsAndAStreamEndingAfterTheChannel)
{
  RegistryFixture f;
  const QByteArray block = uiBlock(f);
  const int recordsAt = int(block.size() - f.s().uiState().records().size());
  for (const QByteArray& bytes : {block.left(recordsAt) + streamOf({}), block.left(recordsAt)}) {
    RegistryFixture g;
    QDataStream in(bytes);
    in.setVersion(NS_VariantStream::kStoredVersion);
    EXPECT_EQ(g.s().saveLoadUIstate(true, in, true), 0);
    EXPECT_TRUE(g.s().uiState().isEmpty());
    EXPECT_EQ(g.s().selectedEffectUnit(), 2);
    EXPECT_FALSE(g.s().triggerSavedUILoading());
  }
}

TEST(SavedWindows, WithoutWorkspaceTheLastRecordsStay)
{
  RegistryFixture f;
  QDataStream in(streamOf({{QStringLiteral("11"), QRect(1, 1, 200, 100), QVariant(), 0}}));
  in.setVersion(NS_VariantStream::kStoredVersion);
  f.s().uiState().loadViaStream(in);
  const QByteArray before = f.s().uiState().records();
  f.s().assignContext(nullptr);
  f.s().updateUIState();
  EXPECT_EQ(f.s().uiState().records(), before);
  // No workspace when the pending windows are due: they are dropped.
  f.s().uiState().openEditorWindows();
  QCoreApplication::sendPostedEvents();
  f.s().assignContext(f.area());
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(f.s().editors().isEmpty());
}

}  // namespace
