// The library files of the disk data: one record container per file (or per set of disks), its
// records numbered by entry index plus the kind's read-only count (own form) or plus 53 with the
// effect records converted (console form).
#include "Widgets/CLibraryList/CLibraryDiskData.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/LibServerLock.h"
#include "Widgets/CLibraryList/LibraryDisk.h"
#include "Widgets/CLibraryList/data/LibraryDiskTables.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"
#include "memAPI2/container/SmtHeaders.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QVariant>

#include <algorithm>

namespace {

// Headers of a record container: the container's own, and per record its table entry, header and
// padding byte; generously rounded up.
constexpr quint64 kContainerOverhead = 64;
constexpr quint64 kRecordOverhead = 32;
// A stored scene image carries its header words and its checksum at least.
constexpr int kSceneImageMinimum = int(CCollectionBase::kRecordHeaderBytes) + 2;

// The stored checksum is the last whole 16-bit word: a size of 10 gives offset (5 - 1) * 2 = 8,
// and a size of 11 gives 8 as well. Fewer than 2 bytes hold no such word and fail before anything
// is read.
bool checksumHolds(const quint8* record, quint32 size)
{
  return size >= 2 && RecordReadU16(record + (size / 2 - 1) * 2) == mem_CalcCheckSum(record, size);
}

}  // namespace

QString LibraryDiskData::resultText(int result)
{
  switch (result) {
  case kFileOk:
    return QStringLiteral("No error");
  case kFileEmpty:
    return QStringLiteral("The file is empty");
  case kFileTooLarge:
    return QStringLiteral("The file is too large for a library file");
  case kFileNotContainer:
    return QStringLiteral("The file is not a library file");
  case kFileTooShort:
    return QStringLiteral("The file is cut short: it ends inside its records");
  case kFileForeignCategory:
    return QStringLiteral("The file holds another kind of library");
  case kFileNoServer:
    return QStringLiteral("The device model is not available");
  case kFileConversion:
    return QStringLiteral("An entry could not be converted");
  case kFileDamagedRecord:
    return QStringLiteral("A record of the file is damaged");
  case kFileNothingReadable:
    return QStringLiteral("None of its records is an entry of this library");
  default:
    return QStringLiteral("The file could not be read or written");
  }
}

QString LibraryDiskData::readFailureMessage(const QString& fileName, int result)
{
  return QStringLiteral("Could not open '%1' for reading: %2").arg(fileName, resultText(result));
}

QString LibraryDiskData::FileCheck::problem() const
{
  switch (result) {
  case kFileOk:
    if (skipped == 0)
      return QString();
    // With 3 records left out and 5 taken the text reads "3 of its 8 records".
    return QStringLiteral("%1 of its %2 records could not be read and were left out").arg(skipped).arg(skipped + taken);
  case kFileDamagedRecord: {
    const char* why = damage == kDamageSize      ? "it is not the size of an entry of this library"
                      : damage == kDamageVersion ? "its data version is not this library's"
                                                 : "its checksum does not match";
    // damagedRow counts from 0 and the user's numbers from 1, so row 0 is reported as No. 1.
    return QStringLiteral("The record of No. %1 is damaged: %2").arg(damagedRow + 1).arg(QLatin1String(why));
  }
  case kFileNothingReadable:
    return QStringLiteral("None of its %1 records is an entry of this library in this file type").arg(skipped);
  default:
    return resultText(result);
  }
}

// The kind is used directly as index into the server's library table, so it is range checked
// first. The cast also gives null when no server is assigned, and callers have to handle a null
// result.
CLibraryBase* LibraryDiskData::libraryOfKind(int kind) const
{
  auto* server = dynamic_cast<TMemAPI*>(m_server);
  if (!server || kind < 0 || kind >= kNumLibraryKinds)
    return nullptr;
  CLibraryBase** libraries = server->library();
  return libraries ? libraries[kind] : nullptr;
}

