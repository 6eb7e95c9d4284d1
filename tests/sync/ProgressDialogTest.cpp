// The progress dialog of a synchronisation started from the editor, and the job that runs one under
// it: what the dialog shows of the reports, reports from a worker thread, the job's end closing it.
#include "SyncFixtures.h"

#include "KernelLayer/sync/BulkTaskThread.h"
#include "KernelLayer/sync/PrivateIMPClientProgressHandler.h"
#include "SimulatorPortSource.h"
#include "SysExPacer.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

std::vector<unsigned short> text16(const QString& text)
{
  std::vector<unsigned short> out;
  for (QChar c : text)
    out.push_back(c.unicode());
  out.push_back(0);
  return out;
}

TEST(ProgressDialog, ShowsEachNewValueOnceAndDoneAtTheEnd)
{
  SimulatorFixture f;
  PrivateIMPClientProgressHandler dialog(f.server.get(), nullptr);
  EXPECT_GE(dialog.minimumWidth(), 360);
  auto label = text16(QStringLiteral("Effect Library"));
  dialog.MPProgress(nullptr, 5, 10, label.data());
  dialog.MPProgress(nullptr, 5, 10, label.data());
  EXPECT_EQ(dialog.shownUpdates(), 1);
  EXPECT_EQ(dialog.shownLabel(), QStringLiteral("Effect Library"));
  EXPECT_EQ(dialog.value(), 5);
  EXPECT_EQ(dialog.maximum(), 10);
  EXPECT_TRUE(dialog.cancelText().isEmpty());
  // A value above the maximum is not shown.
  dialog.MPProgress(nullptr, 11, 10, nullptr);
  EXPECT_EQ(dialog.shownUpdates(), 1);
  dialog.MPProgress(nullptr, 10, 10, nullptr);
  EXPECT_EQ(dialog.cancelText(), QStringLiteral("Done"));
}

TEST(ProgressDialog, ReportsFromAWorkerShowTheNewestOnce)
{
  SimulatorFixture f;
  auto* dialog = new PrivateIMPClientProgressHandler(f.server.get(), nullptr);
  std::thread worker([&] {
    for (int n = 1; n <= 50; ++n) {
      auto label = text16(QStringLiteral("Step %1").arg(n));
      dialog->MPProgress(nullptr, n, 100, label.data());
    }
  });
  worker.join();
  EXPECT_EQ(dialog->shownUpdates(), 0);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(dialog->shownUpdates(), 1);
  EXPECT_EQ(dialog->value(), 50);
  EXPECT_EQ(dialog->shownLabel(), QStringLiteral("Step 50"));
  // An update on its way to a dialog that has gone is dropped.
  std::thread late([&] { dialog->MPProgress(nullptr, 60, 100, nullptr); });
  late.join();
  delete dialog;
  QCoreApplication::sendPostedEvents();
}

