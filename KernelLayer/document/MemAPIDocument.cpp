// The device memory part of the document: one record per image of the libraries that the editor
// document carries (the synchronisation table's ranges marked for it), in a record container.
#include "KernelLayer/meters/MeterObserverProxy.h"
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/accessors/GetSetDataInterface.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/document/VariantStream.h"
#include "memAPI2/container/CSmtDataDecoder.h"
#include "memAPI2/container/CSmtDataEncoder.h"

#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kDeviceHeader = "Tovra4000 - Binary Data";
constexpr quint16 kDeviceStreamId = 768;
// The largest device memory part a session or document file may hold.
constexpr quint32 kMaxDeviceImage = 16u << 20;
constexpr std::size_t kScratchSize = 65536;
// The ranges the editor document carries.
constexpr int kDocumentRange = TIndexRange::kFlagFullToo;
// The mixer window opens this long after a bare device memory part was loaded.
constexpr int kMixerDelayMs = 50;

QList<TLibraryInfo*> inDocumentOrder(const QMap<unsigned char, TLibraryInfo*>& mapper)
{
  QList<TLibraryInfo*> infos = mapper.values();
  std::stable_sort(infos.begin(), infos.end(), [](const TLibraryInfo* a, const TLibraryInfo* b) {
    return a->documentOrder() < b->documentOrder();
  });
  return infos;
}

bool inDocumentRange(const TLibraryInfo& info, int entry)
{
  const TIndexRange* range = info.rangeOf(entry);
  return range && range->m_end >= 0 && (range->m_flags & kDocumentRange) != 0;
}

}  // namespace

QByteArray TMemAPI::encodeDeviceRecords(bool* ok)
{
  *ok = true;
  CSmtDataEncoder encoder;
  if (!encoder.Start(kDeviceStreamId, 0)) {
    *ok = false;
    return QByteArray();
  }
  // The block stores are left alone: a synchronisation may be putting a dump together.
  const QList<TLibraryInfo*> infos = inDocumentOrder(libMapper(false));
  QMutexLocker lock(&m_lock);
  std::vector<quint8> buffer(kScratchSize);
  for (TLibraryInfo* info : infos) {
    TGetSetDataInterface* accessor = info->accessor();
    if (!accessor || !info->m_editRangeVector)
      continue;
    for (const TIndexRange* range = info->m_editRangeVector; range->m_start >= 0 && range->m_end >= 0; ++range) {
      if ((range->m_flags & kDocumentRange) == 0)
        continue;
      const bool edit = !info->setDataCase(*range);
      for (int k = range->m_start; k <= range->m_end; ++k) {
        const int libNo = info->normalize(k);
        unsigned long size = accessor->getDataInfo(edit, quint16(libNo), quint16(range->m_start));
        if (size == 0 || size > kMaxDeviceImage)
          continue;
        if (size > buffer.size())
          buffer.resize(size);
        if (accessor->getData(edit, quint16(libNo), 0, buffer.data(), size, quint16(range->m_start), false) != 0)
          continue;
        const int index = k <= 255 ? k - info->baseNumber() : k;
        if (encoder.SetData(info->recordKind(), quint16(index), buffer.data(), quint32(size)) == 0)
          *ok = false;
      }
    }
  }
  quint32 length = 0;
  const quint8* bytes = encoder.End(&length);
  if (!bytes) {
    *ok = false;
    return QByteArray();
  }
  return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(length));
}

bool TMemAPI::decodeDeviceRecords(const QByteArray& container, QList<TDeviceRecord>& records)
{
  records.clear();
  QMap<quint8, TLibraryInfo*> byKind;
  for (TLibraryInfo* info : libMapper(false))
    byKind.insert(info->recordKind(), info);
  CSmtDataDecoder decoder;
  if (!decoder.Start(kDeviceStreamId, container.constData(), quint32(container.size()), 0))
    return false;
  QMutexLocker lock(&m_lock);
  QList<TDeviceRecord> read;
  quint8 kind = 0;
  quint16 index = 0;
  quint32 size = 0;
  while (const quint8* payload = decoder.GetData(&kind, &index, &size)) {
    TLibraryInfo* info = byKind.value(kind, nullptr);
    // A record of a kind this editor keeps no library for is passed over, as a newer file may
    // carry one.
    if (!info || !info->accessor())
      continue;
    const int entry = index < 256 ? index + info->baseNumber() : index;
    // Only the images the document carries are taken, each of exactly its accessor's size.
    if (!inDocumentRange(*info, entry))
      return false;
    const bool edit = !info->setDataCase(entry);
    const int libNo = info->normalize(entry);
    TGetSetDataInterface* accessor = info->accessor();
    // An empty library entry reports no size; it takes an image of the library's own size.
    unsigned long expected = accessor->getDataInfo(edit, quint16(libNo), 0);
    if (expected == 0 && !edit)
      expected = accessor->getDataInfo(true, quint16(libNo), 0);
    if (size != expected)
      return false;
    read.append({info, edit, libNo, QByteArray(reinterpret_cast<const char*>(payload), qsizetype(size))});
  }
  if (decoder.Malformed())
    return false;
  records = read;
  return true;
}

