// The round trip through the device: the editor online with the device simulator over the host's
// own ports, each operation a user makes, then "Tovra4000 -> PC" (a device-to-computer
// synchronisation of all libraries). What the editor showed before the synchronisation it shows
// after it, value for value, since the device keeps what the editor sent it; where an operation
// leaves the device out (an edit made offline), the synchronisation brings back what the device
// keeps, and the case says so.
#include "LibraryListOnline.h"
#include "online/OnlineFixtures.h"

#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/proxies/ParamInfo.h"
#include "Widgets/CLibraryList/CLibOperatorFileGen.h"
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/EffectLibraryTables.h"
#include "memAPI2/library/LibraryKinds.h"
#include "support/EditorWorkspace.h"
#include "support/HostWithSimulator.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

namespace {

// The user entries U1 to U99 follow the factory programs.
constexpr int kFirstUser = 123;
constexpr int kLastUser = 221;
constexpr int kUser1 = kFirstUser;
// The parameter a knob turns in the effect editor (a word every program has), and the edit.
constexpr int kKnob = Param::kEffect::kEffectParam4;
constexpr int kTurn = 3;

struct Rows : TLibraryListRows {
  int numRows() const override { return kLastUser; }
  CLibOperatorBasic* partnerOperator() const override { return nullptr; }
};

// What the editor shows of the effect library: the program of effect unit 0 (title, words, mix,
// type), the entry last recalled and whether it was edited since, the compare state and every
// user entry's record.
struct EditorState {
  QList<long> unit;
  long recalled = 0;
  long edited = 0;
  long comparing = 0;
  QMap<int, QByteArray> entries;
  bool operator==(const EditorState& other) const = default;
};

std::string differences(const EditorState& a, const EditorState& b)
{
  std::string out;
  for (int p = 0; p < int(qMin(a.unit.size(), b.unit.size())); ++p)
    if (a.unit[p] != b.unit[p])
      out += " unit 0 parameter " + std::to_string(p) + ": " + std::to_string(a.unit[p]) + " then " +
             std::to_string(b.unit[p]) + ";";
  if (a.recalled != b.recalled)
    out += " recalled " + std::to_string(a.recalled) + " then " + std::to_string(b.recalled) + ";";
  if (a.edited != b.edited)
    out += " edit flag " + std::to_string(a.edited) + " then " + std::to_string(b.edited) + ";";
  if (a.comparing != b.comparing)
    out += " compare " + std::to_string(a.comparing) + " then " + std::to_string(b.comparing) + ";";
  for (int n = kFirstUser; n <= kLastUser; ++n)
    if (a.entries.value(n) != b.entries.value(n))
      out += " U" + std::to_string(n - kFirstUser + 1) + (a.entries.value(n).isEmpty() ? " empty" : " held") +
             (b.entries.value(n).isEmpty() ? " then empty;" : " then held;");
  return out;
}

int bulkRequests(const QList<QByteArray>& messages)
{
  int n = 0;
  for (const QByteArray& m : messages)
    n += m.size() == 16 && quint8(m[2]) == 0x20 && quint8(m[3]) == 0x7E && m[12] == 'E' ? 1 : 0;
  return n;
}

// The Library list of the device's effect library, with the list of a library file loaded from disk
// beside it.
class Rig : public LibraryListOnline {
public:
  Rig() : LibraryListOnline(kLastUser) {}

  ::Rows fileRows;
  CLibOperatorFileGen file{&fileRows, kLibEffect};

  bool ready()
  {
    if (!LibraryListOnline::ready())
      return false;
    file.assignServer(server);
    file.setFileData(&disks);
    return true;
  }

  long knob() const { return server->getIndParam(Elem::kEffect, kKnob, 0); }
  long deviceKnob() const { return host.device().value(TovraSimulator::effectAddress(kKnob, 0)); }
  // A turn of the knob that stays inside its range.
  long turned() const { return knob() >= kTurn ? knob() - kTurn : knob() + kTurn; }
  void turnKnob(long to)
  {
    server->setIndParam(Elem::kEffect, kKnob, 0, to, TServerValues::dirtyAllFlags(), kPostToDevice);
  }

  EditorState state() const
  {
    EditorState s;
    for (int p = 0; p <= Param::kEffect::kEffectType; ++p)
      s.unit.append(server->getIndParam(Elem::kEffect, p, 0));
    s.recalled = server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibNow, 0);
    s.edited = server->getIndParam(Elem::kBackupMemoryEfLibrary, Param::kBackupMemoryEfLibrary::kMemEfLibEditFlag, 0);
    s.comparing = server->isNowComparing() ? 1 : 0;
    for (int n = kFirstUser; n <= kLastUser; ++n) {
      if (!server->hasValidData(kLibEffect, quint16(n)))
        continue;
      QByteArray r(int(kEffectRecordBytes), '\0');
      if (server->getData(kLibEffect, quint16(n), r.data(), quint32(r.size())) == 0)
        s.entries.insert(n, r);
    }
    return s;
  }

