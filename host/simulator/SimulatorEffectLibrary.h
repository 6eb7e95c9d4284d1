#pragma once
// The simulated device's effect library: numbered entries (1 and up), each an effect program with a
// 16-character title, a protect flag, a display colour, a data version and its effect words (the 32
// parameter words, the mix and the effect type, as the program's record holds them). The factory
// programs come with the power-on image. The edit buffer of each effect unit is not kept here: it is
// the unit's values in the device's parameter memory (TovraSimulator). Not thread-safe on its own:
// the simulator guards it.

#include <QByteArray>
#include <QHash>
#include <QList>

class SimulatorEffectLibrary {
public:
  static constexpr int kEditEntry = 0;
  // The highest entry number a library message can name (8192 marks the edit entry on the wire).
  static constexpr int kLastEntry = 8191;
  static constexpr int kTitleLength = 16;
  // The effect words of a program: the parameter words, then the mix and the effect type.
  static constexpr int kDataWords = 34;
  static constexpr int kMixWord = 32;
  static constexpr int kTypeWord = 33;

  struct Entry {
    bool valid = false;
    QByteArray title = QByteArray(kTitleLength, ' ');
    bool protect = false;
    quint8 colour = 0;
    quint16 version = 0;
    QList<qint32> words = QList<qint32>(kDataWords, 0);
    bool operator==(const Entry& other) const = default;
  };

  static bool validNumber(int number) { return number > kEditEntry && number <= kLastEntry; }
  Entry entry(int number) const { return m_entries.value(number); }
  // Every entry that holds a program, and the entry each unit last recalled or stored, by unit.
  const QHash<int, Entry>& entries() const { return m_entries; }
  const QHash<int, int>& recalledByUnit() const { return m_recalled; }
  void setEntry(int number, const Entry& entry);
  // The entry last recalled into or stored from the unit, 0 before any.
  int recalled(int unit) const { return m_recalled.value(unit, 0); }
  void setRecalled(int unit, int number) { m_recalled.insert(unit, number); }
  // Whether a compare shows the recalled entry in place of the edit buffer.
  bool comparing() const { return m_comparing; }
  void setComparing(bool on) { m_comparing = on; }

  // Each returns false and changes nothing when the device refuses: an unknown entry, a protected
  // entry stored into, retitled or cleared, an empty one protected or coloured.
  bool recallable(int number) const { return validNumber(number) && m_entries.value(number).valid; }
  bool store(int number, const Entry& edit);
  bool setTitle(int number, const QByteArray& title);
  bool clear(int number);
  bool setProtect(int number, bool on);
  bool setColour(int number, quint8 colour);

  static QByteArray paddedTitle(const QByteArray& title)
  {
    return title.left(kTitleLength).leftJustified(kTitleLength, ' ');
  }

private:
  QHash<int, Entry> m_entries;
  QHash<int, int> m_recalled;
  bool m_comparing = false;
};
