// Every synchronisation job over a seeded table of faulty cables (each fault alone, mixes, a clean
// cable): after each job every image it moved is compared byte by byte with the simulator's, and
// what the editor shows of the entries (protection, colour, title) and of the tempo with the
// device's. A job that says done must leave both ends equal; every other must have failed or been
// cancelled, and none may hang. The table is printed: cable x job -> runs, done, done but differs,
// failed, hung, shown differs.
#include "FaultyWire.h"
#include "SyncFixtures.h"

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "server/ServerFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

namespace {

// Short time-outs and pauses keep the table within its time; the cable's delays stay below them.
constexpr int kTableTimeoutMs = 150;
// A job that has not ended after this long hangs.
constexpr double kHangSeconds = 20.0;
constexpr int kFirstEntry = 123;
constexpr int kLastEntry = 221;

enum class Job { kEntriesFetch, kEntriesSend, kCurrentFetch, kCurrentSend, kFullFetch, kFullSend };

struct JobRow {
  Job job;
  const char* name;
  bool fetch;
  int runs;
};

const JobRow kJobs[] = {
    {Job::kEntriesFetch, "entries fetch", true, 3}, {Job::kEntriesSend, "entries send", false, 3},
    {Job::kCurrentFetch, "current fetch", true, 2}, {Job::kCurrentSend, "current send", false, 2},
    {Job::kFullFetch, "full fetch", true, 1},       {Job::kFullSend, "full send", false, 1},
};

struct CableRow {
  const char* name;
  const char* spec;
};

const CableRow kCables[] = {
    {"clean", "drop=0"},
    {"drop", "drop=0.03,seed=11"},
    {"corrupt", "corrupt=0.03,seed=12"},
    {"duplicate", "duplicate=0.1,seed=13"},
    {"delay", "delay=0.05,delay-ms=80,seed=14"},
    {"cut", "cut=0.03,seed=15"},
    {"reorder", "reorder=0.05,seed=16"},
    {"silence", "silence=0.005,silence-ms=250,seed=17"},
    {"mix-lossy", "drop=0.01,cut=0.01,corrupt=0.01,seed=18"},
    {"mix-timing", "delay=0.03,reorder=0.02,duplicate=0.05,delay-ms=80,seed=19"},
    {"mix-all", "drop=0.005,corrupt=0.005,duplicate=0.02,delay=0.01,cut=0.005,reorder=0.01,silence=0.002,"
                "delay-ms=80,silence-ms=250,seed=20"},
};

struct Tally {
  int runs = 0;
  int done = 0;
  int doneDiffers = 0;
  int failed = 0;
  int hung = 0;
  int shownDiffers = 0;
  double seconds = 0;  // the longest job
};

using Image = std::pair<char, int>;  // letter, editor-side index

struct TableRig {
  SimulatorFixture f;
  FaultyWire* wire = nullptr;
  QList<QByteArray> records;

  explicit TableRig(const SimulatorCableFaults& faults)
  {
    for (const char letter : {'S', 'P', 'E'})
      if (TLibraryInfo* info = f.server->libMapper(false).value(quint8(letter), nullptr))
        info->setTimeout(kTableTimeoutMs);
    f.server->setParamReplyTimeout(kTableTimeoutMs);
    f.server->setSendPauses(1, 1);
    wire = new FaultyWire(f.simulator, f.serverPointer, faults);
    f.server->assignTransport(wire);
    f.transport = nullptr;
    for (int n = 1; n < kFirstEntry && records.size() < 5; ++n) {
      const QByteArray r = f.effectRecord(n);
      if (!r.isEmpty() && !records.contains(r))
        records.append(r);
    }
  }
  ~TableRig() { wire->stop(); }

  void putEditor(int entry, const QByteArray& record)
  {
    if (record.isEmpty())
      f.server->clear(kLibEffect, quint16(entry), TServerValues::dirtyAllWOkarvFlags());
    else
      f.server->setData(kLibEffect, quint16(entry), record.constData(), quint32(record.size()),
                        TServerValues::dirtyAllWOkarvFlags(), 0);
  }

