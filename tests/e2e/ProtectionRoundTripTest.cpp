// An entry's protection through every synchronisation and every move of the Library list: the
// editor online with the device simulator over the host's own ports, locked and unlocked user
// entries at both ends, then a send (the Library list's and the synchronisation dialog's full one),
// a fetch, or a move of the list. Afterwards the editor shows each entry locked where the device
// keeps it locked, and refuses a store into it as the device does.
#include "LibraryListOnline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The user entries U1 to U10 of the effect library, the ones the cases use.
constexpr int kLockUser1 = 123;
constexpr int kLockUsers = 10;

// One user entry as an end shows it: empty, or a program's title with its lock.
struct ShownEntry {
  bool held = false;
  QByteArray title;
  bool locked = false;
};

std::string describeEntries(const QMap<int, ShownEntry>& entries)
{
  std::string out;
  for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
    out += " U" + std::to_string(it.key() - kLockUser1 + 1) + ":";
    out += it->held ? it->title.toStdString() + (it->locked ? " locked" : "") : std::string("empty");
    out += ";";
  }
  return out;
}

class LockRig : public LibraryListOnline {
public:
  LockRig() : LibraryListOnline(kLockUser1 + kLockUsers) {}

  // A factory program stored into a user entry through the list, locked or not, at both ends.
  bool put(int factory, int entry, bool locked)
  {
    if (list.recallLibrary(quint16(factory), TServerValues::dirtyAllFlags()) != 0 ||
        list.storeLibrary(quint16(entry)) != 0)
      return false;
    if (!runUntil([&] { return host.device().library().entry(entry).valid; }))
      return false;
    if (locked && (list.setProtect(quint16(entry), true) != 0 ||
                   !runUntil([&] { return host.device().library().entry(entry).protect; })))
      return false;
    return settled();
  }

  QMap<int, ShownEntry> editor()
  {
    QMap<int, ShownEntry> out;
    for (int n = kLockUser1; n < kLockUser1 + kLockUsers; ++n) {
      ShownEntry s;
      s.held = list.hasValidData(quint16(n));
      if (s.held) {
        s.title = list.getTitle(quint16(n)).toLatin1().trimmed();
        s.locked = list.getProtect(quint16(n));
      }
      out.insert(n, s);
    }
    return out;
  }

  QMap<int, ShownEntry> device() const
  {
    QMap<int, ShownEntry> out;
    for (int n = kLockUser1; n < kLockUser1 + kLockUsers; ++n) {
      const SimulatorEffectLibrary::Entry e = host.device().library().entry(n);
      ShownEntry s;
      s.held = e.valid;
      if (s.held) {
        s.title = e.title.left(16).trimmed();
        s.locked = e.protect;
      }
      out.insert(n, s);
    }
    return out;
  }

  // The Library list's send of the device list: every user entry.
  bool librarySend()
  {
    auto* selection = new TMemAPIBasic::LibrarySelection;
    for (int n = kLockUser1; n < kLockUser1 + kLockUsers; ++n)
      (*selection)[QChar('E')][n] = true;
    return job(true, selection);
  }
};

// The entries the cases start from: U1 and U3 locked, U2 and U4 full, U5 empty.
bool startingEntries(LockRig& r)
{
  return r.put(2, kLockUser1, true) && r.put(8, kLockUser1 + 1, false) && r.put(10, kLockUser1 + 2, true) &&
         r.put(11, kLockUser1 + 3, false);
}

TEST(ProtectionRoundTrip, EveryJobAndMoveKeepsTheLocksOnScreenAndOnTheDevice)
{
  struct Case {
    const char* name;
    std::function<bool(LockRig&)> act;
    int locksAdded = 0;  // a copy of a locked entry makes a second locked program
  };
  const Case cases[] = {
      {"PC -> Tovra4000 from the synchronisation dialog", [](LockRig& r) { return r.job(true); }},
      {"the Library list's send", [](LockRig& r) { return r.librarySend(); }},
      {"Tovra4000 -> PC from the synchronisation dialog", [](LockRig& r) { return r.job(false); }},
      {"a locked entry swapped with a full one",
       [](LockRig& r) { return r.list.swapLibrary(&r.list, kLockUser1, kLockUser1 + 1) == 0 && r.settled(); }},
      {"two locked entries swapped",
       [](LockRig& r) { return r.list.swapLibrary(&r.list, kLockUser1, kLockUser1 + 2) == 0 && r.settled(); }},
      {"a locked entry swapped with an empty one",
       [](LockRig& r) { return r.list.swapLibrary(&r.list, kLockUser1 + 2, kLockUser1 + 4) == 0 && r.settled(); }},
      {"a block of a locked and a full entry moved onto full entries",
       [](LockRig& r) { return r.list.insertLibrary(kLockUser1, kLockUser1 + 4, 2) == 0 && r.settled(); }},
      {"a full entry moved between two locked ones",
       [](LockRig& r) { return r.list.insertLibrary(kLockUser1 + 3, kLockUser1 + 1, 1) == 0 && r.settled(); }},
      {"a locked entry copied onto a full one",
       [](LockRig& r) {
         QList<int> from{kLockUser1};
         return r.list.copyLibrary(&r.list, from, kLockUser1 + 3) == 0 && r.settled();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LockRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(startingEntries(rig));
    const QMap<int, ShownEntry> lockedBefore = rig.editor();
    ASSERT_EQ(describeEntries(lockedBefore), describeEntries(rig.device()));
    ASSERT_TRUE(c.act(rig));

    // Each program keeps its own lock wherever it went, and the editor shows what the device holds.
    const QMap<int, ShownEntry> shown = rig.editor();
    EXPECT_EQ(describeEntries(shown), describeEntries(rig.device())) << "the editor, then the device";
    int locked = 0;
    for (const ShownEntry& s : shown)
      locked += s.locked ? 1 : 0;
    int lockedAtFirst = 0;
    for (const ShownEntry& s : lockedBefore)
      lockedAtFirst += s.locked ? 1 : 0;
    // Nothing drops a lock, nor adds one but a copy.
    EXPECT_EQ(locked, lockedAtFirst + c.locksAdded) << describeEntries(shown);
    // A store into a locked entry is refused in the editor, as the device refuses it.
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
      if (it->locked) {
        EXPECT_NE(rig.list.storeLibrary(quint16(it.key())), 0) << "U" << it.key() - kLockUser1 + 1;
      }
    }
    ASSERT_TRUE(rig.settled());
    EXPECT_EQ(describeEntries(rig.editor()), describeEntries(shown)) << "after the refused stores";
    EXPECT_EQ(describeEntries(rig.device()), describeEntries(shown)) << "the device after the refused stores";

    // The other direction brings back the same, and the same direction again keeps it.
    ASSERT_TRUE(rig.job(false));
    EXPECT_EQ(describeEntries(rig.editor()), describeEntries(shown)) << "after Tovra4000 -> PC";
    ASSERT_TRUE(rig.job(true));
    EXPECT_EQ(describeEntries(rig.editor()), describeEntries(shown)) << "after PC -> Tovra4000";
    EXPECT_EQ(describeEntries(rig.device()), describeEntries(shown)) << "the device after PC -> Tovra4000";
  }
}

}  // namespace