HRESULT TMemAPI::applyDeviceRecords(const QList<TDeviceRecord>& records)
{
  QMutexLocker lock(&m_lock);
  // The images as they stand, so that a refused write leaves the model as it was.
  QList<TDeviceRecord> previous;
  for (const TDeviceRecord& record : records) {
    TGetSetDataInterface* accessor = record.info->accessor();
    unsigned long size = accessor->getDataInfo(record.edit, quint16(record.libNo), 0);
    QByteArray image;
    if (size != 0) {
      image.resize(qsizetype(size));
      if (accessor->getData(record.edit, quint16(record.libNo), 0, image.data(), size, 0, false) != 0)
        image.clear();
      else
        image.resize(qsizetype(size));
    }
    previous.append({record.info, record.edit, record.libNo, image});
  }
  for (qsizetype i = 0; i < records.size(); ++i) {
    const TDeviceRecord& record = records.at(i);
    if (record.info->accessor()->setData(record.edit, quint16(record.libNo), 0, record.image.constData(),
                                         quint32(record.image.size()), false) == 0)
      continue;
    for (qsizetype j = i - 1; j >= 0; --j) {
      const TDeviceRecord& old = previous.at(j);
      if (!old.image.isEmpty())
        old.info->accessor()->setData(old.edit, quint16(old.libNo), 0, old.image.constData(), quint32(old.image.size()),
                                      false);
      else if (!old.edit)
        clear(old.info->libKind(), quint16(old.libNo), TGetSetDataInterface::kWriteMask);  // it was empty
    }
    return E_FAIL;
  }
  return S_OK;
}

QByteArray TMemAPI::deviceImage() const
{
  bool ok = false;
  return const_cast<TMemAPI*>(this)->encodeDeviceRecords(&ok);
}

HRESULT TMemAPI::setDeviceImage(const QByteArray& image)
{
  QList<TDeviceRecord> records;
  if (!decodeDeviceRecords(image, records))
    return E_FAIL;
  return applyDeviceRecords(records);
}

HRESULT TMemAPI::saveViaStream(QDataStream& stream, int kind)
{
  // No meter replies while the document is written.
  TMeterHaltGuard halt(m_mop);
  if (kind < kDeviceImage)
    return TMemAPIBasic::saveViaStream(stream, kind);
  if (kind > kDevicePart)
    return E_FAIL;
  bool ok = false;
  const QByteArray container = encodeDeviceRecords(&ok);
  if (container.isEmpty())
    return S_OK;  // no container could be started: nothing is written
  if (kind == kDeviceImage) {
    stream.writeRawData(container.constData(), int(container.size()));
  } else {
    NS_VariantStream::writeVariant(stream, QVariant(QString::fromLatin1(kDeviceHeader)));
    stream.writeBytes(container.constData(), uint(container.size()));
  }
  // A write error of the stream's device shows in the stream's status.
  if (stream.status() != QDataStream::Ok)
    return E_FAIL;
  return ok ? S_OK : E_FAIL;
}

HRESULT TMemAPI::loadViaStream(QDataStream& stream, int kind)
{
  // No meter replies while the document is read.
  TMeterHaltGuard halt(m_mop);
  if (kind < kDeviceImage)
    return TMemAPIBasic::loadViaStream(stream, kind);
  if (kind > kDevicePart)
    return E_FAIL;
  QByteArray container;
  if (kind == kDeviceImage) {
    QIODevice* device = stream.device();
    const qint64 available = device ? device->bytesAvailable() : 0;
    // A document without a device part leaves the device's memory as it is.
    if (available <= 0)
      return S_OK;
    if (available > qint64(kMaxDeviceImage))
      return E_FAIL;
    container.resize(qsizetype(available));
    if (stream.readRawData(container.data(), int(available)) != int(available)) {
      stream.setStatus(QDataStream::ReadPastEnd);
      return E_FAIL;
    }
  } else {
    QVariant header;
    if (!NS_VariantStream::readVariant(stream, header))
      return E_FAIL;
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok || length == 0xFFFFFFFFu || length > kMaxDeviceImage) {
      stream.setStatus(QDataStream::ReadCorruptData);
      return E_FAIL;
    }
    const QIODevice* device = stream.device();
    if (device && !device->isSequential() && qint64(length) > device->bytesAvailable()) {
      stream.setStatus(QDataStream::ReadPastEnd);
      return E_FAIL;
    }
    container.resize(qsizetype(length));
    if (length != 0 && stream.readRawData(container.data(), int(length)) != int(length)) {
      stream.setStatus(QDataStream::ReadPastEnd);
      return E_FAIL;
    }
  }
  QList<TDeviceRecord> records;
  if (!container.isEmpty() && !decodeDeviceRecords(container, records))
    return E_FAIL;
  if (stagingDocument()) {
    QMutexLocker lock(&m_lock);
    m_pendingRecords = records;
    return S_OK;
  }
  const HRESULT result = applyDeviceRecords(records);
  if (result == S_OK && kind == kDeviceImage)
    QTimer::singleShot(kMixerDelayMs, this, qOverload<>(&TMemAPIBasic::editor_mixer));
  return result;
}

HRESULT TMemAPI::finishStagedDevicePart(bool accept)
{
  QList<TDeviceRecord> records;
  {
    QMutexLocker lock(&m_lock);
    records.swap(m_pendingRecords);
  }
  return accept ? applyDeviceRecords(records) : S_OK;
}
