/*
 * Translates the bulk indexes of one library into what its data accessor needs: library entry or
 * current data, the library or bank number, and the module index. rangeOf finds the range that
 * holds an index, and the other translations build on it. The range list is only read, while the
 * accessor is owned and deleted here. The block store can be emptied through a const descriptor,
 * since its fields are mutable.
 */
#include "KernelLayer/accessors/LibraryInfo.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "platform/diagnostics/SystemAssert.h"

namespace {

constexpr int kCurrentDataOffset = 256;
constexpr int kBankedStartFirst = 256;
constexpr int kBankedStartLast = 768;
constexpr int kAlternativeBankBase = 8448;
constexpr int kBankSize = 128;

}  // namespace

TLibraryInfo::TLibraryInfo(int baseNumber, quint8 order, quint8 documentOrder, quint8 recordKind, unsigned char letter,
                           TGetSetDataInterface* accessor, qint8 functionCode, int libKind, const TIndexRange* ranges,
                           const QString& name, int timeout)
    : m_editRangeVector(ranges), m_baseNumber(baseNumber), m_order(order), m_documentOrder(documentOrder),
      m_recordKind(recordKind), m_letter(letter), m_accessor(accessor), m_functionCode(functionCode),
      m_libKind(libKind), m_name(name), m_timeout(timeout)
{
  reset();
}

TLibraryInfo::~TLibraryInfo()
{
  delete m_accessor;
}

const TIndexRange* TLibraryInfo::rangeOf(int index) const
{
  if (!m_editRangeVector)
    return nullptr;
  // The first match wins, so the order of overlapping ranges matters. Without the closing negative
  // record the loop would run past the list.
  for (const TIndexRange* it = m_editRangeVector; it->m_start >= 0; ++it) {
    // This record's end is -1, so the ordinary test below could never match it.
    if (it->m_start == TIndexRange::kAlternativeStart && it->m_end < 0) {
      if (index == TIndexRange::kAlternativeStart)
        return it;
    } else if (it->m_start <= index && index <= it->m_end) {
      return it;
    }
  }
  return nullptr;
}

bool TLibraryInfo::setDataCase(const TIndexRange& range) const
{
  // An offset of 255 still means library entries, 256 already means current data.
  return range.m_offset < kCurrentDataOffset;
}

bool TLibraryInfo::setDataCase(int index) const
{
  if (!SYS_ASSERT(m_editRangeVector, "m_editRangeVector"))
    return true;
  const TIndexRange* range = rangeOf(index);
  // An index no range holds is treated like the closing record (offset -1): a library entry.
  return range ? setDataCase(*range) : true;
}

int TLibraryInfo::normalize(int index) const
{
  const TIndexRange* it = rangeOf(index);
  if (!SYS_ASSERT(it && it->m_start >= 0, "it->m_start >= 0"))
    return index;
  if (it->m_start == TIndexRange::kAlternativeStart)
    return 0;
  if (setDataCase(*it))
    return index;
  // Here the bank follows from where the range starts, not from the index: a range from 384 gives
  // (384 - 256) / 128 = 1 for each index in it.
  if (it->m_start >= kBankedStartFirst && it->m_start <= kBankedStartLast)
    return (it->m_start - kBankedStartFirst) / kBankSize;
  // The same count from the higher base: a start of 8576 gives (8576 - 8448) / 128 = 1.
  if (it->m_start >= kAlternativeBankBase)
    return (it->m_start - kAlternativeBankBase) / kBankSize;
  return index - it->m_start;
}

int TLibraryInfo::moduleIndex(int index) const
{
  const TIndexRange* it = rangeOf(index);
  // With an offset of 256, index 260 gives module 4.
  return it ? index - it->m_offset : index;
}

void TLibraryInfo::reset() const
{
  m_storage.clear();
  m_storageIndex = 0;
}
