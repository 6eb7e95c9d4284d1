#include "SimulatorSceneImage.h"

#include "SimulatorValueImage.h"
#include "memAPI2/lh5/Lh5Codec.h"

namespace {

// The record's first bytes, carried as they are, and the checksum word at its end, not carried.
constexpr int kSceneHeaderBytes = 20;
constexpr int kSceneStreamLengthBytes = 4;
constexpr int kSceneChecksumBytes = 2;
// No scene record of any version the device reads is larger (the model's work size for a scene).
constexpr quint32 kLargestSceneRecord = 16384;

quint32 streamLength(const QByteArray& image)
{
  quint32 length = 0;
  for (int i = 0; i < kSceneStreamLengthBytes; ++i)
    length = (length << 8) | quint8(image.at(kSceneHeaderBytes + i));
  return length;
}

}  // namespace

namespace SimulatorSceneImage {

QByteArray compress(const QByteArray& record)
{
  if (record.size() < kSceneHeaderBytes + kSceneChecksumBytes)
    return {};
  const qint32 coded = qint32(record.size() - kSceneHeaderBytes - kSceneChecksumBytes);
  const quint32 room = mem_Lh5CompBound(quint32(coded));
  QByteArray image(qsizetype(kSceneHeaderBytes + room + 1 + kSceneChecksumBytes), '\0');
  image.replace(0, kSceneHeaderBytes, record.left(kSceneHeaderBytes));
  const qint32 stream =
      mem_Lh5Comp(record.constData() + kSceneHeaderBytes, coded, image.data() + kSceneHeaderBytes, room);
  if (stream < 0)
    return {};
  // The code, a zero byte where its end is odd, then the checksum.
  qsizetype length = kSceneHeaderBytes + stream + kSceneChecksumBytes;
  if (length % 2 != 0) {
    image[length - kSceneChecksumBytes] = '\0';
    ++length;
  }
  image.truncate(length);
  SimulatorValueImage::setChecksum(image);
  return image;
}

QByteArray expand(const QByteArray& image)
{
  if (image.size() < kSceneHeaderBytes + kSceneStreamLengthBytes + kSceneChecksumBytes ||
      !SimulatorValueImage::checksumHolds(image))
    return {};
  const quint32 coded = streamLength(image);
  if (coded > kLargestSceneRecord - kSceneHeaderBytes - kSceneChecksumBytes)
    return {};
  QByteArray record(qsizetype(kSceneHeaderBytes + coded + kSceneChecksumBytes), '\0');
  record.replace(0, kSceneHeaderBytes, image.left(kSceneHeaderBytes));
  const qint32 expanded = mem_Lh5Decomp(image.constData() + kSceneHeaderBytes,
                                        quint32(image.size() - kSceneHeaderBytes - kSceneChecksumBytes),
                                        record.data() + kSceneHeaderBytes, coded);
  if (expanded < 0 || quint32(expanded) != coded)
    return {};
  return record;
}

}  // namespace SimulatorSceneImage