  // The two ends made to differ where the job moves, so that a job that does not move an image
  // leaves them different.
  QList<Image> prepare(Job job, int run)
  {
    QList<Image> moved;
    const bool fetch = job == Job::kEntriesFetch || job == Job::kCurrentFetch || job == Job::kFullFetch;
    QList<int> entries;
    if (job == Job::kEntriesFetch || job == Job::kEntriesSend)
      entries = {kFirstEntry, kFirstEntry + 1, kFirstEntry + 2, kFirstEntry + 3};
    if (job == Job::kFullFetch || job == Job::kFullSend)
      entries = {kFirstEntry, 150, 151, 200, kLastEntry};
    for (int i = 0; i < int(entries.size()); ++i) {
      // One entry of each set holds nothing on the side the job moves from.
      const QByteArray record = i == 1 ? QByteArray() : records[(run + i) % records.size()];
      const QByteArray other = i == 1 ? records[(run + i) % records.size()] : QByteArray();
      putEditor(entries[i], fetch ? other : record);
      f.simulator.setBulkImage('E', entries[i] - 1, fetch ? record : other);
    }
    for (int entry : entries)
      moved.append({'E', entry});
    if (job == Job::kFullFetch || job == Job::kFullSend)
      for (int entry = kFirstEntry; entry <= kLastEntry; ++entry)
        if (!entries.contains(entry))
          moved.append({'E', entry});
    if (job != Job::kEntriesFetch && job != Job::kEntriesSend) {
      const TovraSimulator::Address word = TovraSimulator::effectAddress(TovraSimulator::kFirstWord, 0);
      f.simulator.setValue(word, 1 + (f.simulator.value(word) + run) % 5);
      moved.append({'S', 256});
      moved.append({'P', 256});
      moved.append({'E', 256});
    }
    return moved;
  }

  TMemAPIBasic::LibrarySelection* selection(Job job) const
  {
    if (job != Job::kEntriesFetch && job != Job::kEntriesSend)
      return nullptr;
    auto* s = new TMemAPIBasic::LibrarySelection;
    for (int entry = kFirstEntry; entry <= kFirstEntry + 3; ++entry)
      (*s)[QChar('E')][entry] = true;
    return s;
  }

  // Runs the job as the server runs it (off the GUI thread); false when it hung and was cancelled.
  bool run(const JobRow& row, HRESULT& result)
  {
    const bool allLibs = row.job != Job::kCurrentFetch && row.job != Job::kCurrentSend;
    TMemAPIBasic::LibrarySelection* s = selection(row.job);
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread job([&] {
      result = row.fetch ? f.server->syncPcWithConsole(allLibs, nullptr, s)
                         : f.server->syncConsoleWithPc(allLibs, nullptr, s);
      ended.set_value();
    });
    // Waits for the job's end, delivering what it posts to the GUI thread meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangSeconds);
    bool inTime = true;
    while (end.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
      QCoreApplication::sendPostedEvents();
      if (std::chrono::steady_clock::now() >= deadline) {
        inTime = false;
        f.server->cancelSyncrohnization();
        break;
      }
    }
    job.join();
    QCoreApplication::sendPostedEvents();
    return inTime;
  }

  static int wireOf(const Image& i) { return i.second < 256 ? i.second - 1 : i.second; }

  // The images that differ between the two ends.
  QStringList differing(const QList<Image>& moved)
  {
    QStringList out;
    for (const Image& i : moved)
      if (f.editorImage(quint8(i.first), i.second) != f.simulator.bulkImage(i.first, wireOf(i)))
        out.append(QStringLiteral("%1%2").arg(i.first).arg(i.second));
    return out;
  }

