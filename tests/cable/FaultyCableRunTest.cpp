// The editor over a faulty cable to the device simulator: a whole fetch and a whole send of effect
// library entries and a stream of parameter edits, under each fault alone and under a mix. Every
// entry the editor reports as done must equal the device's, every other must have been reported
// as failed in words, the editor must be online exactly while the device is there, every job must
// end, and no assertion report may be printed. The time-outs are shortened as the tests of the
// synchronisation shorten them; the waits are counted and the longest one is printed.
#include "online/OnlineFixtures.h"

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/dialogs/UserDialogs.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "WindowManager/SyncPrompt.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"
#include "support/PrintedLines.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kEffectKind = kLibEffect;
// The library entries a run moves (wire index one lower) and the time-out of each reply, shortened
// from the effect library's 50 s.
constexpr int kEntries[] = {123, 124, 125};
constexpr int kReplyTimeoutMs = 1000;
// Presence replies every 60 ms; the editor's presence time shortened from 10 s.
constexpr int kPresenceIntervalMs = 60;
constexpr int kPresenceTimeMs = 1500;
constexpr int kRunsPerFault = 4;
constexpr int kEditsPerRun = 8;
// A job that has not ended after this long hangs (its longest due end is a few time-outs).
constexpr double kHangSeconds = 60.0;

struct Tally {
  QString fault;
  int runs = 0;
  int done = 0;
  int failed = 0;
  int mismatches = 0;
  int editsReached = 0;
  int editsLost = 0;
  double longestWait = 0;
};

// The message boxes the editor shows, recorded.
struct RecordingDialogs : NS_Utilities::TUserDialogs {
  QStringList warnings;
  RecordingDialogs() { NS_Utilities::setUserDialogs(this); }
  ~RecordingDialogs() override { NS_Utilities::setUserDialogs(nullptr); }
  QString saveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  QString openFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
  Button question(QWidget*, const QString&, const QString&, bool, Button escape) override { return escape; }
  void critical(QWidget*, const QString&, const QString& text) override { warnings << text; }
  void warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
};

struct Rig {
  PrintedLines printed;  // first made, last gone: it sees the host's whole life
  RecordingDialogs dialogs;
  HostWithSimulator host{kPresenceIntervalMs};
  std::unique_ptr<EditorWorkspace> workspace;  // the host's window, gone before the host
  TMemAPI* server = nullptr;
  QList<QByteArray> records;  // distinct effect records to move about

  bool ready()
  {
    if (!host.connected())
      return false;
    server = host.server();
    workspace = std::make_unique<EditorWorkspace>(server, false);
    server->setHardOnlineInterval(kPresenceTimeMs);
    server->setSysexInterval(1);
    TLibraryInfo* effects = server->libMapper(false).value('E', nullptr);
    if (!effects)
      return false;
    effects->setTimeout(kReplyTimeoutMs);
    for (int n = 1; n < 123 && records.size() < 6; ++n) {
      const QByteArray r = editorRecord(n);
      if (!r.isEmpty() && !records.contains(r))
        records.append(r);
    }
    return records.size() >= 2 && runUntil([&] { return server->isOnlineState(); });
  }

  QByteArray editorRecord(int entry)
  {
    CLibraryBase* lib = server->libraryAt(kEffectKind);
    if (!lib)
      return {};
    server->lock();
    QByteArray r;
    if (lib->HasValidData(quint16(entry))) {
      r.resize(qsizetype(lib->GetDataSize()));
      if (lib->GetData(quint16(entry), reinterpret_cast<quint8*>(r.data()), quint32(r.size())) != 0)
        r.clear();
    }
    server->unlock();
    return r;
  }

  static TMemAPIBasic::LibrarySelection* selection()
  {
    auto* s = new TMemAPIBasic::LibrarySelection;
    for (int entry : kEntries)
      (*s)[QChar('E')][entry] = true;
    return s;
  }

