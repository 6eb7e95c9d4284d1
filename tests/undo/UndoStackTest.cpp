// The undo and redo stacks: pushes (the duplicate top, the depth of 1024), undo and redo of
// multi-record buffers with their opposite snapshots, buffers ending in a short record, undo emptied
// from another thread, and the clipboard.
#include "UndoFixtures.h"

#include "KernelLayer/proxies/ParamInfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QThread>

namespace {

QBuffer* recordsBuffer(const QList<TParamInfo>& records, int extraBytes = 0)
{
  auto* buffer = new QBuffer;
  buffer->open(QIODevice::WriteOnly);
  QDataStream out(buffer);
  for (const TParamInfo& r : records)
    TParamInfoWriter(r, &out);
  for (int i = 0; i < extraBytes; ++i)
    out << quint8(0);
  buffer->close();
  return buffer;
}

TParamInfo faderRecord(int channel, long value)
{
  TParamInfo r;
  r.libraryBase = 1;
  r.elementIndex = kElInputFader;
  r.paramIndex = 0;
  r.channel = channel;
  r.value = qint32(value);
  return r;
}

}  // namespace

TEST(UndoStack, DuplicateTopIsReplacedAndTheDepthStaysAt1024)
{
  UndoFixture f;
  QSignalSpy rebuild(&f.s(), &TServerValues::undoStackRebuild);
  QSignalSpy flush(&f.s(), &TServerValues::undoStackFlushRedo);
  QSignalSpy change(&f.s(), &TServerValues::undoStackChange);

  EXPECT_TRUE(f.s().pushUndoObject(recordsBuffer({faderRecord(1, 10)}), true, true, false));
  QBuffer* again = recordsBuffer({faderRecord(1, 10)});
  EXPECT_FALSE(f.s().pushUndoObject(again, true, true, false));
  ASSERT_EQ(f.s().undoData().size(), 1);
  EXPECT_EQ(f.s().undoData().last(), again);  // the newer buffer is kept
  EXPECT_EQ(flush.count(), 2);
  EXPECT_EQ(change.count(), 2);

  // Pushes up to 1024 keep every entry; the 1025th drops the oldest and asks for a rebuild.
  for (int i = 1; i < TServerUndo::kUndoDepth; ++i)
    f.s().pushUndoObject(recordsBuffer({faderRecord(1, 100 + i)}), true, false, false);
  EXPECT_EQ(f.s().undoData().size(), 1024);
  EXPECT_EQ(rebuild.count(), 0);
  const QBuffer* second = f.s().undoData().at(1);
  f.s().pushUndoObject(recordsBuffer({faderRecord(1, 5000)}), true, false, false);
  EXPECT_EQ(f.s().undoData().size(), 1024);
  EXPECT_EQ(f.s().undoData().first(), second);
  EXPECT_EQ(rebuild.count(), 1);
}

TEST(UndoStack, TwoRecordUndoAndRedo)
{
  UndoFixture f;
  const long a0 = f.faderMin() + 3, b0 = f.faderMin() + 7;
  const long a1 = f.faderMin() + 20, b1 = f.faderMin() + 30;
  f.setFader(1, a1);
  f.setFader(2, b1);
  f.s().pushUndoObject(recordsBuffer({faderRecord(1, a0), faderRecord(2, b0)}), true, true, false);

  f.s().doUndo();
  EXPECT_EQ(f.fader(1), a0);
  EXPECT_EQ(f.fader(2), b0);
  EXPECT_TRUE(f.s().undoData().isEmpty());
  ASSERT_EQ(f.s().redoData().size(), 1);
  const QList<TParamInfo> redo = recordsOf(f.s().redoData().last());
  ASSERT_EQ(redo.size(), 2);
  EXPECT_EQ(redo[0].channel, 1);
  EXPECT_EQ(redo[0].value, a1);
  EXPECT_EQ(redo[1].channel, 2);
  EXPECT_EQ(redo[1].value, b1);

  f.s().doRedo();
  EXPECT_EQ(f.fader(1), a1);
  EXPECT_EQ(f.fader(2), b1);
  EXPECT_TRUE(f.s().redoData().isEmpty());
  ASSERT_EQ(f.s().undoData().size(), 1);
  EXPECT_EQ(recordsOf(f.s().undoData().last())[0].value, a0);

  // Empty stacks: nothing happens.
  f.s().doRedo();
  f.s().doUndo();
  f.s().doUndo();
  EXPECT_EQ(f.fader(1), a0);
}