// Checks run from size to version to checksum, because the later ones read fields that a record of
// the wrong size may not have. A kind without a library counts as size damage, so its records are
// refused.
LibraryDiskData::RecordDamage LibraryDiskData::recordDamage(int kind, const QByteArray& payload) const
{
  TLibServerLock lock(m_server);
  CLibraryBase* library = libraryOfKind(kind);
  if (!library)
    return kDamageSize;
  const auto* record = reinterpret_cast<const quint8*>(payload.constData());
  const auto size = quint32(payload.size());
  // Scene images vary in length, so they have only a minimum size to meet, and their version is
  // not compared.
  if (kind == kLibScene) {
    if (payload.size() < kSceneImageMinimum)
      return kDamageSize;
    return checksumHolds(record, size) ? kNoDamage : kDamageChecksum;
  }
  if (size != library->GetDataSize() || size < CCollectionBase::kRecordHeaderBytes)
    return kDamageSize;
  if (CCollectionBase::RecordVersion(record) != library->GetCurrentVersion())
    return kDamageVersion;
  return checksumHolds(record, size) ? kNoDamage : kDamageChecksum;
}

// Allows for a full disk in which each record has the larger of the kind's own size and the effect
// library's size. For example, 100 entries of at most 200 bytes give 64 + 100 * (200 + 32) = 23264
// bytes.
quint64 LibraryDiskData::diskBound(int disk) const
{
  const LibraryDisk* d = m_disks[size_t(disk)];
  quint64 record = 0;
  {
    TLibServerLock lock(m_server);
    if (CLibraryBase* library = libraryOfKind(d->libId()))
      record = library->GetDataSize();
    if (CLibraryBase* effects = libraryOfKind(kLibEffect))
      record = std::max<quint64>(record, effects->GetDataSize());
  }
  return kContainerOverhead + quint64(d->entries().size()) * (record + kRecordOverhead);
}

// Takes what lies between the stream's present position and its end. The length is compared with
// the bound before the buffer is allocated, so an oversized file costs no memory. A stream without
// a device counts as empty.
int LibraryDiskData::readBytes(QDataStream& stream, quint64 bound, QByteArray& bytes) const
{
  QIODevice* device = stream.device();
  if (!device)
    return kFileEmpty;
  const qint64 n = device->size() - device->pos();
  if (n <= 0)
    return kFileEmpty;
  if (quint64(n) > bound)
    return kFileTooLarge;
  bytes.resize(qsizetype(n));
  if (stream.readRawData(bytes.data(), int(n)) != int(n))
    return kFileStream;
  return kFileOk;
}

int LibraryDiskData::writeBytes(QDataStream& stream, const quint8* bytes, quint32 size)
{
  if (size == 0 || !bytes)
    return kFileNotContainer;
  if (stream.writeRawData(reinterpret_cast<const char*>(bytes), int(size)) != int(size))
    return kFileStream;
  // The full count may have been accepted while the stream carries an error, so its status decides
  // the result.
  return stream.status() == QDataStream::Ok ? kFileOk : kFileStream;
}

// Adds the valid entries of the current disk to an encoder that the caller has started and will
// end. That split lets WriteAllDisks put several disks into one container. Without a current disk
// nothing is added and the result is success.
int LibraryDiskData::encodeDisk(CSmtDataEncoder& encoder, unsigned int category, bool console)
{
  if (!m_current)
    return kFileOk;
  CLibraryBase* effects = nullptr;
  if (console) {
    effects = libraryOfKind(kLibEffect);
    if (!effects)
      return kFileNoServer;
  }
  const int readOnly = getCurrentNumReadOnly();
  const LibraryDisk::Entries& entries = m_current->entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const LibItemData* entry = entries[i];
    if (!entry->isValid())
      continue;
    // This is a copy of the entry's bytes; the conversion below works in place and must not alter
    // the entry on the disk.
    QByteArray payload(entry->data(), entry->size());
    // Numbers in the own form count on from the read-only entries: with 3 of them, row 0 is
    // written as 3. collectRecords subtracts the same count, so the two have to change together.
    quint16 number = quint16(int(i) + readOnly);
    if (console) {
      TLibServerLock lock(m_server);
      const qint16 converted = effects->ConvertMixerData(reinterpret_cast<quint8*>(payload.data()),
                                                         quint32(payload.size()), CCollectionBase::kConvertBackward);
      // An entry that cannot be converted fails the save rather than being left out of the file.
      if (converted != 0) {
        m_failedEntry = int(i);
        return kFileConversion;
      }
      // The console's form replaces the number by one counted from its own base: with a base of
      // 53, row 2 becomes 55.
      number = quint16(int(i) + LibraryDiskTables::kConsoleNumberBase);
    }
    const quint32 added = encoder.SetData(quint8(category), number, payload.constData(), quint32(payload.size()));
    // A return of 0 is a failure only when there were bytes to add; an empty payload may give 0.
    if (added == 0 && !payload.isEmpty())
      return kFileStream;
  }
  return kFileOk;
}