  // "Tovra4000 -> PC" of all libraries and the other direction, run as the synchronisation dialog runs it (off the GUI
  // thread, which meanwhile takes the device's answers).
  HRESULT fetch() { return synchronise(true); }
  // "PC -> Tovra4000" of all libraries.
  HRESULT send() { return synchronise(false); }
  HRESULT synchronise(bool fetching)
  {
    std::atomic<bool> done{false};
    HRESULT result = E_FAIL;
    std::thread job([&] {
      result = fetching ? server->syncPcWithConsole(true, nullptr, nullptr)
                        : server->syncConsoleWithPc(true, nullptr, nullptr);
      done = true;
    });
    const bool ended = runUntil([&] { return done.load(); }, 120.0);
    if (!ended)
      server->cancelSyncrohnization();
    job.join();
    return ended ? result : E_FAIL;
  }

  // A program of the factory recalled and stored into a user entry, as the library list does it.
  bool storeProgram(int factory, int entry)
  {
    return list.recallLibrary(quint16(factory), TServerValues::dirtyAllFlags()) == 0 &&
           list.storeLibrary(quint16(entry)) == 0 && runUntil([&] {
             return host.device().library().entry(entry).valid &&
                    host.device().library().entry(entry).words == host.device().library().entry(factory).words;
           });
  }

  // A knob turn as a gesture makes it: the value before it kept for undo, then the turn, which
  // reaches the device. The value before.
  long turnWithUndo()
  {
    const long was = knob();
    const TovraSimulator::Address a = TovraSimulator::effectAddress(kKnob, 0);
    TParamInfo record;
    record.libraryBase = a.base;
    record.elementIndex = qint16(a.element);
    record.paramIndex = a.value;
    record.channel = a.channel;
    record.value = qint32(was);
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    QDataStream out(buffer);
    TParamInfoWriter(record, &out);
    buffer->close();
    server->pushUndoObject(buffer, true, true, false);
    const long to = turned();
    turnKnob(to);
    runUntil([&] { return deviceKnob() == to; });
    return was;
  }

  // A library file's row holding the factory program, as a file read from disk gives it.
  bool loadFileRow(int row, int factory)
  {
    QByteArray r(int(kEffectRecordBytes), '\0');
    if (server->getData(kLibEffect, quint16(factory), r.data(), quint32(r.size())) != 0)
      return false;
    disks.setItemData(unsigned(row), r.constData(), unsigned(r.size()));
    return disks.isValidItem(unsigned(row));
  }

  void compare()
  {
    server->postCompareRequest();
    server->postCompareResultRequest();
  }
};

// One user operation of the round trip.
struct Case {
  const char* name;
  std::function<bool(Rig&)> act;  // the user's operation; false when it could not be made
  // Empty when the editor shows after the synchronisation what it showed before it; else what
  // the device keeps that the editor did not send it.
  const char* deviceKeeps = nullptr;
};

// A failed case is printed as its operation.
void PrintTo(const Case& c, std::ostream* out)
{
  *out << c.name;
}

// The operation's words as a test name: "a recall of P2" is ARecallOfP2.
std::string testName(const ::testing::TestParamInfo<Case>& info)
{
  std::string name;
  bool wordStarts = true;
  for (const char* p = info.param.name; *p; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (ch == '\'')  // "a file's program" is AFilesProgram
      continue;
    if (!std::isalnum(ch)) {
      wordStarts = true;
      continue;
    }
    name += wordStarts ? char(std::toupper(ch)) : char(ch);
    wordStarts = false;
  }
  return name;
}

