// The simulated device's whole memory taken out and given back, as a device keeps it while it is
// switched off.

#include "TovraSimulator.h"

#include "SimulatorValueImage.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

using MemoryImage = SimulatorMemoryFile::Image;

char memoryImageLetter(quint32 imageKey)
{
  return char((imageKey >> 16) & 0xFF);
}

quint16 memoryImageIndex(quint32 imageKey)
{
  return quint16(imageKey & 0xFFFF);
}

void addMemoryImages(const QHash<quint32, QByteArray>& images, quint8 kind, QList<MemoryImage>& out)
{
  QList<quint32> keys = images.keys();
  std::sort(keys.begin(), keys.end());
  for (quint32 k : keys)
    out.append(MemoryImage{kind, memoryImageLetter(k), memoryImageIndex(k), images.value(k)});
}

}  // namespace

SimulatorMemoryFile::Memory TovraSimulator::memory() const
{
  QMutexLocker locker(&m_mutex);
  SimulatorMemoryFile::Memory m;
  QList<quint64> keys = m_memory.keys();
  std::sort(keys.begin(), keys.end());
  for (quint64 k : keys) {
    const qint32 v = m_memory.value(k);
    // A value the device has never held reads 0: only the others need keeping.
    if (v != 0)
      m.values.append({quint8(k >> 32), quint16(k >> 16), quint8(k >> 8), quint8(k), v});
  }
  QList<int> numbers = m_library.entries().keys();
  std::sort(numbers.begin(), numbers.end());
  for (int n : numbers)
    m.programs.append({quint16(n), m_library.entry(n)});
  for (int unit = 0; unit < kEffectUnits; ++unit) {
    const EditExtras extras = m_editExtras.value(unit);
    m.units.append({quint8(unit), quint16(m_library.recalled(unit)), extras.colour, extras.version});
  }
  addMemoryImages(m_bulk.images(), MemoryImage::Kept, m.images);
  addMemoryImages(m_heldRecords, MemoryImage::Held, m.images);
  addMemoryImages(m_unreadRecords, MemoryImage::Unread, m.images);
  QList<int> unread = m_unreadImages.keys();
  std::sort(unread.begin(), unread.end());
  for (int index : unread)
    m.images.append(MemoryImage{MemoryImage::Unread, 'E', quint16(index), m_unreadImages.value(index)});
  QList<int> codes = m_bulk.indexTables().keys();
  std::sort(codes.begin(), codes.end());
  for (int code : codes)
    m.tables.append({quint8(code), m_bulk.indexTables().value(code)});
  return m;
}

void TovraSimulator::restore(const SimulatorMemoryFile::Memory& m)
{
  QMutexLocker locker(&m_mutex);
  m_memory.clear();
  for (const SimulatorMemoryFile::Value& v : m.values)
    m_memory.insert(key(Address{v.base, v.element, v.param, v.channel}), v.value);
  m_library = SimulatorEffectLibrary();
  for (const SimulatorMemoryFile::Program& p : m.programs)
    m_library.setEntry(p.number, p.entry);
  m_editExtras.clear();
  for (const SimulatorMemoryFile::Unit& u : m.units) {
    if (u.unit >= kEffectUnits)
      continue;
    m_library.setRecalled(u.unit, u.recalled);
    m_editExtras.insert(u.unit, EditExtras{u.colour, u.version});
  }
  m_haveUndo = false;
  m_compareKept = SimulatorEffectLibrary::Entry();
  m_unreadImages.clear();
  m_unreadRecords.clear();
  m_bulk.clearImages();
  for (const MemoryImage& i : m.images) {
    // An image an earlier version kept as it came, of a record now made from the values, is the
    // record held (its layout); the device's values are those of the memory.
    if (i.kind == MemoryImage::Kept && SimulatorValueImage::madeFromValues(i.letter, i.index)) {
      if (!SimulatorValueImage::recordOf(i.letter, i.bytes).isEmpty())
        m_heldRecords.insert(imageKey(i.letter, i.index), i.bytes);
    } else if (i.kind == MemoryImage::Kept)
      m_bulk.setImage(i.letter, i.index, i.bytes);
    else if (i.kind == MemoryImage::Held)
      m_heldRecords.insert(imageKey(i.letter, i.index), i.bytes);
    else if (isEffectImage(i.letter, i.index))
      m_unreadImages.insert(i.index, i.bytes);
    else
      m_unreadRecords.insert(imageKey(i.letter, i.index), i.bytes);
  }
  // A compare under way is not kept.
  m_memory.remove(key(kCompareState));
  for (const SimulatorMemoryFile::Table& t : m.tables)
    m_bulk.setIndexTable(t.code, t.bytes);
}