int LibraryDiskData::encodeData(CSmtDataEncoder& encoder, unsigned int category, bool console)
{
  return encodeDisk(encoder, category, console);
}

int LibraryDiskData::WriteCurrentDisk(QDataStream& stream, bool console)
{
  // Cleared before the first early return, so that failedEntry() does not report an entry of an
  // earlier save.
  m_failedEntry = -1;
  if (!m_current)
    return kFileNotContainer;
  if (console && !libraryOfKind(kLibEffect))
    return kFileNoServer;
  CSmtDataEncoder encoder;
  const unsigned int category = m_current->libCatId();
  if (!encoder.Start(LibraryDiskTables::kStreamId, quint8(category)))
    return kFileNotContainer;
  const int encoded = encodeData(encoder, category, console);
  // Nothing has reached the stream yet: the container is built whole in the encoder, and a failed
  // encoding leaves the stream untouched.
  if (encoded != kFileOk)
    return encoded;
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  return writeBytes(stream, bytes, size);
}

// Walks the decoder's records, appends the acceptable ones to out and counts the others in check,
// without touching the disks. A result other than kFileOk means that the caller must not commit
// out, which may already hold records from before the failure.
int LibraryDiskData::collectRecords(CSmtDataDecoder& decoder, unsigned int category, bool allDisks, bool console,
                                    QList<Record>& out, FileCheck& check) const
{
  CLibraryBase* effects = console ? libraryOfKind(kLibEffect) : nullptr;
  if (console && !effects)
    return kFileNoServer;
  bool first = true;
  bool ended = false;  // a record of another category ended the reading
  quint8 kind = 0;
  quint16 number = 0;
  quint32 size = 0;
  while (const quint8* payload = decoder.GetData(&kind, &number, &size)) {
    const bool wasFirst = first;
    first = false;
    // The records after the end are still looked at: a file is taken only when it is whole.
    if (ended) {
      ++check.skipped;
      continue;
    }
    int disk = m_currentIndex;
    int index = 0;
    if (allDisks) {
      // With all disks the record's own category picks the disk, and the category argument is not
      // used.
      disk = diskOfCategory(kind);
      if (disk < 0) {
        ++check.skipped;
        continue;
      }
      index = int(number) - LibraryDiskTables::readOnlyOfKind(m_disks[size_t(disk)]->libId());
    } else {
      if (!m_current)
        return kFileNotContainer;
      // A foreign category in the first record means another kind of library; later it only ends
      // the reading. Categories A, A, B, A with A wanted give two records taken and two left out.
      if (kind != category) {
        if (wasFirst)
          return kFileForeignCategory;
        ended = true;
        ++check.skipped;
        continue;
      }
      index = int(number) - (console ? LibraryDiskTables::kConsoleNumberBase : getCurrentNumReadOnly());
    }
    const LibraryDisk* target = m_disks[size_t(disk)];
    // The subtraction above can go below zero: with 3 read-only entries, number 5 is row 2, but
    // number 1 gives -2 and names no entry. This test also protects the indexing in commit.
    if (index < 0 || index >= int(target->entries().size())) {
      ++check.skipped;
      continue;
    }
    // The copy lets the conversion change the bytes without touching the decoder's data, and keeps
    // the payload for commit after the decoder is gone.
    QByteArray copy(reinterpret_cast<const char*>(payload), qsizetype(size));
    if (console) {
      // The console's records are taken only when they convert; the others are left out.
      bool converted = false;
      {
        TLibServerLock lock(m_server);
        converted = effects->ConvertMixerData(reinterpret_cast<quint8*>(copy.data()), quint32(copy.size()),
                                              CCollectionBase::kConvertForward) == 0;
      }
      // The check runs on the converted bytes, as these are what the disk would receive. The
      // conversion's lock has been released by then, since recordDamage takes its own.
      if (!converted || recordDamage(target->libId(), copy) != kNoDamage) {
        ++check.skipped;
        continue;
      }
    } else if (const RecordDamage damage = recordDamage(target->libId(), copy); damage != kNoDamage) {
      // A record of the device's own form that fails its own check: the file is damaged.
      check.damage = damage;
      check.damagedRow = index;
      // One damaged record fails the whole file, even when good records came before it.
      return kFileDamagedRecord;
    }
    out.append({disk, index, copy});
  }
  // The loop ends on a null payload, which does not by itself show that the container was sound,
  // so the decoder is asked.
  if (decoder.Malformed())
    return kFileNotContainer;
  check.taken = int(out.size());
  // A container without records has nothing left out either; it passes as kFileOk with nothing
  // taken and changes nothing.
  if (out.isEmpty() && check.skipped > 0)
    return kFileNothingReadable;
  return kFileOk;
}

