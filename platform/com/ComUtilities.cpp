/*
 * Wraps atomic additions, UUID objects and the task heap in small helpers that keep no state. Both
 * CreateOLEString forms end in copyUnits, which allocates the block that the receiver frees.
 */
#include "platform/com/ComUtilities.h"

#include "platform/cf/CFUUID.h"
#include "platform/cf/CoreServices.h"
#include "platform/com/ComMemory.h"

#include <atomic>
#include <cstring>

long InterlockedExchangeAdd(long* value, long amount)
{
  // fetch_add gives the old value, so the amount is added again: a decrement from 1 returns 0.
  return std::atomic_ref<long>(*value).fetch_add(amount) + amount;
}

long InterlockedIncrement(long* value)
{
  return InterlockedExchangeAdd(value, 1);
}

long InterlockedDecrement(long* value)
{
  return InterlockedExchangeAdd(value, -1);
}

HRESULT CoCreateGuid(CFUUIDBytes* place)
{
  if (!place)
    return E_FAIL;
  CFUUIDRef uuid = CFUUIDCreate(kCFAllocatorDefault);
  *place = CFUUIDGetUUIDBytes(uuid);
  // The bytes were copied out above, so the temporary object can go.
  CFRelease(uuid);
  return S_OK;
}

QUuid Guid2QUuid(const CFUUIDBytes& bytes)
{
  return uuidFromBytes(bytes);
}

CFUUIDBytes QUuid2Guid(const QUuid& uuid)
{
  return bytesFromUuid(uuid);
}

bool IsEqualIID(const CFUUIDBytes& a, const CFUUIDBytes& b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

namespace {

unsigned short* copyUnits(const char16_t* units, qsizetype count)
{
  // Two bytes per unit and one unit more for the terminator: "abc" takes (3 + 1) * 2 = 8 bytes.
  auto* out = static_cast<unsigned short*>(CoTaskMemAlloc(std::size_t(count + 1) * 2));
  if (!out)
    return nullptr;
  // With a count of 0 the source may be null, which memcpy does not allow.
  if (count > 0)
    std::memcpy(out, units, std::size_t(count) * 2);
  out[count] = 0;
  return out;
}

}  // namespace

unsigned short* CreateOLEString(const QString& text)
{
  // The length comes from the QString, so zero units inside the text are copied too, although
  // wideStrLen stops at the first.
  return copyUnits(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

unsigned short* CreateOLEString(const unsigned short* text)
{
  return copyUnits(reinterpret_cast<const char16_t*>(text), text ? wideStrLen(text) : 0);
}

long wideStrLen(const unsigned short* text)
{
  long n = 0;
  if (text)
    while (text[n])
      ++n;
  return n;
}

QString fromOLEString(const unsigned short* text)
{
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), text ? wideStrLen(text) : 0);
}

void COMPRINTF(const char*, ...) {}
