#pragma once
// The simulated device's effect library: numbered entries (1 and up) with a 16-character title, a
// protect flag, a display colour and a few data words, and the edit buffer of each effect unit.
// Entry 0 names the edit buffer of unit 0. Recall copies an entry into a unit's edit buffer, store
// copies a unit's edit buffer into an entry; the last recall or store can be undone once. Not
// thread-safe on its own: the simulator guards it.

#include <QByteArray>
#include <QHash>
#include <QList>

class SimulatorEffectLibrary {
public:
  static constexpr int kEditEntry = 0;
  // The highest entry number a library message can name (8192 marks the edit entry on the wire).
  static constexpr int kLastEntry = 8191;
  static constexpr int kTitleLength = 16;
  static constexpr int kDataWords = 8;

  struct Entry {
    bool valid = false;
    QByteArray title = QByteArray(kTitleLength, ' ');
    bool protect = false;
    quint8 colour = 0;
    QList<qint32> words = QList<qint32>(kDataWords, 0);
    bool operator==(const Entry& other) const = default;
  };

  // A few factory entries, 1 to 4, protected.
  SimulatorEffectLibrary();

  static bool validNumber(int number) { return number >= kEditEntry && number <= kLastEntry; }
  Entry entry(int number) const;
  void setEntry(int number, const Entry& entry);
  Entry edit(int unit) const;
  void setEdit(int unit, const Entry& entry);
  // The entry last recalled into the unit, 0 before any.
  int recalled(int unit) const { return m_recalled.value(unit, 0); }
  bool comparing() const { return m_comparing; }

  // Each returns false and changes nothing when the device refuses: an empty or unknown entry
  // recalled, a protected entry stored into, retitled or cleared.
  bool recall(int number, int unit);
  bool store(int unit, int number);
  bool setTitle(int number, const QByteArray& title);
  bool clear(int number);
  bool setProtect(int number, bool on);
  bool setColour(int number, quint8 colour);
  // Takes back the last recall or store; false when there is none.
  bool undo();
  // Switches between the edit buffer and the recalled entry; the new state.
  bool toggleCompare();

private:
  Entry& slot(int number);
  struct UndoRecord {
    bool recall = false;
    int unit = 0;
    int number = 0;
    Entry before;
    int recalledBefore = 0;
  };

  QHash<int, Entry> m_entries;
  QHash<int, Entry> m_edits;
  QHash<int, int> m_recalled;
  bool m_haveUndo = false;
  UndoRecord m_undo;
  bool m_comparing = false;
};
