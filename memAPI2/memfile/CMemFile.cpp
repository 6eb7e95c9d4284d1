/*
 * Keeps each file as a directory entry plus a chain of sector numbers in m_fat, where a sector's
 * number also picks its data block in m_sectors. Initialize has to succeed first; a caller then
 * opens a file, places the position if needed, and reads or writes from there, with the position
 * moving along. SectorAt turns a position into a sector, Append lengthens a chain for Write, and
 * FreeChain takes back what SetEOF cuts off. These calls together keep the position within the
 * length, and the length within the bytes the chain covers. Terminate hands the memory back to the
 * allocator.
 */
#include "memAPI2/memfile/CMemFile.h"

#include "memAPI2/memfile/CMemFileAllocator.h"

#include <cstring>
#include <new>

using namespace memfile;

namespace {

// Units of the allocator: 0 bytes, 1 16-bit words, 2 32-bit words.
constexpr quint16 kUnitByte = 0;
constexpr quint16 kUnitHalf = 1;
constexpr quint16 kUnitWord = 2;

}  // namespace

CMemFile::CMemFile(CMemFileAllocator* allocator) : m_allocator(allocator) {}

// Gives nothing back to the allocator; the owner calls Terminate for that while the allocator
// still exists.
CMemFile::~CMemFile() = default;

qint16 CMemFile::Initialize(quint16 sectorSize, quint16 sectorCount, quint16 fileCount, quint8 clear)
{
  // A second call never resizes the store. With clear set it still empties every file, although
  // the answer is kInitializedTwice either way.
  if (m_initialized) {
    if (clear)
      ClearTables();
    return kInitializedTwice;
  }
  // Positions within a sector are taken with a mask: the size must be a power of two.
  if (sectorCount == 0xFFFF || sectorSize == 0 || (sectorSize & (sectorSize - 1)) != 0 || m_allocator == nullptr)
    return kOutOfRange;

  // The counts are stored before the tables exist because Release, called when an allocation
  // fails, walks the tables by them.
  m_sectorSize = sectorSize;
  m_sectorCount = sectorCount;
  m_fileCount = fileCount;
  bool ok = true;
  // The directory and the sector table hold native pointers.
  m_directory = reinterpret_cast<Entry**>(m_allocator->AllocatePointers(fileCount, kMemoryKind));
  ok = ok && m_directory != nullptr;
  for (quint32 f = 0; ok && f < fileCount; ++f) {
    m_directory[f] = nullptr;
    // Three 32-bit words are the 12 bytes of an Entry, which is then constructed in place.
    void* block = m_allocator->AllocateMemory(3, kUnitWord, kMemoryKind);
    ok = block != nullptr;
    if (ok)
      m_directory[f] = new (block) Entry{0, 0, kEndOfChain, kModeClosed, 0};
  }
  if (ok) {
    m_fat = static_cast<quint16*>(m_allocator->AllocateMemory(sectorCount, kUnitHalf, kMemoryKind));
    ok = m_fat != nullptr;
  }
  if (ok) {
    m_sectors = reinterpret_cast<quint8**>(m_allocator->AllocatePointers(sectorCount, kMemoryKind));
    ok = m_sectors != nullptr;
  }
  for (quint32 s = 0; ok && s < sectorCount; ++s) {
    m_sectors[s] = static_cast<quint8*>(m_allocator->AllocateMemory(sectorSize, kUnitByte, kMemoryKind));
    ok = m_sectors[s] != nullptr;
    // Release looks at every slot of the table, so those not reached after a failure must be null.
    for (quint32 rest = s + 1; !ok && rest < sectorCount; ++rest)
      m_sectors[rest] = nullptr;
  }
  if (!ok) {
    Release();
    return kNoRoom;
  }
  // The store always starts empty, whatever the memory held before.
  ClearTables();
  m_initialized = 1;
  return kOk;
}

// Resets the bookkeeping only: sector contents stay in memory but are out of reach, since every
// length is 0. Files that were open become closed.
void CMemFile::ClearTables()
{
  for (quint32 f = 0; f < m_fileCount; ++f)
    *m_directory[f] = Entry{0, 0, kEndOfChain, kModeClosed, 0};
  for (quint32 s = 0; s < m_sectorCount; ++s)
    m_fat[s] = kFreeSector;
}