// Collects all records before the first one is stored, so a failure halfway through the decoder
// leaves the disks as they were.
int LibraryDiskData::decodeData(CSmtDataDecoder& decoder, unsigned int category, bool allDisks, bool console)
{
  QList<Record> records;
  FileCheck check;
  const int result = collectRecords(decoder, category, allDisks, console, records, check);
  if (result != kFileOk)
    return result;
  commit(records);
  return kFileOk;
}

// Expects disks and rows already checked by collectRecords. Records are stored in file order, so
// of two with the same row the later one stays. No undo entry is pushed and dataChanged is not
// emitted.
void LibraryDiskData::commit(const QList<Record>& records)
{
  for (const Record& r : records)
    m_disks[size_t(r.disk)]->entries()[size_t(r.index)]->setData(r.payload.constData(), int(r.payload.size()));
}

// Tells a file cut short from one that is something else, by walking the headers without the
// decoder. The layout it relies on is three headers, then the record table, whose entries give the
// offset of each record's header.
bool LibraryDiskData::endsEarly(const QByteArray& bytes)
{
  const auto* data = reinterpret_cast<const quint8*>(bytes.constData());
  const auto n = quint64(bytes.size());
  // The fixed bytes that start a container of the library stream (its category header record and
  // the stream identifier of its category header), as far as the file goes.
  const quint8 start[16] = {smt::kTypeCategory,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            quint8(smt::kHeaderSize),
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            quint8(LibraryDiskTables::kStreamId >> 8),
                            quint8(LibraryDiskTables::kStreamId & 0xFF)};
  // Bytes 8 to 13 are not compared. A file shorter than 16 bytes is compared as far as it goes, so
  // 5 matching bytes pass here and count as cut short below.
  for (quint64 i = 0; i < n && i < sizeof(start); ++i)
    if ((i < 8 || i >= 14) && data[i] != start[i])
      return false;
  if (n < 3 * smt::kHeaderSize)
    return true;
  _rec_hdr table;
  smtGetRecHdr(&table, data, 2 * smt::kHeaderSize);
  const quint64 tableStart = 3 * smt::kHeaderSize;
  // The sums are made in 64 bits, so a large length from the file cannot wrap around and appear to
  // fit.
  if (tableStart + table.length > n)
    return true;
  for (quint64 at = tableStart; at + smt::kHeaderSize <= tableStart + table.length; at += smt::kHeaderSize) {
    _sub_rec_tbl entry;
    smtGetSubTbl(&entry, data, quint32(at));
    // The record's header must lie within the bytes before it is read; only then is its length
    // known and its payload tested in turn.
    if (quint64(entry.offset) + smt::kHeaderSize > n)
      return true;
    _rec_hdr record;
    smtGetRecHdr(&record, data, entry.offset);
    if (quint64(entry.offset) + smt::kHeaderSize + record.length > n)
      return true;
  }
  return false;
}