TEST(SyncJob, RunsUnderTheDialogAndClosesItWhateverTheResult)
{
  for (const bool answering : {true, false}) {
    SCOPED_TRACE(answering);
    SimulatorFixture f;
    f.transport->setAnswering(answering);
    f.server->libMapper(false).value('E')->setTimeout(30);
    auto* selection = new TMemAPIBasic::LibrarySelection;
    (*selection)[QChar('E')][150] = true;
    int colourSignals = 0;
    QObject::connect(f.server.get(), &TServerValues::LCDBackColorChanged, [&] { ++colourSignals; });
    const HRESULT result = f.server->spawnSyncJob(false, true, selection);  // a fetch
    EXPECT_EQ(result, answering ? S_OK : HRESULT(1460));
    EXPECT_EQ(colourSignals, 1);
    EXPECT_FALSE(f.server->bulkTaskRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_EQ(qobject_cast<PrivateIMPClientProgressHandler*>(w), nullptr);
  }
}

TEST(SyncJob, TheCurrentDataOfALibraryKindIsFetchedAlone)
{
  SimulatorFixture f;
  EXPECT_EQ(f.server->syncCurrentData(false, 6, 0, 0, false), S_OK);
  QList<QByteArray> requests;
  for (const QByteArray& m : f.simulator.received())
    requests.append(m);
  // One bulk request of 'E' 256, nothing else.
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].mid(12, 3), bytes({'E', 0x02, 0x00}));
  // A kind without a category letter makes no selection.
  EXPECT_EQ(f.server->syncCurrentData(false, 5, 0, 0, false), E_FAIL);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SyncJob, ASecondJobWhileOneRunsQueuesItsSelection)
{
  SimulatorFixture f;
  f.transport->setAnswering(false);
  std::thread first([&] { f.server->syncPcWithConsole(true, nullptr, nullptr); });
  ASSERT_TRUE(waitUntil([&] { return f.server->bulkTaskRunning(); }));
  auto* selection = new TMemAPIBasic::LibrarySelection;
  (*selection)[QChar('E')][150] = true;
  EXPECT_EQ(f.server->spawnSyncJob(false, true, selection), E_FAIL);
  f.server->cancelSyncrohnization();
  first.join();
  bool send = true;
  std::unique_ptr<TMemAPIBasic::LibrarySelection> queued(f.server->takePendingSelection(&send));
  ASSERT_TRUE(queued);
  EXPECT_TRUE(queued->value(QChar('E')).value(150, false));
  EXPECT_FALSE(send);
  // A null selection is dropped.
  f.server->pushSelectiveDesc(nullptr);
  EXPECT_EQ(f.server->takePendingSelection(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The device's cable paced at the wire rate: the fetch of a run of effect entries lasts long enough
// for the dialog to show, names the library it moves, counts up and goes when the job ends. With
// TOVRA_PROGRESS_SHOT set, the shown dialog is written there as a PNG (for a screenshot under Xvfb).
TEST(SyncJob, APacedFetchShowsItsProgressUntilTheEnd)
{
  SimulatorPortSource port(0, 1000);
  port.setPresenceEnabled(false);
  port.setPacing(SysExPacer::kDinBytesPerSecond);
  std::unique_ptr<TMemAPI> server(static_cast<TMemAPI*>(MemAPIBasicInstance(nullptr)));
  TMemAPI* reader = server.get();
  port.setHandlers([reader](const QUuid&, const QByteArray& m) { reader->read(int(m.size()), m.constData()); }, [] {});
  ASSERT_TRUE(port.start());
  ASSERT_TRUE(port.openOutput(SimulatorPortSource::outputId()));
  struct PortTransport : TMIDIProxyInOut {
    SimulatorPortSource* port = nullptr;
    int read(int, void const*) override { return 0; }
    int write(int length, void const* data) override
    {
      return port->send(SimulatorPortSource::outputId(), QByteArray(static_cast<const char*>(data), length)) ? 1 : 0;
    }
    QUuid portIdentity(int) override { return {}; }
    int selectPorts(QUuid const&, QUuid const&) override { return 0; }
  };
  auto* transport = new PortTransport;
  transport->port = &port;
  server->assignTransport(transport);
  server->setOnline(true);
  pumpUntil([&] { return server->memApiTaskObject() != nullptr; });

  // Images of 600 bytes: some 220 ms on the wire each.
  auto* selection = new TMemAPIBasic::LibrarySelection;
  for (int entry = 123; entry < 135; ++entry) {
    port.device().setBulkImage('E', entry - 1, QByteArray(600, char(entry)));
    (*selection)[QChar('E')][entry] = true;
  }
  QStringList labels;
  int highest = 0;
  bool shot = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<PrivateIMPClientProgressHandler*>(w);
      if (!dialog || !dialog->isVisible())
        continue;
      if (labels.isEmpty() || labels.last() != dialog->shownLabel())
        labels.append(dialog->shownLabel());
      highest = std::max(highest, dialog->value());
      const QByteArray path = qgetenv("TOVRA_PROGRESS_SHOT");
      if (!shot && !path.isEmpty() && dialog->value() > 4) {
        shot = true;
        dialog->grab().save(QString::fromLocal8Bit(path));
      }
    }
  });
  look.start(20);
  EXPECT_EQ(server->spawnSyncJob(false, true, selection), S_OK);
  look.stop();
  port.stop();
  // Around the library's name come the run's own texts: the selective status before the first entry,
  // the epilogue and the empty text of the end. The look catches them or not, as busy as the machine is.
  labels.removeAll(TBulkTaskThread::selectiveText());
  labels.removeAll(TBulkTaskThread::epilogueText());
  labels.removeAll(QString());
  // Under the library's name the entry it waits for.
  ASSERT_FALSE(labels.isEmpty());
  for (const QString& label : std::as_const(labels))
    EXPECT_TRUE(label.startsWith(QStringLiteral("Effect Library\nWaiting for entry "))) << label.toStdString();
  EXPECT_GT(highest, 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<PrivateIMPClientProgressHandler*>(w), nullptr);
  server->requestTermination();
}

}  // namespace
