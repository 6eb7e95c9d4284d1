/*
 * Wraps a layout's bytes in a map with their length and CRC-32, and hands them back only when both
 * still match.
 */
#include "KernelLayer/document/CheckedLayout.h"

#include <QString>
#include <QVariantMap>

#include <zlib.h>

namespace {

const QString kLayout = QStringLiteral("layout");
const QString kLength = QStringLiteral("length");
const QString kCrc = QStringLiteral("crc32");

quint32 crcOf(const QByteArray& bytes)
{
  // The inner call, given a null buffer, yields zlib's starting value, which is also the result
  // for an empty array.
  return quint32(
      crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()), z_size_t(bytes.size())));
}

// The value as a uint, when it is one.
bool uintOf(const QVariant& value, quint32& number)
{
  // No conversion is tried: a signed int fails, so recordOf must keep inserting quint32.
  if (value.typeId() != QMetaType::UInt)
    return false;
  number = value.toUInt();
  return true;
}

}  // namespace

QVariant NS_CheckedLayout::recordOf(const QByteArray& layout)
{
  QVariantMap record;
  record.insert(kLayout, layout);
  record.insert(kLength, quint32(layout.size()));
  record.insert(kCrc, crcOf(layout));
  return record;
}

bool NS_CheckedLayout::layoutOf(const QVariant& record, QByteArray& layout)
{
  // Cleared first, so every refusal leaves the caller an empty array.
  layout.clear();
  if (record.typeId() != QMetaType::QVariantMap)
    return false;
  const QVariantMap values = record.toMap();
  const QVariant bytes = values.value(kLayout);
  quint32 length = 0;
  quint32 crc = 0;
  // A missing key gives an invalid QVariant, which fails these type checks.
  if (bytes.typeId() != QMetaType::QByteArray || !uintOf(values.value(kLength), length) ||
      !uintOf(values.value(kCrc), crc))
    return false;
  const QByteArray kept = bytes.toByteArray();
  if (quint32(kept.size()) != length || crcOf(kept) != crc)
    return false;
  layout = kept;
  return true;
}