  // Runs a synchronisation as the Library window does (on the GUI thread, under its progress
  // dialog); false when it did not end before the watchdog cancelled it.
  bool runJob(bool fetch, HRESULT& result, double& seconds)
  {
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      hung = true;
      server->cancelSyncrohnization();
    });
    watchdog.start(int(kHangSeconds * 1000));
    const auto start = std::chrono::steady_clock::now();
    result = server->selectiveSync(!fetch, selection());
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return !hung;
  }

  // What a job's result tells the user: nothing when it is done, words when it failed.
  void countOutcome(Tally& t, HRESULT result, const QList<bool>& equal, const char* job, int run)
  {
    const QStringList said = std::exchange(dialogs.warnings, {});
    if (result == S_OK) {
      EXPECT_TRUE(said.isEmpty()) << job << " of run " << run << " is done and said " << said.join('|').toStdString();
      for (int i = 0; i < int(equal.size()); ++i) {
        equal[i] ? ++t.done : ++t.mismatches;
        EXPECT_TRUE(equal[i]) << job << " of run " << run << ": entry " << kEntries[i]
                              << " is reported done and differs from the device's";
      }
      return;
    }
    EXPECT_EQ(said, QStringList{NS_SyncPrompt::failureText(result)})
        << job << " of run " << run << " failed (" << result << ") and must say so in words";
    t.failed += int(equal.size());
  }

  // A fetch puts distinct records into the device's entries and clears the editor's; a send puts
  // them into the editor's and empties the device's. Then the job, and what it reported.
  void moveEntries(Tally& t, int run, bool fetch)
  {
    for (int i = 0; i < int(std::size(kEntries)); ++i) {
      const QByteArray& r = records[(run + i + (fetch ? 0 : 1)) % records.size()];
      const auto entry = quint16(kEntries[i]);
      if (fetch) {
        host.device().setBulkImage('E', entry - 1, r);
        server->clear(kEffectKind, entry, TServerValues::dirtyAllWOkarvFlags());
      } else {
        ASSERT_EQ(server->setData(kEffectKind, entry, r.constData(), quint32(r.size()),
                                  TServerValues::dirtyAllWOkarvFlags(), 0, 0),
                  0);
        host.device().setBulkImage('E', entry - 1, QByteArray());
      }
    }
    HRESULT result = E_FAIL;
    double seconds = 0;
    ASSERT_TRUE(runJob(fetch, result, seconds)) << (fetch ? "a fetch" : "a send") << " hangs";
    t.longestWait = std::max(t.longestWait, seconds);
    QList<bool> equal;
    for (int entry : kEntries)
      equal.append(editorRecord(entry) == host.device().bulkImage('E', entry - 1));
    countOutcome(t, result, equal, fetch ? "fetch" : "send", run);
  }

  // Edits of four channel values: the device holds, for each, one of the values it was sent (or
  // its own); a parameter change is not answered, so the editor reports none of them.
  void edit(Tally& t, int run)
  {
    QHash<int, QList<long>> sent;
    for (int ch = 0; ch < 4; ++ch)
      sent[ch].append(host.device().value(TovraSimulator::Address{1, 27, 0, quint8(ch)}));
    for (int i = 0; i < kEditsPerRun; ++i) {
      const int ch = i % 4;
      const long value = 1 + (run * kEditsPerRun + i) % 30;
      server->setIndParam(27, 0, ch, value, TServerValues::dirtyAllFlags(), kPostToDevice);
      sent[ch].append(value);
      MemAPITask* task = server->memApiTaskObject();
      ASSERT_NE(task, nullptr);
      const quint64 scans = task->scans();
      task->alert();
      ASSERT_TRUE(runUntil([&] { return task->scans() >= scans + 2; })) << "the edits stall";
    }
    ASSERT_TRUE(runUntil([&] { return host.simulator().idle(); })) << "the cable never empties";
    for (int ch = 0; ch < 4; ++ch) {
      const long held = host.device().value(TovraSimulator::Address{1, 27, 0, quint8(ch)});
      held == sent[ch].last() ? ++t.editsReached : ++t.editsLost;
    }
  }

  // The editor is online while the device is there and offline once it is silent.
  void checkOnlineState(const char* when)
  {
    EXPECT_TRUE(runUntil([&] { return server->isOnlineState(); })) << "online " << when;
    host.simulator().setPresenceEnabled(false);
    EXPECT_TRUE(runUntil([&] { return !server->isOnlineState(); })) << "offline " << when;
    host.simulator().setPresenceEnabled(true);
    EXPECT_TRUE(runUntil([&] { return server->isOnlineState(); })) << "online again " << when;
  }
};