  // What the editor shows of the entries and the tempo against what the device holds.
  QStringList shownDiffering(const QList<Image>& moved, bool tempo)
  {
    QStringList out;
    CLibraryBase* lib = f.server->libraryAt(kLibEffect);
    if (!lib)
      return {QStringLiteral("no library")};
    for (const Image& i : moved) {
      if (i.first != 'E' || i.second >= 256)
        continue;
      const SimulatorEffectLibrary::Entry device = f.simulator.library().entry(i.second);
      f.server->lock();
      const bool valid = lib->HasValidData(quint16(i.second));
      quint8 title[CLibraryBase::kTitleBufferSize] = {};
      bool protect = false;
      quint8 colour = 0;
      if (valid) {
        lib->GetTitle(quint16(i.second), title);
        protect = lib->GetProtect(quint16(i.second)) != 0;
        const QByteArray record = f.effectRecord(i.second);
        colour = record.size() > int(CLibraryBase::kColourByte) ? quint8(record[CLibraryBase::kColourByte]) : 0;
      }
      f.server->unlock();
      if (valid != device.valid) {
        out.append(QStringLiteral("E%1 data").arg(i.second));
        continue;
      }
      if (!valid)
        continue;
      if (protect != device.protect)
        out.append(QStringLiteral("E%1 protection").arg(i.second));
      if (colour != device.colour)
        out.append(QStringLiteral("E%1 colour").arg(i.second));
      if (QByteArray(reinterpret_cast<const char*>(title), CLibraryBase::kTitleLength) != device.title)
        out.append(QStringLiteral("E%1 title").arg(i.second));
    }
    if (tempo) {
      const long shown = f.server->getIndParam(Elem::kEffect, Param::kEffect::kEffectBPM, 0);
      const long held = f.simulator.value(TovraSimulator::effectAddress(Param::kEffect::kEffectBPM, 0));
      if (shown != held)
        out.append(QStringLiteral("tempo %1 shown, %2 held").arg(shown).arg(held));
    }
    return out;
  }
};

TEST(FaultyCableTable, NoJobSaysDoneWhileTheEndsDifferAndNoneHangs)
{
  QList<QList<Tally>> table;
  for (const CableRow& cable : kCables) {
    SCOPED_TRACE(cable.name);
    SimulatorCableFaults faults;
    QString sentence;
    ASSERT_EQ(SimulatorCableFaults::parse(QString::fromLatin1(cable.spec), faults, &sentence),
              SimulatorCableFaults::kOk)
        << sentence.toStdString();
    TableRig rig(faults);
    ASSERT_GE(rig.records.size(), 3);
    QList<Tally> row;
    for (const JobRow& job : kJobs) {
      SCOPED_TRACE(job.name);
      Tally t;
      for (int run = 0; run < job.runs; ++run) {
        ASSERT_TRUE(pumpUntil([&] { return rig.wire->idle(); }, 10)) << "the cable never empties";
        const QList<Image> moved = rig.prepare(job.job, run);
        ++t.runs;
        HRESULT result = E_FAIL;
        const bool doubtBefore = rig.f.server->cableFailureSeen();
        const auto start = std::chrono::steady_clock::now();
        const bool ended = rig.run(job, result);
        t.seconds =
            std::max(t.seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ended) {
          ++t.hung;
          ADD_FAILURE() << job.name << " run " << run << " hangs";
          continue;
        }
        if (result != S_OK) {
          ++t.failed;
          EXPECT_TRUE(rig.f.server->cableFailureSeen() || result == HRESULT(1223)) << result;
          continue;
        }
        ++t.done;
        const QStringList differs = rig.differing(moved);
        if (!differs.isEmpty()) {
          ++t.doneDiffers;
          ADD_FAILURE() << job.name << " run " << run << " is done and differs at " << differs.join(' ').toStdString();
        }
        const bool full = job.job != Job::kEntriesFetch && job.job != Job::kEntriesSend;
        const QStringList shown = rig.shownDiffering(moved, full);
        if (!shown.isEmpty()) {
          ++t.shownDiffers;
          ADD_FAILURE() << job.name << " run " << run
                        << " is done and shows other than the device holds: " << shown.join(", ").toStdString();
        }
        // Only a job of the whole memory speaks for every edit; one of some entries or of the
        // current data alone leaves a doubt that stood before it.
        if (job.job == Job::kFullFetch || job.job == Job::kFullSend) {
          EXPECT_FALSE(rig.f.server->cableFailureSeen()) << "a job of the whole memory done leaves no doubt";
        } else if (doubtBefore) {
          EXPECT_TRUE(rig.f.server->cableFailureSeen()) << "a job of some data done leaves the doubt";
        }
      }
      row.append(t);
    }
    table.append(row);
    if (QByteArray(cable.name) == "clean") {
      for (const Tally& t : std::as_const(row))
        EXPECT_EQ(t.done, t.runs) << "a clean cable moves everything";
    }
  }
  std::printf("%-11s %-14s %5s %5s %17s %7s %5s %13s %12s\n", "cable", "job", "runs", "done", "done but differs",
              "failed", "hung", "shown differs", "longest job");
  for (int c = 0; c < int(table.size()); ++c)
    for (int j = 0; j < int(table[c].size()); ++j) {
      const Tally& t = table[c][j];
      std::printf("%-11s %-14s %5d %5d %17d %7d %5d %13d %10.2f s\n", kCables[c].name, kJobs[j].name, t.runs, t.done,
                  t.doneDiffers, t.failed, t.hung, t.shownDiffers, t.seconds);
    }
  std::fflush(stdout);
}

}  // namespace