// Frees the blocks before the tables that point to them, and zeroes the counts last because the
// loops need them. The null checks let it run on a half-built store and on one already released.
void CMemFile::Release()
{
  if (m_sectors != nullptr) {
    for (quint32 s = 0; s < m_sectorCount; ++s) {
      if (m_sectors[s] != nullptr)
        m_allocator->DeallocateMemory(m_sectors[s]);
    }
    m_allocator->DeallocateMemory(m_sectors);
  }
  if (m_fat != nullptr)
    m_allocator->DeallocateMemory(m_fat);
  if (m_directory != nullptr) {
    for (quint32 f = 0; f < m_fileCount; ++f) {
      if (m_directory[f] != nullptr)
        m_allocator->DeallocateMemory(m_directory[f]);
    }
    m_allocator->DeallocateMemory(m_directory);
  }
  m_sectors = nullptr;
  m_fat = nullptr;
  m_directory = nullptr;
  m_fileCount = 0;
  m_sectorSize = 0;
  m_sectorCount = 0;
}

void CMemFile::Terminate()
{
  if (m_allocator != nullptr)
    Release();
  m_initialized = 0;
}

qint16 CMemFile::CheckFile(quint16 file) const
{
  if (!m_initialized)
    return kNotInitialized;
  if (file >= m_fileCount)
    return kOutOfRange;
  return kOk;
}

// The mode is not looked at, so these questions are answered for closed files too.
template <typename T, typename Reader>
qint16 CMemFile::Answer(quint16 file, T* answer, Reader read) const
{
  if (const qint16 r = CheckFile(file))
    return r;
  if (answer == nullptr)
    return kOutOfRange;
  *answer = read(*m_directory[file]);
  return kOk;
}

qint16 CMemFile::CheckWritable(const Entry& e)
{
  if (e.mode == kModeClosed)
    return kClosed;
  if (e.mode == kModeRead)
    return kWrongPermission;
  // Open refuses read-only files as well, but SetAttribute can set the attribute while a file is
  // open for writing.
  if (e.attribute == kAttrReadOnly)
    return kReadOnly;
  return kOk;
}

quint16 CMemFile::FreeSectorCount() const
{
  quint16 n = 0;
  for (quint32 s = 0; s < m_sectorCount; ++s) {
    if (m_fat[s] == kFreeSector)
      ++n;
  }
  return n;
}

quint32 CMemFile::FreeMem() const
{
  if (!m_initialized)
    return 0;
  return quint32(m_sectorSize) * FreeSectorCount();
}

quint32 CMemFile::GetSizeOnFile(quint32 byteCount) const
{
  if (m_sectorSize == 0)
    return 0;
  // Rounds up in 64 bits so that the sum cannot wrap: with 512-byte sectors, 513 gives 1024 and 0
  // stays 0. A result past 32 bits is cut to the largest multiple that fits, here 0xFFFFFE00.
  const quint64 rounded = (quint64(byteCount) + m_sectorSize - 1) / m_sectorSize * m_sectorSize;
  return rounded > 0xFFFFFFFFull ? 0xFFFFFFFFu - (0xFFFFFFFFu % m_sectorSize) : static_cast<quint32>(rounded);
}

quint16 CMemFile::CountSectors(const Entry& e) const
{
  quint16 n = 0;
  // Both chain markers lie above every sector number, so the first test ends the walk; the second
  // ends it if a chain runs in a circle.
  for (quint16 s = e.firstSector; s < m_sectorCount && n < m_sectorCount; s = m_fat[s])
    ++n;
  return n;
}

// Answers kEndOfChain when the chain does not reach the position. With 512-byte sectors and a
// chain of two, position 1023 lies in the second sector and 1024 in none, which tells Write to
// append.
quint16 CMemFile::SectorAt(const Entry& e, quint32 position) const
{
  const quint32 links = position / m_sectorSize;
  if (e.firstSector == kEndOfChain || links >= CountSectors(e))
    return kEndOfChain;
  quint16 s = e.firstSector;
  for (quint32 i = 0; i < links; ++i)
    s = m_fat[s];
  return s;
}

// A start of kEndOfChain frees nothing, so callers need not test for an empty rest.
void CMemFile::FreeChain(quint16 first)
{
  quint32 guard = 0;
  for (quint16 s = first; s < m_sectorCount && guard < m_sectorCount; ++guard) {
    // The link must be read before the entry is marked free, or the rest of the chain would be
    // lost.
    const quint16 next = m_fat[s];
    m_fat[s] = kFreeSector;
    s = next;
  }
}

