#include "SimulatorEffectLibrary.h"

namespace {

SimulatorEffectLibrary::Entry factoryEntry(const char* title, quint8 colour, qint32 seed)
{
  SimulatorEffectLibrary::Entry e;
  e.valid = true;
  e.title = QByteArray(title).leftJustified(SimulatorEffectLibrary::kTitleLength, ' ', true);
  e.protect = true;
  e.colour = colour;
  for (int i = 0; i < SimulatorEffectLibrary::kDataWords; ++i)
    e.words[i] = seed + i;
  return e;
}

}  // namespace

SimulatorEffectLibrary::SimulatorEffectLibrary()
{
  m_entries.insert(1, factoryEntry("Reverb Hall", 0, 100));
  m_entries.insert(2, factoryEntry("Reverb Room", 1, 200));
  m_entries.insert(3, factoryEntry("Reverb Plate", 2, 300));
  m_entries.insert(4, factoryEntry("Mono Delay", 3, 400));
}

SimulatorEffectLibrary::Entry SimulatorEffectLibrary::entry(int number) const
{
  if (number == kEditEntry)
    return edit(0);
  return m_entries.value(number);
}

void SimulatorEffectLibrary::setEntry(int number, const Entry& entry)
{
  if (validNumber(number))
    slot(number) = entry;
}

SimulatorEffectLibrary::Entry SimulatorEffectLibrary::edit(int unit) const
{
  return m_edits.value(unit);
}

void SimulatorEffectLibrary::setEdit(int unit, const Entry& entry)
{
  m_edits.insert(unit, entry);
}

SimulatorEffectLibrary::Entry& SimulatorEffectLibrary::slot(int number)
{
  return number == kEditEntry ? m_edits[0] : m_entries[number];
}

bool SimulatorEffectLibrary::recall(int number, int unit)
{
  if (number == kEditEntry || !validNumber(number) || !m_entries.value(number).valid)
    return false;
  m_undo = {true, unit, number, m_edits.value(unit), recalled(unit)};
  m_haveUndo = true;
  Entry recalledEntry = m_entries.value(number);
  recalledEntry.protect = false;
  m_edits.insert(unit, recalledEntry);
  m_recalled.insert(unit, number);
  m_comparing = false;
  return true;
}

bool SimulatorEffectLibrary::store(int unit, int number)
{
  if (number == kEditEntry || !validNumber(number) || m_entries.value(number).protect)
    return false;
  m_undo = {false, unit, number, m_entries.value(number), recalled(unit)};
  m_haveUndo = true;
  Entry stored = m_edits.value(unit);
  stored.valid = true;
  stored.protect = false;
  m_entries.insert(number, stored);
  m_recalled.insert(unit, number);
  return true;
}

bool SimulatorEffectLibrary::setTitle(int number, const QByteArray& title)
{
  if (!validNumber(number) || entry(number).protect)
    return false;
  slot(number).title = title.left(kTitleLength).leftJustified(kTitleLength, ' ');
  return true;
}

bool SimulatorEffectLibrary::clear(int number)
{
  if (!validNumber(number) || entry(number).protect)
    return false;
  slot(number) = Entry();
  return true;
}

bool SimulatorEffectLibrary::setProtect(int number, bool on)
{
  if (!validNumber(number) || number == kEditEntry || !m_entries.value(number).valid)
    return false;
  slot(number).protect = on;
  return true;
}

bool SimulatorEffectLibrary::setColour(int number, quint8 colour)
{
  if (!validNumber(number) || (number != kEditEntry && !m_entries.value(number).valid))
    return false;
  slot(number).colour = colour;
  return true;
}

bool SimulatorEffectLibrary::undo()
{
  if (!m_haveUndo)
    return false;
  m_haveUndo = false;
  if (m_undo.recall)
    m_edits.insert(m_undo.unit, m_undo.before);
  else
    m_entries.insert(m_undo.number, m_undo.before);
  m_recalled.insert(m_undo.unit, m_undo.recalledBefore);
  return true;
}

bool SimulatorEffectLibrary::toggleCompare()
{
  m_comparing = !m_comparing;
  return m_comparing;
}
