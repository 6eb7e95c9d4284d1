/*
 * Guards each change to the entry map: an edit that fails its number, presence or protect check
 * returns before anything is touched.
 */
#include "SimulatorEffectLibrary.h"

void SimulatorEffectLibrary::setEntry(int number, const Entry& entry)
{
  if (!validNumber(number))
    return;
  // An invalid entry removes its number, so the map holds only entries that recallable() accepts.
  // Protection is not consulted here, unlike in store().
  if (entry.valid)
    m_entries.insert(number, entry);
  else
    m_entries.remove(number);
}

bool SimulatorEffectLibrary::store(int number, const Entry& edit)
{
  // A number absent from the map yields a default, unprotected entry, so storing into an empty
  // place passes.
  if (!validNumber(number) || m_entries.value(number).protect)
    return false;
  Entry stored = edit;
  stored.valid = true;
  stored.protect = false;
  m_entries.insert(number, stored);
  return true;
}

bool SimulatorEffectLibrary::setTitle(int number, const QByteArray& title)
{
  if (!recallable(number) || m_entries.value(number).protect)
    return false;
  m_entries[number].title = paddedTitle(title);
  return true;
}

bool SimulatorEffectLibrary::clear(int number)
{
  if (!validNumber(number) || m_entries.value(number).protect)
    return false;
  m_entries.remove(number);
  return true;
}

bool SimulatorEffectLibrary::setProtect(int number, bool on)
{
  if (!recallable(number))
    return false;
  m_entries[number].protect = on;
  return true;
}

bool SimulatorEffectLibrary::setColour(int number, quint8 colour)
{
  if (!recallable(number))
    return false;
  m_entries[number].colour = colour;
  return true;
}