// Takes the furthest end among the table and the records, since offsets need not follow table
// order. With a table ending at 40 and records ending at 140 and 90, the result is 140.
quint64 LibraryDiskData::containerEnd(const QByteArray& bytes)
{
  const auto* data = reinterpret_cast<const quint8*>(bytes.constData());
  const auto n = quint64(bytes.size());
  if (n < 3 * smt::kHeaderSize)
    return n;
  _rec_hdr table;
  smtGetRecHdr(&table, data, 2 * smt::kHeaderSize);
  const quint64 tableStart = 3 * smt::kHeaderSize;
  // The table's end is cut to the size of the file, so the loop cannot read entries past the last
  // byte.
  const quint64 tableEnd = std::min(n, tableStart + table.length);
  quint64 end = tableEnd;
  for (quint64 at = tableStart; at + smt::kHeaderSize <= tableEnd; at += smt::kHeaderSize) {
    _sub_rec_tbl entry;
    smtGetSubTbl(&entry, data, quint32(at));
    if (quint64(entry.offset) + smt::kHeaderSize > n)
      return n;
    _rec_hdr record;
    smtGetRecHdr(&record, data, entry.offset);
    end = std::max(end, quint64(entry.offset) + smt::kHeaderSize + record.length);
  }
  // The result never exceeds the file's size, which keeps the subtraction for bytesAfter from
  // going below zero.
  return std::min(end, n);
}

// Runs the checks on bytes already in memory, fills out and check, and changes no disk. Both the
// dry check and the real read go through here, so they judge a file alike.
int LibraryDiskData::inspectBytes(const QByteArray& bytes, unsigned int category, bool allDisks, bool console,
                                  QList<Record>& out, FileCheck& check) const
{
  if (bytes.isEmpty())
    return kFileEmpty;
  // Settled once, ahead of the decoder: wherever the bytes are refused as a container, this value
  // gives the more exact reason.
  const int shortOrOther = endsEarly(bytes) ? kFileTooShort : kFileNotContainer;
  // The stream identifier of the first category header (the decoder does not look at it).
  if (bytes.size() < qsizetype(3 * smt::kHeaderSize))
    return shortOrOther;
  _cat_rec_hdr header;
  smtGetCatHdr(&header, reinterpret_cast<const quint8*>(bytes.constData()), smt::kHeaderSize);
  if (header.stream != LibraryDiskTables::kStreamId)
    return kFileNotContainer;
  CSmtDataDecoder decoder;
  if (!decoder.Start(LibraryDiskTables::kStreamId, bytes.constData(), quint32(bytes.size()), 0))
    return shortOrOther;
  const int result = collectRecords(decoder, category, allDisks, console, out, check);
  if (result == kFileOk)
    check.bytesAfter = qint64(quint64(bytes.size()) - containerEnd(bytes));
  // Only the general container failure is refined; a foreign category, a damaged record or a
  // missing server is passed on as it is.
  return result == kFileNotContainer ? shortOrOther : result;
}

// The records stay in a local list until the whole file has passed, so a failed load leaves the
// disks unchanged.
int LibraryDiskData::decodeBytes(const QByteArray& bytes, unsigned int category, bool allDisks, bool console)
{
  QList<Record> records;
  FileCheck check;
  const int result = inspectBytes(bytes, category, allDisks, console, records, check);
  if (result == kFileOk)
    commit(records);
  return result;
}

// Applies the same refusals in the same order as ReadCurrentDisk, then drops the collected records
// and keeps only the findings.
LibraryDiskData::FileCheck LibraryDiskData::checkCurrentDisk(const QByteArray& bytes, bool console) const
{
  FileCheck check;
  if (!m_current)
    check.result = kFileNotContainer;
  else if (!m_server)
    check.result = kFileNoServer;
  else if (quint64(bytes.size()) > diskBound(m_currentIndex))
    check.result = kFileTooLarge;
  else {
    QList<Record> records;
    check.result = inspectBytes(bytes, m_current->libCatId(), false, console, records, check);
  }
  return check;
}

int LibraryDiskData::ReadCurrentDisk(QDataStream& stream, bool console)
{
  if (!m_current)
    return kFileNotContainer;
  if (!m_server)
    return kFileNoServer;
  QByteArray bytes;
  // The bound belongs to the current disk, so the disk has to be chosen before its file is read.
  const int read = readBytes(stream, diskBound(m_currentIndex), bytes);
  if (read != kFileOk)
    return read;
  return decodeBytes(bytes, m_current->libCatId(), false, console);
}

