/*
 * Counts the strings of null-ended arrays, a null array as empty.
 */
#include "KernelLayer/values/TableInformationEntry.h"

int TTableInformationEntry::countStrings(const char* const* strings)
{
  if (!strings)
    return 0;
  int n = 0;
  while (strings[n])
    ++n;
  return n;
}

int TTableInformationEntry::count() const
{
  int n = m_count.load(std::memory_order_relaxed);
  if (n < 0) {
    n = countStrings(m_strings);
    // Relaxed order suffices: the count publishes no other data.
    m_count.store(n, std::memory_order_relaxed);
  }
  return n;
}