const Case kCases[] = {
    {"a knob turned online",
     [](Rig& r) {
       const long to = r.turned();
       r.turnKnob(to);
       return runUntil([&] { return r.deviceKnob() == to; });
     }},
    {"a knob turn undone",
     [](Rig& r) {
       const long was = r.turnWithUndo();
       r.server->doUndo();
       return runUntil([&] { return r.knob() == was && r.deviceKnob() == was; });
     }},
    {"a knob turn undone and redone",
     [](Rig& r) {
       const long was = r.turnWithUndo();
       const long to = r.knob();
       r.server->doUndo();
       if (!runUntil([&] { return r.deviceKnob() == was; }))
         return false;
       r.server->doRedo();
       return runUntil([&] { return r.knob() == to && r.deviceKnob() == to; });
     }},
    {"a recall of P2", [](Rig& r) { return r.list.recallLibrary(2, TServerValues::dirtyAllFlags()) == 0; }},
    {"a store into U1 and U2", [](Rig& r) { return r.storeProgram(2, kUser1) && r.storeProgram(10, kUser1 + 1); }},
    {"a new title for U6",
     [](Rig& r) {
       return r.storeProgram(10, kUser1 + 5) && r.list.setTitle(kUser1 + 5, QStringLiteral("ROUND TRIP")) == 0;
     }},
    {"a clear of U4",
     [](Rig& r) { return r.storeProgram(8, kUser1 + 3) && r.list.clearLibrary(kUser1 + 3, false) == 0; }},
    {"a protect of U3",
     [](Rig& r) { return r.storeProgram(9, kUser1 + 2) && r.list.setProtect(kUser1 + 2, true) == 0; }},
    {"yellow for U2",
     [](Rig& r) { return r.storeProgram(9, kUser1 + 1) && r.list.setLCDBackColor(kUser1 + 1, 2) == 0; }},
    {"a drag copy of U1 onto U8",
     [](Rig& r) {
       QList<int> from{kUser1};
       return r.storeProgram(11, kUser1) && r.list.copyLibrary(&r.list, from, kUser1 + 7) == 0;
     }},
    {"a drag swap of U1 and U3",
     [](Rig& r) {
       return r.storeProgram(11, kUser1) && r.storeProgram(13, kUser1 + 2) &&
              r.list.swapLibrary(&r.list, kUser1, kUser1 + 2) == 0;
     }},
    {"a drag move of U2 between U6 and U7",
     [](Rig& r) {
       for (int k = 0; k < 5; ++k)
         if (!r.storeProgram(8 + k, kUser1 + k))
           return false;
       return r.list.insertLibrary(kUser1 + 1, kUser1 + 6, 1) == 0;
     }},
    {"a library file's program dropped on U9",
     [](Rig& r) {
       QList<int> from{1};
       return r.loadFileRow(1, 14) && r.list.copyLibrary(&r.file, from, kUser1 + 8) == 0 &&
              runUntil([&] { return r.host.device().library().entry(kUser1 + 8).valid; });
     }},
    {"a drag swap of a library file's program and U2",
     [](Rig& r) {
       return r.loadFileRow(2, 16) && r.storeProgram(9, kUser1 + 1) && r.list.swapLibrary(&r.file, 2, kUser1 + 1) == 0;
     }},
    {"an undo of a recall",
     [](Rig& r) {
       if (r.list.recallLibrary(3, TServerValues::dirtyAllFlags()) != 0 || !r.settled())
         return false;
       return r.list.executeMemAPIUndo(r.list.targetModule(), TServerValues::dirtyAllFlags()) == 0;
     }},
    {"compare twice after an edit of P2",
     [](Rig& r) {
       if (r.list.recallLibrary(2, TServerValues::dirtyAllFlags()) != 0 || !r.settled())
         return false;
       const long to = r.turned();
       r.turnKnob(to);
       if (!runUntil([&] { return r.deviceKnob() == to; }))
         return false;
       r.compare();
       if (!runUntil([&] { return r.server->isNowComparing(); }) || !r.settled())
         return false;
       r.compare();
       return runUntil([&] { return !r.server->isNowComparing() && r.knob() == to; });
     }},
    {"a knob turned and U5 stored offline, then online and PC -> Tovra4000",
     [](Rig& r) {
       if (!r.storeProgram(12, kUser1 + 4))
         return false;
       r.server->setOnline(false);
       r.turnKnob(r.turned());
       if (r.list.storeLibrary(kUser1 + 4) != 0 || !r.settled())
         return false;
       r.server->setOnline(true);
       return runUntil([&] { return r.server->isOnlineState(); }) && r.settled() && r.send() == S_OK;
     }},
    {"a knob turned offline, then online",
     [](Rig& r) {
       r.server->setOnline(false);
       r.turnKnob(r.turned());
       if (!r.settled())
         return false;
       r.server->setOnline(true);
       return runUntil([&] { return r.server->isOnlineState(); });
     },
     "the device's own value of the knob: an edit made offline never reached it, and Tovra4000 -> PC "
     "puts back what the device holds"},
};

// Each operation is a case of its own, named by it: one that fails leaves the others to run.
class DeviceRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(DeviceRoundTrip, WhatTheEditorShowsTheDeviceSendsBack)
{
  const Case& c = GetParam();
  SCOPED_TRACE(c.name);
  Rig rig;
  ASSERT_TRUE(rig.ready());
  ASSERT_TRUE(c.act(rig));
  ASSERT_TRUE(rig.settled());
  const EditorState before = rig.state();
  rig.host.device().clearReceived();
  ASSERT_EQ(rig.fetch(), S_OK);
  // Every user entry and the edit buffer were asked for.
  EXPECT_GE(bulkRequests(rig.host.device().received()), kLastUser - kFirstUser + 2);
  ASSERT_TRUE(rig.settled());
  const EditorState after = rig.state();
  if (!c.deviceKeeps) {
    EXPECT_TRUE(before == after) << "Tovra4000 -> PC changed:" << differences(before, after);
    return;
  }
  EXPECT_FALSE(before == after) << c.deviceKeeps;
  EXPECT_EQ(rig.knob(), rig.deviceKnob()) << c.deviceKeeps;
}

INSTANTIATE_TEST_SUITE_P(Operations, DeviceRoundTrip, ::testing::ValuesIn(kCases), testName);

}  // namespace