// Takes the lowest free sector and leaves the file's length alone. When none is free, nothing has
// changed.
qint16 CMemFile::Append(Entry& e)
{
  quint32 fresh = 0;
  while (fresh < m_sectorCount && m_fat[fresh] != kFreeSector)
    ++fresh;
  if (fresh == m_sectorCount)
    return kNoRoom;
  if (e.firstSector == kEndOfChain) {
    e.firstSector = static_cast<quint16>(fresh);
  } else {
    quint16 last = e.firstSector;
    while (m_fat[last] != kEndOfChain)
      last = m_fat[last];
    m_fat[last] = static_cast<quint16>(fresh);
  }
  m_fat[fresh] = kEndOfChain;
  return kOk;
}

// Opening for writing keeps the contents and starts at position 0. A file has one position, in its
// entry, so it can be open only once at a time.
qint16 CMemFile::Open(quint16 file, quint8 mode)
{
  if (const qint16 r = CheckFile(file))
    return r;
  Entry& e = *m_directory[file];
  if (mode != kModeRead && mode != kModeWrite)
    return kOutOfRange;
  if (mode == kModeWrite && e.attribute == kAttrReadOnly)
    return kReadOnly;
  if (e.mode != kModeClosed)
    return kAlreadyOpened;
  e.position = 0;
  e.mode = mode;
  return kOk;
}

qint16 CMemFile::Close(quint16 file)
{
  if (const qint16 r = CheckFile(file))
    return r;
  Entry& e = *m_directory[file];
  e.mode = kModeClosed;
  e.position = 0;
  return kOk;
}

qint16 CMemFile::SetFPos(quint16 file, quint32 position)
{
  if (const qint16 r = CheckFile(file))
    return r;
  Entry& e = *m_directory[file];
  if (e.mode == kModeClosed)
    return kClosed;
  // The length itself is allowed: it is the place from which a write extends the file.
  if (position > e.length)
    return kOutOfRange;
  e.position = position;
  return kOk;
}

qint16 CMemFile::GetFPos(quint16 file, quint32* position)
{
  if (const qint16 r = CheckFile(file))
    return r;
  const Entry& e = *m_directory[file];
  if (e.mode == kModeClosed)
    return kClosed;
  if (position == nullptr)
    return kOutOfRange;
  *position = e.position;
  return kOk;
}

qint16 CMemFile::GetEOF(quint16 file, quint32* length, quint8 wholeSectors)
{
  return Answer(file, length, [&](const Entry& e) { return wholeSectors ? GetSizeOnFile(e.length) : e.length; });
}

// Only shortens. Passing the current length is accepted and frees sectors that were appended
// beyond it.
qint16 CMemFile::SetEOF(quint16 file, quint32 length)
{
  if (const qint16 r = CheckFile(file))
    return r;
  Entry& e = *m_directory[file];
  if (const qint16 r = CheckWritable(e))
    return r;
  if (e.length == 0)
    return kNoData;
  if (length > e.length)
    return kOutOfRange;

  if (length == 0) {
    FreeChain(e.firstSector);
    e.firstSector = kEndOfChain;
  } else {
    // Keep the sector that holds the byte at length - 1; free the ones after it.
    quint16 s = e.firstSector;
    // Counting from length - 1 keeps no spare sector at an exact boundary: with 512-byte sectors,
    // length 1024 follows 1023 / 512 = 1 link and keeps two sectors.
    for (quint32 i = (length - 1) / m_sectorSize; i > 0; --i)
      s = m_fat[s];
    const quint16 rest = m_fat[s];
    m_fat[s] = kEndOfChain;
    FreeChain(rest);
  }
  e.length = length;
  // The position never stays beyond the end: a later write would leave a hole without sectors.
  if (e.position > length)
    e.position = length;
  return kOk;
}

qint16 CMemFile::Read(quint16 file, quint32* count, void* destination)
{
  if (const qint16 r = CheckFile(file))
    return r;
  Entry& e = *m_directory[file];
  if (e.mode == kModeClosed)
    return kClosed;
  if (e.mode == kModeWrite)
    return kWrongPermission;
  if (count == nullptr || (*count != 0 && destination == nullptr))
    return kOutOfRange;

  // Reading stops at the file's length.
  const quint32 wanted = qMin(*count, e.length - qMin(e.position, e.length));
  auto* out = static_cast<quint8*>(destination);
  quint32 done = 0;
  quint16 s = SectorAt(e, e.position);
  quint32 offset = e.position & (m_sectorSize - 1u);
  // At the end of the file wanted is 0, so the call succeeds with a count of 0.
  while (done < wanted && s < m_sectorCount) {
    const quint32 n = qMin(wanted - done, m_sectorSize - offset);
    std::memcpy(out + done, m_sectors[s] + offset, n);
    done += n;
    offset += n;
    if (offset == m_sectorSize) {
      s = m_fat[s];
      offset = 0;
    }
  }
  e.position += done;
  *count = done;
  return kOk;
}

