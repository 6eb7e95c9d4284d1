/*
 * Keeps a process-wide map from element name to value table and searches it in both directions.
 * The map is filled from g_elementNameTable at load, but lookups reach it only through an atomic
 * pointer that the first AddRef publishes and the last Release withdraws. The mutex serialises the
 * count, the publishing and the clearing, while lookups take no lock, so a caller must hold its
 * reference for the whole of a lookup.
 */
#include "memAPI2/elementLUT/NS_LookupUtility.h"

#include "memAPI2/elementLUT/ElementNameData.h"
#include "platform/threads/TMutex.h"

#include <QMutexLocker>
#include <QString>

#include <atomic>
#include <cstring>
#include <map>

namespace {

// The keys are bare pointers, so without this the map would order and find them by address instead
// of by text.
struct ltstr {
  bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

using ElementMap = std::map<const char*, const valentry*, ltstr>;

// Non-fatal check: report the condition through the toolkit's warning output and carry on.
void lutAssert(bool ok, const char* condition, int line)
{
  if (!ok)
    qWarning("ASSERT: \"%s\" in %s (%d)", condition, "memAPI2/elementLUT", line);
}
#define LUT_ASSERT(cond, text) lutAssert(static_cast<bool>(cond), text, __LINE__)

bool inRange(int value, int low, int high)
{
  return value >= low && value <= high;
}

// A function-local static is built on first use, so the map exists when the load-time fill below
// runs.
ElementMap& elementMap()
{
  static ElementMap map;
  return map;
}

void fillElementMap(ElementMap& map)
{
  // emplace leaves an existing key alone, so of two elements with one name the lower element
  // number would stay.
  for (const ElementNameEntry& entry : g_elementNameTable)
    map.emplace(entry.name, entry.values);
}

// Filled when the program is loaded; available only while a reference is held.
[[maybe_unused]] const bool s_mapFilledAtLoad = (fillElementMap(elementMap()), true);

TMutex s_mapCountMutex;
quint32 s_mapUseCount = 0;
std::atomic<const ElementMap*> s_mapOfNames{nullptr};

}  // namespace

bool NS_LookupUtility::lookup(element_s& result, const char* elementName, const char* valueName)
{
  // The asserts only warn; the test further down is what turns a null name or table away.
  LUT_ASSERT(elementName, "elem");
  const ElementMap* map = s_mapOfNames.load(std::memory_order_acquire);
  LUT_ASSERT(map, "s_mapOfNames");
  if (!elementName || !map)
    return false;

  const auto it = map->find(elementName);
  if (it == map->end())
    return false;

  const valentry* entry = it->second;
  if (valueName) {
    while (entry->name && std::strcmp(entry->name, valueName) != 0)
      ++entry;
    if (!entry->name)
      return false;
  }

  // These range checks do not stop the call either, and the result is filled after a warning too.
  LUT_ASSERT(inRange(entry->elementIndex, 0, 32767), "elementIndex >= 0 && elementIndex <= 32767");
  LUT_ASSERT(inRange(entry->valueIndex, 0, 255), "valueIndex >= 0 && valueIndex <= 255");
  LUT_ASSERT(inRange(entry->libraryBase, 1, 5), "libraryBase >= 1 && libraryBase <= 5");
  result.elementIndex = static_cast<quint16>(entry->elementIndex);
  result.valueIndex = static_cast<quint8>(entry->valueIndex & 0xFF);
  result.libraryBase = static_cast<quint8>(entry->libraryBase);
  return true;
}

bool NS_LookupUtility::reverselookup(const element_s& address, QString& elementName, QString& valueName)
{
  const ElementMap* map = s_mapOfNames.load(std::memory_order_acquire);
  LUT_ASSERT(map, "s_mapOfNames");
  if (!map)
    return false;

  for (const auto& [name, values] : *map) {
    // Every entry of a value table repeats the element index and base, so the first entry is
    // enough to identify the element.
    if (values->elementIndex != address.elementIndex || values->libraryBase != address.libraryBase)
      continue;
    // First match in name order decides; its value table must reach the value index.
    for (int i = 0; i < address.valueIndex; ++i) {
      // Each step is tested so that the walk stops at the end entry: with two names and value
      // index 3, i = 2 finds the null name before values[3] is read.
      if (!values[i].name)
        return false;
    }
    const valentry& entry = values[address.valueIndex];
    if (!entry.name)
      return false;
    elementName = QString::fromLatin1(name);
    valueName = QString::fromLatin1(entry.name);
    return true;
  }
  return false;
}

quint32 NS_LookupUtility::AddRef()
{
  QMutexLocker locker(&s_mapCountMutex);
  ++s_mapUseCount;
  if (!s_mapOfNames.load(std::memory_order_relaxed))
    initializeLookup();
  return s_mapUseCount;
}

quint32 NS_LookupUtility::Release()
{
  QMutexLocker locker(&s_mapCountMutex);
  LUT_ASSERT(s_mapUseCount > 0, "s_mapUseCount > 0");
  if (s_mapUseCount == 0)
    return 0;  // an unbalanced release changes nothing
  if (--s_mapUseCount == 0)
    terminateLookup();
  return s_mapUseCount;
}

bool NS_LookupUtility::isAvailable()
{
  return s_mapOfNames.load(std::memory_order_acquire) != nullptr;
}

void NS_LookupUtility::initializeLookup()
{
  // The last release empties the map; a new first user gets it filled again.
  ElementMap& map = elementMap();
  if (map.empty())
    fillElementMap(map);
  s_mapOfNames.store(&map, std::memory_order_release);
}

void NS_LookupUtility::terminateLookup()
{
  LUT_ASSERT(s_mapOfNames.load(std::memory_order_relaxed), "s_mapOfNames");
  // The pointer is withdrawn before the map is emptied, so a lookup that starts afterwards fails
  // as unavailable and does not search an empty map.
  s_mapOfNames.store(nullptr, std::memory_order_release);
  elementMap().clear();
}