TEST(UndoStack, ABufferEndingInAShortRecordStopsThere)
{
  UndoFixture f;
  const long now = f.faderMin() + 40;
  f.setFader(1, now);
  f.setFader(2, now);
  f.s().pushUndoObject(recordsBuffer({faderRecord(1, f.faderMin() + 2)}, 7), true, true, false);
  f.s().doUndo();
  EXPECT_EQ(f.fader(1), f.faderMin() + 2);
  EXPECT_EQ(f.fader(2), now);
  ASSERT_EQ(f.s().redoData().size(), 1);
  EXPECT_EQ(f.s().redoData().last()->data().size(), TParamInfo::kStreamSize);
}

TEST(UndoStack, KillUndoFromAnotherThreadEmptiesTheStacksOnTheGuiThread)
{
  UndoFixture f;
  // The server's start is through first: its task has scanned the values it set and the updates of
  // its own notifiers are delivered (a change of the sampling rate or the surround or pair mode
  // empties the stacks too), so that the one kill below is the only one.
  ASSERT_TRUE(f.settle());
  QCoreApplication::sendPostedEvents();
  f.s().pushUndoObject(recordsBuffer({faderRecord(1, 1)}), true, true, false);
  f.s().pushUndoObject(recordsBuffer({faderRecord(1, 2)}), false, false, false);
  QSignalSpy rebuild(&f.s(), &TServerValues::undoStackRebuild);
  QThread* worker = QThread::create([&] { f.s().killUndo(0); });
  worker->start();
  ASSERT_TRUE(worker->wait(30000));
  delete worker;
  // Nothing is touched off the GUI thread.
  EXPECT_EQ(f.s().undoData().size(), 1);
  EXPECT_EQ(f.s().redoData().size(), 1);
  EXPECT_TRUE(pumpUntil([&] { return f.s().undoData().isEmpty(); }));
  EXPECT_TRUE(f.s().redoData().isEmpty());
  EXPECT_EQ(rebuild.count(), 1);
}

TEST(UndoStack, ClipboardAndSnapshotsOfBoundObjects)
{
  UndoFixture f;
  TestStepControl a, b;
  a.setNamedAddress(QStringLiteral("FEkInputFader"));
  b.setNamedAddress(QStringLiteral("FEkInputFader"));
  f.s().assignServerChannel(&a, 3);
  f.s().assignServerChannel(&b, 4);
  f.setFader(3, f.faderMin() + 11);
  f.setFader(4, f.faderMin() + 12);
  TMemProxy* list[] = {&a, &b, nullptr, &a};
  QBuffer* both = TServerUndo::save4undo(list, 4, 0);
  const QList<TParamInfo> records = recordsOf(both);
  ASSERT_EQ(records.size(), 2);  // stops at the null entry
  EXPECT_EQ(records[0].channel, 3);
  EXPECT_EQ(records[0].value, f.faderMin() + 11);
  EXPECT_EQ(records[1].channel, 4);
  EXPECT_EQ(records[1].value, f.faderMin() + 12);

  EXPECT_EQ(f.s().clipboardStreams(), nullptr);
  f.s().pushClipboard(both);
  EXPECT_EQ(f.s().clipboardStreams(), both);
  f.s().killClipboard();
  EXPECT_EQ(f.s().clipboardStreams(), nullptr);
  // The document reset empties undo, redo and the clipboard.
  f.s().pushClipboard(TServerUndo::save4undo(&a, 0));
  f.s().pushUndoObject(TServerUndo::save4undo(&a, 0), true, true, false);
  f.s().eraseCurrentDocument();
  EXPECT_EQ(f.s().clipboardStreams(), nullptr);
  EXPECT_TRUE(f.s().undoData().isEmpty());
}