int LibraryDiskData::WriteAllDisks(QDataStream& stream)
{
  CSmtDataEncoder encoder;
  // The container is started with category 0; each record carries the category of its own disk.
  if (!encoder.Start(LibraryDiskTables::kStreamId, 0))
    return kFileNotContainer;
  const int before = m_currentIndex;
  int result = kFileOk;
  for (unsigned int i = 0; i < m_disks.size() && result == kFileOk; ++i) {
    // encodeDisk works on the current disk, so each disk is made current in turn. The internal
    // setter is used because setCurrentDisk would flush the undo stack.
    setCurrentDiskInternal(i);
    result = encodeDisk(encoder, m_current->libCatId(), false);
  }
  // The former disk is restored before the result is looked at, so a failure does not leave
  // another one selected.
  setCurrentDiskInternal(unsigned(before));
  if (result != kFileOk)
    return result;
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  return writeBytes(stream, bytes, size);
}

int LibraryDiskData::ReadAllDisks(QDataStream& stream)
{
  if (!m_server)
    return kFileNoServer;
  // The bound is the sum of the single disks' bounds, because one container holds the records of
  // them all.
  quint64 bound = kContainerOverhead;
  for (size_t i = 0; i < m_disks.size(); ++i)
    bound += diskBound(int(i));
  QByteArray bytes;
  const int read = readBytes(stream, bound, bytes);
  if (read != kFileOk)
    return read;
  // The category of 0 has no effect here, as with all disks each record is placed by its own
  // category.
  return decodeBytes(bytes, 0, true, false);
}

// The entries come from the current disk whatever the category is; the argument only sets the
// category written with them. The own form is always used.
int LibraryDiskData::WriteCurrentDisk(QVariant& value, unsigned int category)
{
  CSmtDataEncoder encoder;
  if (!encoder.Start(LibraryDiskTables::kStreamId, quint8(category)))
    return kFileNotContainer;
  const int encoded = encodeData(encoder, category, false);
  if (encoded != kFileOk)
    return encoded;
  quint32 size = 0;
  const quint8* bytes = encoder.End(&size);
  // The bytes are copied into the variant, so it does not depend on the encoder, which ends with
  // this method.
  value = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
  return kFileOk;
}

int LibraryDiskData::ReadCurrentDisk(const QVariant& value, unsigned int category)
{
  if (!m_current)
    return kFileNotContainer;
  if (!m_server)
    return kFileNoServer;
  // A variant that holds no byte array gives empty bytes, which inspectBytes refuses as
  // kFileEmpty.
  const QByteArray bytes = value.toByteArray();
  if (quint64(bytes.size()) > diskBound(m_currentIndex))
    return kFileTooLarge;
  return decodeBytes(bytes, category, false, false);
}

// Builds a map with one container per disk, keyed by the disk's position as text ("0", "1" and so
// on). The caller's value is replaced only when all disks were encoded.
int LibraryDiskData::WriteAllDisks(QVariant& value)
{
  QMap<QString, QVariant> map;
  const int before = m_currentIndex;
  int result = kFileOk;
  for (unsigned int i = 0; i < m_disks.size() && result == kFileOk; ++i) {
    setCurrentDiskInternal(i);
    QVariant disk;
    result = WriteCurrentDisk(disk, m_current->libCatId());
    map.insert(QString::number(i), disk);
  }
  setCurrentDiskInternal(unsigned(before));
  if (result == kFileOk)
    value = map;
  return result;
}

// Each disk is checked and stored separately, so a failure neither stops the others nor takes back
// what was already read. A variant that is no map gives an empty one and succeeds without reading
// anything.
int LibraryDiskData::ReadAllDisks(const QVariant& value)
{
  const QMap<QString, QVariant> map = value.toMap();
  const int before = m_currentIndex;
  int result = kFileOk;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    bool ok = false;
    const unsigned int index = it.key().toUInt(&ok);
    // Keys that are no number or name no disk are passed over without changing the result.
    if (!ok || index >= m_disks.size())
      continue;
    setCurrentDiskInternal(index);
    const int read = ReadCurrentDisk(it.value(), m_current->libCatId());
    // The first failure is kept. The map is ordered by text, so key "10" is read before key "2".
    if (read != kFileOk && result == kFileOk)
      result = read;
  }
  setCurrentDiskInternal(unsigned(before));
  return result;
}