qint16 CMemFile::Write(quint16 file, quint32* count, const void* source)
{
  if (const qint16 r = CheckFile(file))
    return r;
  if (count == nullptr)
    return kOutOfRange;
  const quint64 rounded = (quint64(*count) + 511u) / 512u * 512u;
  // The comparison is strict and also counts bytes that overwrite existing sectors: with 1024
  // bytes free, 512 pass but 513 round to 1024 and are refused.
  if (!(rounded < FreeMem()))
    return kNoRoom;
  Entry& e = *m_directory[file];
  if (const qint16 r = CheckWritable(e))
    return r;
  if (*count != 0 && source == nullptr)
    return kOutOfRange;
  // Every sector the write needs must be free before anything is moved (the rounding above
  // covers this for 512-byte sectors; other sizes are checked exactly).
  const quint64 end = quint64(e.position) + *count;
  // With 512-byte sectors, 600 bytes at position 500 end at 1100 and need 3 sectors; a file that
  // has 1 needs 2 free ones.
  const quint64 needed = (end + m_sectorSize - 1) / m_sectorSize;
  const quint16 have = CountSectors(e);
  if (needed > have && needed - have > FreeSectorCount())
    return kNoRoom;
  if (*count == 0)
    return kOk;

  const auto* in = static_cast<const quint8*>(source);
  quint16 s = SectorAt(e, e.position);
  // Happens for an empty chain or a position just behind a full last sector. One append is enough
  // because the position never exceeds the length, and the count above has shown that a sector is
  // free.
  if (s == kEndOfChain) {
    Append(e);
    s = SectorAt(e, e.position);
  }
  quint32 offset = e.position & (m_sectorSize - 1u);
  quint32 done = 0;
  for (;;) {
    const quint32 n = qMin(*count - done, m_sectorSize - offset);
    std::memcpy(m_sectors[s] + offset, in + done, n);
    done += n;
    offset += n;
    // Leaving before the step to the next sector keeps a write that ends on a boundary from
    // appending an unused one.
    if (done == *count)
      break;
    // The sector is full and bytes remain: go on in the next sector, appending one at the end.
    if (m_fat[s] == kEndOfChain)
      Append(e);
    s = m_fat[s];
    offset = 0;
  }
  e.position += done;
  // Overwriting inside the file leaves its length as it was.
  if (e.position > e.length)
    e.length = e.position;
  *count = done;
  return kOk;
}

qint16 CMemFile::SetAttribute(quint16 file, quint8 attribute)
{
  if (const qint16 r = CheckFile(file))
    return r;
  m_directory[file]->attribute = attribute;
  return kOk;
}

qint16 CMemFile::GetAttribute(quint16 file, quint8* attribute)
{
  return Answer(file, attribute, [](const Entry& e) { return e.attribute; });
}

// Counts the chain, not the length, so sectors appended ahead of the data are included.
qint16 CMemFile::GetNumSectorsForFile(quint16 file, quint16* sectors)
{
  return Answer(file, sectors, [this](const Entry& e) { return CountSectors(e); });
}

// Succeeds with kEndOfChain as the sector when the position lies behind the last one, as in an
// empty file.
qint16 CMemFile::GetSectorFromFilePosition(quint16 file, quint16* sector, quint16* offset)
{
  if (const qint16 r = CheckFile(file))
    return r;
  if (sector == nullptr || offset == nullptr)
    return kOutOfRange;
  const Entry& e = *m_directory[file];
  *sector = SectorAt(e, e.position);
  *offset = static_cast<quint16>(e.position & (m_sectorSize - 1u));
  return kOk;
}

// Reserves room ahead of a write, whatever the file's mode or attribute; Write later uses the
// sector before appending others.
qint16 CMemFile::AppendSectorForFile(quint16 file)
{
  if (const qint16 r = CheckFile(file))
    return r;
  return Append(*m_directory[file]);
}
