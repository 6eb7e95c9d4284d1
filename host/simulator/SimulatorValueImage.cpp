/*
 * Carries values between flat big-endian records and the caller's callbacks, with the power-on
 * image's field list as the layout. The fields are grouped once by letter and wire index. Making
 * an image writes each field over the held record and closes it with a checksum; taking one
 * compares it with the held record first and then reads the same fields out. Images of the scene
 * letter pass through SimulatorSceneImage on the way in and out, so field offsets refer to the
 * expanded record.
 */
#include "SimulatorValueImage.h"

#include "SimulatorSceneImage.h"

#include <QHash>
#include <QList>

namespace {

using ValueField = SimulatorPowerOnImage::Field;

// The version of a record: bytes 16 and 17, big-endian.
constexpr int kRecordVersionAt = 16;

// The letter sits above 16 bits of index: 'E' (0x45) with index 256 gives 0x450100.
quint32 valueImageKey(char letter, int wireIndex)
{
  return (quint32(quint8(letter)) << 16) | quint32(wireIndex & 0xFFFF);
}

// Built on the first call and shared from then on. The lists point into kFields rather than copy
// it, and a field with letter 0 belongs to no image.
const QHash<quint32, QList<const ValueField*>>& valueFieldsByImage()
{
  static const QHash<quint32, QList<const ValueField*>> table = [] {
    QHash<quint32, QList<const ValueField*>> byImage;
    for (int i = 0; i < SimulatorPowerOnImage::kFieldCount; ++i) {
      const ValueField& f = SimulatorPowerOnImage::kFields[i];
      if (f.letter != 0)
        byImage[valueImageKey(f.letter, f.index)].append(&f);
    }
    return byImage;
  }();
  return table;
}

quint16 recordChecksumOf(const QByteArray& record)
{
  // Halfwords 0x0102 and 0x0304 before the checksum sum to 0x0406, so the result is 0xFBF9.
  // Carries above 16 bits are dropped by the mask.
  quint32 sum = 0;
  const qsizetype halfwords = record.size() / 2;
  // The last halfword is the checksum's own place.
  for (qsizetype i = 0; i + 1 < halfwords; ++i)
    sum += (quint32(quint8(record[2 * i])) << 8) | quint8(record[2 * i + 1]);
  return quint16(~sum & 0xFFFFu);
}

bool fieldFits(const ValueField& f, const QByteArray& record)
{
  // Width 0 marks a single bit, which still needs its whole byte inside the record.
  const quint32 width = f.width == 0 ? 1 : f.width;
  return f.offset + width <= quint32(record.size());
}

qint32 readValueField(const ValueField& f, const QByteArray& record)
{
  const auto at = [&](quint32 i) { return quint32(quint8(record[qsizetype(f.offset + i)])); };
  switch (f.width) {
  case 0:
    return qint32((at(0) >> f.bit) & 1);
  case 1:
    // The byte 0xFF reads as -1 in a signed field and as 255 in an unsigned one.
    return f.isSigned ? qint32(qint8(at(0))) : qint32(at(0));
  case 2: {
    const quint16 v = quint16((at(0) << 8) | at(1));
    return f.isSigned ? qint32(qint16(v)) : qint32(v);
  }
  case 4:
    return qint32((at(0) << 24) | (at(1) << 16) | (at(2) << 8) | at(3));
  default:
    return 0;
  }
}

void writeValueField(const ValueField& f, QByteArray& record, qint32 value)
{
  const quint32 v = quint32(value);
  const qsizetype o = qsizetype(f.offset);
  switch (f.width) {
  case 0:
    // Any value but 0 sets the bit, and the other seven bits of the byte keep their state.
    if (value != 0)
      record[o] = char(quint8(record[o]) | (1u << f.bit));
    else
      record[o] = char(quint8(record[o]) & ~(1u << f.bit));
    break;
  case 1:
    record[o] = char(v);
    break;
  case 2:
    record[o] = char(v >> 8);
    record[o + 1] = char(v);
    break;
  case 4:
    for (int k = 0; k < 4; ++k)
      record[o + k] = char(v >> (24 - 8 * k));
    break;
  default:
    break;
  }
}

}  // namespace

namespace SimulatorValueImage {

bool madeFromValues(char letter, int wireIndex)
{
  return valueFieldsByImage().contains(valueImageKey(letter, wireIndex));
}

void setChecksum(QByteArray& record)
{
  if (record.size() < 2 || record.size() % 2 != 0)
    return;
  const quint16 sum = recordChecksumOf(record);
  record[record.size() - 2] = char(sum >> 8);
  record[record.size() - 1] = char(sum);
}

bool checksumHolds(const QByteArray& record)
{
  if (record.size() < 2 || record.size() % 2 != 0)
    return false;
  const quint16 stored = quint16((quint8(record[record.size() - 2]) << 8) | quint8(record[record.size() - 1]));
  return stored == recordChecksumOf(record);
}

bool compressed(char letter)
{
  return letter != 0 && letter == SimulatorPowerOnImage::kSceneLetter;
}

QByteArray recordOf(char letter, const QByteArray& image)
{
  if (compressed(letter))
    return SimulatorSceneImage::expand(image);
  // There is no such test in the compressed case above because expand checks the image's checksum
  // itself.
  return checksumHolds(image) ? image : QByteArray();
}

QByteArray make(char letter, int wireIndex, const QByteArray& held, const std::function<qint32(const Field&)>& valueOf)
{
  // A held image that does not expand keeps what it is: nothing of the values can be placed in it.
  QByteArray record = compressed(letter) ? SimulatorSceneImage::expand(held) : held;
  if (record.isEmpty())
    return held;
  for (const Field* f : valueFieldsByImage().value(valueImageKey(letter, wireIndex)))
    if (fieldFits(*f, record))
      writeValueField(*f, record, valueOf(*f));
  // compress puts a checksum on the image and leaves the record's own out, so setChecksum is
  // needed only for the uncompressed records below.
  if (compressed(letter))
    return SimulatorSceneImage::compress(record);
  setChecksum(record);
  return record;
}

bool take(char letter, int wireIndex, const QByteArray& image, const QByteArray& held,
          const std::function<void(const Field&, qint32)>& put)
{
  const QByteArray record = recordOf(letter, image);
  const QByteArray layout = compressed(letter) ? SimulatorSceneImage::expand(held) : held;
  if (record.isEmpty() || record.size() != layout.size() || record.size() < kRecordVersionAt + 2 ||
      record.mid(kRecordVersionAt, 2) != layout.mid(kRecordVersionAt, 2))
    return false;
  // put is first called here, after size and version have matched, so a refused image never leaves
  // some of its values behind.
  for (const Field* f : valueFieldsByImage().value(valueImageKey(letter, wireIndex)))
    if (fieldFits(*f, record))
      put(*f, readValueField(*f, record));
  return true;
}

}  // namespace SimulatorValueImage
