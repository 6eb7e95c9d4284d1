// On a slow cable every answer of the device comes late, yet well within its time-out: a whole
// fetch's prologue asks for 38 settings one after another, and its words must still move on every
// second and name the setting asked for. The cable here holds each answer back by a time of a
// reply clock of its own, which moves only while the job sleeps for a reply: a fetch whose answers
// take seconds runs in a moment, and what it says is sampled each second of that clock.
#include "ClockedWords.h"
#include "SyncFixtures.h"

#include "KernelLayer/sync/BulkTaskThread.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace slow_cable_words {

constexpr qint64 kSecond = 1000;

// The cable and its clock: each message's answers arrive the delay after it was written.
class SlowCable : public TMIDIProxyInOut, public TReplyClock {
public:
  SlowCable(TovraSimulator& simulator, TMemAPI*& server, int delayMs)
      : m_simulator(simulator), m_server(server), m_delay(delayMs), m_thread([this] { run(); })
  {
  }
  ~SlowCable() override { stop(); }
  SlowCable(const SlowCable&) = delete;
  SlowCable& operator=(const SlowCable&) = delete;

  // Ends the thread that reads the answers into the server; before the server goes.
  void stop()
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
      m_thread.join();
  }

  int read(int, void const*) override { return 0; }
  int write(int length, void const* data) override
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop)
      return 0;
    const QList<QByteArray> answers = m_simulator.handle(QByteArray(static_cast<const char*>(data), length));
    if (!answers.isEmpty())
      m_inFlight.push_back({m_now.load() + m_delay, answers});
    return 1;
  }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }

  qint64 nowMs() const override { return m_now.load(); }
  bool sleep(TWaitCondition& condition, TMutex& mutex, int milliseconds) override
  {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      const qint64 until = m_now.load() + milliseconds;
      if (m_inFlight.empty() || m_inFlight.front().due > until) {
        m_now = until;
        return false;
      }
      // The next answers arrive within the sleep: the clock moves on to them and they are read.
      m_now = m_inFlight.front().due;
      m_arriving = m_inFlight.front().answers;
      m_inFlight.pop_front();
      m_read = false;
    }
    m_wake.notify_all();
    // Woken by the answer waited for; answers that are not it end the sleep all the same.
    for (;;) {
      if (condition.wait(&mutex, QDeadlineTimer(10)))
        return true;
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_read)
        return false;
    }
  }

private:
  struct InFlight {
    qint64 due;
    QList<QByteArray> answers;
  };

  void run()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
      if (m_arriving.isEmpty()) {
        m_wake.wait(lock);
        continue;
      }
      const QList<QByteArray> answers = std::exchange(m_arriving, {});
      lock.unlock();
      for (const QByteArray& answer : answers)
        if (m_server)
          m_server->read(int(answer.size()), answer.constData());
      lock.lock();
      m_read = true;
    }
  }

  TovraSimulator& m_simulator;
  TMemAPI*& m_server;
  const int m_delay;
  std::atomic<qint64> m_now{0};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<InFlight> m_inFlight;
  QList<QByteArray> m_arriving;
  bool m_read = true;
  bool m_stop = false;
  std::thread m_thread;
};

// What a user reads at each whole second of the clock from..to: the last words said by then.
QStringList sampled(const QList<QPair<qint64, QString>>& words, qint64 from, qint64 to)
{
  QStringList out;
  for (qint64 at = from; at <= to; at += kSecond) {
    QString shown;
    for (const auto& [when, said] : words)
      if (when <= at)
        shown = said;
    out << shown;
  }
  return out;
}

TEST(SlowCableWords, APrologueOnASlowCableNamesEachSettingAndMovesOnEverySecond)
{
  const QRegularExpression named(QStringLiteral(
      "^Configuring Tovra4000: Prologue\\nWaiting for the (.+) \\(setting (\\d+) of 38\\)(, giving up in (\\d+) s)?$"));
  const struct {
    const char* name;
    int delayMs;
  } cables[] = {
      // About what --sim-faults delay=0.5 gives: half the messages held back 300 ms each way.
      {"0.35 s an answer", 350},
      {"0.9 s an answer", 900},
      {"1.5 s an answer", 1500},
  };
  for (const auto& cable : cables) {
    SCOPED_TRACE(cable.name);
    SimulatorFixture f;
    auto* slow = new SlowCable(f.simulator, f.serverPointer, cable.delayMs);
    f.server->assignTransport(slow);
    f.transport = nullptr;
    f.server->setReplyClock(slow);
    f.server->setSendPauses(1, 1);
    WordsLog log(*slow);
    HRESULT result = E_FAIL;
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread job([&] {
      result = f.server->syncPcWithConsole(false, &log, nullptr);
      ended.set_value();
    });
    while (end.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
      QCoreApplication::sendPostedEvents();
    job.join();
    slow->stop();
    f.server->setReplyClock(nullptr);
    EXPECT_EQ(result, S_OK);

    // The prologue's words, from its first to the first of the next stage.
    const QList<QPair<qint64, QString>> words = log.words();
    qint64 first = -1, last = -1;
    QList<int> numbers;
    for (const auto& [at, said] : words) {
      if (!said.startsWith(TBulkTaskThread::prologueText()))
        continue;
      if (first < 0)
        first = at;
      last = at;
      const QRegularExpressionMatch m = named.match(said);
      if (m.hasMatch() && (numbers.isEmpty() || numbers.last() != m.captured(2).toInt()))
        numbers << m.captured(2).toInt();
    }
    ASSERT_GE(first, 0);
    // Every setting in its turn, each named.
    ASSERT_EQ(numbers.size(), 38);
    for (int n = 0; n < 38; ++n)
      EXPECT_EQ(numbers[n], n + 1);
    // Sampled each second: never the same words twice running.
    const QStringList seconds = sampled(words, first, last);
    EXPECT_GE(seconds.size(), int(38 * cable.delayMs / kSecond));
    for (int i = 1; i < seconds.size(); ++i)
      EXPECT_NE(seconds[i], seconds[i - 1]) << "second " << i << ": " << qPrintable(seconds[i]);
    std::printf("The prologue's words on a cable of %s, each second:\n", cable.name);
    for (int i = 0; i < seconds.size(); ++i)
      std::printf("  %3d s  %s\n", i, qPrintable(QString(seconds[i]).replace('\n', " | ")));
    std::fflush(stdout);
  }
}

}  // namespace slow_cable_words