void printTable(const QList<Tally>& tallies)
{
  std::printf("%-10s %5s %5s %7s %10s %12s %10s %10s\n", "fault", "runs", "done", "failed", "mismatches",
              "longest wait", "edits in", "edits lost");
  for (const Tally& t : tallies)
    std::printf("%-10s %5d %5d %7d %10d %10.2f s %10d %10d\n", qPrintable(t.fault), t.runs, t.done, t.failed,
                t.mismatches, t.longestWait, t.editsReached, t.editsLost);
  std::fflush(stdout);
}

TEST(FaultyCable, EveryEntryReportedDoneIsTheDevicesAndNothingHangs)
{
  const struct {
    const char* name;
    const char* spec;
  } faults[] = {
      {"none", "drop=0"},
      {"drop", "drop=0.08,seed=1"},
      {"corrupt", "corrupt=0.08,seed=2"},
      {"duplicate", "duplicate=0.3,seed=3"},
      {"delay", "delay=0.06,delay-ms=1300,seed=4"},
      {"cut", "cut=0.08,seed=5"},
      {"reorder", "reorder=0.2,seed=6"},
      {"silence", "silence=0.01,silence-ms=2000,seed=7"},
      {"mix", "drop=0.02,corrupt=0.02,duplicate=0.05,delay=0.02,cut=0.02,reorder=0.05,silence=0.004,"
              "delay-ms=1300,silence-ms=2000,seed=8"},
  };
  Rig rig;
  ASSERT_TRUE(rig.ready());
  QList<Tally> tallies;
  for (const auto& f : faults) {
    SCOPED_TRACE(f.name);
    Tally t;
    t.fault = QString::fromLatin1(f.name);
    QString sentence;
    ASSERT_EQ(rig.host.setCableFaults(QString::fromLatin1(f.spec), &sentence), SimulatorCableFaults::kOk)
        << sentence.toStdString();
    for (int run = 0; run < kRunsPerFault; ++run) {
      ++t.runs;
      // Each run starts with the device there and the cable empty.
      ASSERT_TRUE(runUntil([&] { return rig.server->isOnlineState() && rig.host.simulator().idle(); }, 30));
      rig.moveEntries(t, run, true);
      ASSERT_TRUE(runUntil([&] { return rig.server->isOnlineState() && rig.host.simulator().idle(); }, 30));
      rig.moveEntries(t, run, false);
      rig.edit(t, run);
      if (testing::Test::HasFatalFailure())
        break;
    }
    rig.checkOnlineState(f.name);
    rig.host.setCableFaults(QString());
    tallies.append(t);
    EXPECT_EQ(t.mismatches, 0) << "entries reported done that differ from the device's";
    if (testing::Test::HasFatalFailure())
      break;
  }
  printTable(tallies);
  // A sound cable moves everything.
  ASSERT_FALSE(tallies.isEmpty());
  EXPECT_EQ(tallies.first().failed, 0);
  EXPECT_EQ(tallies.first().editsLost, 0);
  // Refused device input is counted and logged, never an assertion report.
  EXPECT_EQ(rig.printed.count(QStringLiteral("ASSERT:")), 0) << rig.printed.summary();
}

}  // namespace
