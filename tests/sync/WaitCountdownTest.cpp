// Every wait of a job says what it waits for and how long it will still wait before it gives up,
// and its words move on at least once a second, in every stage: over a table of cables (clean and
// faulty) by the stage at which the device stops answering. The reply waits run by a clock that a
// moment of real time moves on by a whole sleep, so a wait of fifty seconds passes in about one;
// what the job reports is logged with that clock's time.
#include "ClockedWords.h"
#include "FaultyWire.h"
#include "SyncFixtures.h"

#include "KernelLayer/support/ReplyClock.h"
#include "KernelLayer/sync/BulkTaskThread.h"
#include "KernelLayer/sync/ParamChangeResponseHandler.h"
#include "platform/com/HostInterfaces.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>

namespace wait_countdown {

// Real time a sleep waits for a reply on its way before the clock moves on by the whole sleep.
constexpr int kRealSliceMs = 20;
// A job that has not ended after this long (real time) hangs.
constexpr double kHangSeconds = 60.0;
constexpr qint64 kSecond = 1000;

class SteppedClock : public TReplyClock {
public:
  qint64 nowMs() const override { return m_now.load(); }
  bool sleep(TWaitCondition& condition, TMutex& mutex, int milliseconds) override
  {
    if (condition.wait(&mutex, QDeadlineTimer(kRealSliceMs)))
      return true;
    m_now += milliseconds;
    return false;
  }

private:
  std::atomic<qint64> m_now{0};
};

// The cable to the device, cut at a stage: once the job says the words the stage begins with,
// nothing the editor writes reaches the device.
class StageGate : public TMIDIProxyInOut {
public:
  explicit StageGate(FaultyWire* wire) : m_wire(wire) {}
  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override { return m_cut.load() ? 1 : m_wire->write(length, data); }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
  void cut() { m_cut = true; }
  bool isCut() const { return m_cut.load(); }
  // Ends the wire's thread; before the server goes.
  void stop() { m_wire->stop(); }

private:
  std::unique_ptr<FaultyWire> m_wire;
  std::atomic<bool> m_cut{false};
};

struct StageRow {
  const char* name;
  bool fetch;
  bool full;  // a whole-library job (prologue and epilogue), else entry 150 or the current data
  int entry;
  // The words of the stage's wait, up to its countdown; the cable is cut once a text begins so.
  const char* waitWords;
  // Whether the job fails when the stage's wait runs out (the epilogue's replies are not waited
  // on to the job's result: it ends when their time is out).
  bool failsThere;
};

const StageRow kStages[] = {
    {"prologue", true, true, -1, "Configuring Tovra4000: Prologue\nWaiting for the ", true},
    {"entry", true, false, 150, "Effect Library\nWaiting for entry 150", true},
    {"read back", false, false, 150, "Effect Library\nReading back entry 150", true},
    {"current data", true, false, 256, "Effect Library\nWaiting for the current data", true},
    {"epilogue", true, true, -1, "Configuring Tovra4000: Epilogue\nWaiting for the ", false},
};

struct CableRow {
  const char* name;
  const char* spec;
};

const CableRow kCables[] = {
    {"clean", "drop=0"},
    {"drop 5 %", "drop=0.05,seed=3"},
    {"drop 30 %", "drop=0.3,seed=7"},
};

// A countdown line: what it waits for, and the whole seconds left.
const QRegularExpression kCountdown(QStringLiteral("^(.+)\\n(.+), giving up in (\\d+) s$"));

struct JobRun {
  HRESULT result = S_OK;
  bool inTime = true;
  bool cut = false;
  qint64 endMs = 0;
  QList<QPair<qint64, QString>> words;
};

// The job of the stage's row over the cable, the cable cut once the job says cutAt (null: never).
JobRun runJob(const SimulatorCableFaults& faults, const StageRow& stage, const char* cutAt)
{
  // The waits run on the stepped clock: their whole time-outs pass at once.
  SimulatorFixture f(SimulatorFixture::ReplyWaits::kDevicesOwn);
  SteppedClock clock;
  f.server->setReplyClock(&clock);
  f.server->setSendPauses(1, 1);
  // The server owns the gate, the gate the wire.
  auto* gate = new StageGate(new FaultyWire(f.simulator, f.serverPointer, faults));
  f.server->assignTransport(gate);
  f.transport = nullptr;
  if (!stage.fetch)
    f.simulator.setBulkImage('E', stage.entry - 1, f.effectRecord(1));

  struct GatedLog : WordsLog {
    using WordsLog::WordsLog;
    StageGate* gate = nullptr;
    QString cutAt;
    HRESULT MPProgress(IUnknown* source, int value, int maximum, unsigned short* text) override
    {
      QString words;
      for (int i = 0; text && text[i]; ++i)
        words.append(QChar(text[i]));
      if (words.startsWith(cutAt))
        gate->cut();
      return WordsLog::MPProgress(source, value, maximum, text);
    }
  } log(clock);
  log.gate = gate;
  log.cutAt = cutAt ? QString::fromLatin1(cutAt) : QStringLiteral("\x01");

  TMemAPIBasic::LibrarySelection* selection = nullptr;
  if (!stage.full) {
    selection = new TMemAPIBasic::LibrarySelection;
    (*selection)[QChar('E')][stage.entry] = true;
  }
  JobRun run;
  std::promise<void> ended;
  std::future<void> end = ended.get_future();
  std::thread job([&] {
    run.result = stage.fetch ? f.server->syncPcWithConsole(true, &log, selection)
                             : f.server->syncConsoleWithPc(true, &log, selection);
    ended.set_value();
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangSeconds);
  while (end.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
    QCoreApplication::sendPostedEvents();
    if (std::chrono::steady_clock::now() >= deadline) {
      run.inTime = false;
      f.server->cancelSyncrohnization();
      break;
    }
  }
  job.join();
  QCoreApplication::sendPostedEvents();
  run.endMs = clock.nowMs();
  run.cut = gate->isCut();
  run.words = log.words();
  gate->stop();
  f.server->setReplyClock(nullptr);
  return run;
}

TEST(WaitCountdown, EveryWaitSaysWhatItWaitsForAndItsSecondsLeftEverySecond)
{
  // The stages' waits: 50 s for a setting and an effect entry; no library waits longer than 200 s.
  const int parameterSeconds = 50;
  const int longestSeconds = 200;
  for (const CableRow& cable : kCables) {
    for (const StageRow& stage : kStages) {
      SCOPED_TRACE(std::string(cable.name) + " x " + stage.name);
      SimulatorCableFaults faults;
      QString sentence;
      ASSERT_EQ(SimulatorCableFaults::parse(QString::fromLatin1(cable.spec), faults, &sentence),
                SimulatorCableFaults::kOk)
          << qPrintable(sentence);
      const JobRun run = runJob(faults, stage, stage.waitWords);
      ASSERT_TRUE(run.inTime) << "the job hung";
      ASSERT_FALSE(run.words.isEmpty());
      // Whatever the cable, a job that stops at a wait has waited out its whole time-out.
      if (cable.spec == std::string("drop=0")) {
        EXPECT_TRUE(run.cut) << "the clean cable reaches the stage";
      }
      if (run.cut && stage.failsThere) {
        EXPECT_EQ(run.result, HRESULT(TParamChangeResponeHandler::kNoReply));
      }

      int countdowns = 0;
      int stageSeconds = 0;
      for (int i = 0; i < int(run.words.size()); ++i) {
        const auto& [at, words] = run.words[i];
        const qint64 until = i + 1 < int(run.words.size()) ? run.words[i + 1].first : run.endMs;
        // Never the same words for more than a second.
        EXPECT_LE(until - at, kSecond) << qPrintable(words);
        const QRegularExpressionMatch m = kCountdown.match(words);
        if (!m.hasMatch())
          continue;
        ++countdowns;
        const int seconds = m.captured(3).toInt();
        EXPECT_GE(seconds, 1) << qPrintable(words);
        EXPECT_LE(seconds, longestSeconds) << qPrintable(words);
        if (words.startsWith(QString::fromLatin1(stage.waitWords)))
          stageSeconds = std::max(stageSeconds, seconds);
      }
      EXPECT_GT(countdowns, 0);
      if (run.cut) {
        // The stage's wait says its whole time-out from its first second and counts down to 1 s;
        // then the job says where it stopped, or goes on to its end.
        EXPECT_EQ(stageSeconds, parameterSeconds);
        int last = int(run.words.size()) - 1;
        if (stage.failsThere) {
          EXPECT_TRUE(run.words.value(last).second.startsWith(QStringLiteral("Stopped at ")))
              << qPrintable(run.words.value(last).second);
          --last;
        } else {
          while (last > 0 && !kCountdown.match(run.words[last].second).hasMatch())
            --last;
        }
        EXPECT_TRUE(run.words.value(last).second.endsWith(QStringLiteral(", giving up in 1 s")))
            << qPrintable(run.words.value(last).second);
      }
      std::printf("%-10s x %-12s: %s, %d countdown words, %s\n", cable.name, stage.name,
                  run.cut ? "cut at the stage" : "ended before it", countdowns, run.result == S_OK ? "done" : "failed");
      std::fflush(stdout);
    }
  }
}

TEST(WaitCountdown, APrologueUnderALossyCableCountsDownToItsFailure)
{
  SimulatorCableFaults faults;
  ASSERT_EQ(SimulatorCableFaults::parse(QStringLiteral("drop=0.3"), faults, nullptr), SimulatorCableFaults::kOk);
  const JobRun run = runJob(faults, kStages[0], nullptr);
  ASSERT_TRUE(run.inTime);
  EXPECT_EQ(run.result, HRESULT(TParamChangeResponeHandler::kNoReply));
  ASSERT_FALSE(run.words.isEmpty());
  EXPECT_TRUE(run.words.last().second.startsWith(QStringLiteral("Stopped at Configuring Tovra4000: Prologue, the ")))
      << qPrintable(run.words.last().second);
  EXPECT_TRUE(run.words.last().second.endsWith(QStringLiteral(": no reply came from the Tovra4000.")));
  // Sampled once a second of the wait, as the dialog's two lines show them.
  std::printf("The words, sampled each second, through the prologue's wait to its failure:\n");
  int shown = 0;
  for (qint64 second = 0; second <= run.endMs / kSecond + 1; ++second) {
    QString words;
    for (const auto& [at, said] : run.words)
      if (at <= second * kSecond)
        words = said;
    std::printf("  %3lld s  %s\n", static_cast<long long>(second), qPrintable(words.replace('\n', " | ")));
    ++shown;
  }
  std::fflush(stdout);
  EXPECT_GT(shown, 1);
}

}  // namespace wait_countdown
