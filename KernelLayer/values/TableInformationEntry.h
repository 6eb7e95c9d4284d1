// Registry entries of the device server's value tables: a meter table (its thresholds) and a
// display string table (its null-ended strings).
#pragma once

#include <QtGlobal>

#include <atomic>

// One meter table: m_maximum entries, the closing 0xFFFF included.
struct TMeterTableInformationEntry {
  TMeterTableInformationEntry() = default;
  TMeterTableInformationEntry(const unsigned short* entries, int count) : m_maximum(count), m_entries(entries) {}

  qint32 m_maximum = 0;
  const unsigned short* m_entries = nullptr;
};

// One display string table. The string count is taken on first use and kept; the cache may be
// filled from any thread (every thread counts the same strings).
class TTableInformationEntry {
public:
  TTableInformationEntry() = default;
  explicit TTableInformationEntry(const char* const* strings) : m_strings(strings) {}
  TTableInformationEntry(const TTableInformationEntry& other)
      : m_count(other.m_count.load(std::memory_order_relaxed)), m_strings(other.m_strings)
  {
  }
  TTableInformationEntry& operator=(const TTableInformationEntry& other)
  {
    m_count.store(other.m_count.load(std::memory_order_relaxed), std::memory_order_relaxed);
    m_strings = other.m_strings;
    return *this;
  }

  const char* const* strings() const { return m_strings; }
  // The number of strings before the first null (0 for no array); counted once.
  int count() const;
  // -1 until first counted.
  int cachedCount() const { return m_count.load(std::memory_order_relaxed); }

  // The number of strings before the first null of a null-ended array.
  static int countStrings(const char* const* strings);

private:
  mutable std::atomic<qint32> m_count{-1};
  const char* const* m_strings = nullptr;
};
