/*
 * Stores a variant as a type number followed by its payload and reads it back, recursing through
 * maps and lists. Writing takes two passes: the whole value is checked first and only then
 * written, so a refused value leaves no bytes behind. Reading learns the type from the stream as
 * it goes, and the stream's status carries a failure up through the nested calls. Both directions
 * use the same type numbers and the same depth bound. The stream version is not set here: the
 * bytes of strings, rectangles and doubles follow the version the caller gave the stream.
 */
#include "KernelLayer/document/VariantStream.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace NS_VariantStream {
namespace {

// Type numbers of the stored layout.
enum StoredType : quint32 {
  stInvalid = 0,
  stMap = 1,
  stList = 2,
  stString = 3,
  stStringList = 4,
  stRect = 8,
  stSize = 9,
  stPoint = 14,
  stInt = 16,
  stUInt = 17,
  stBool = 18,
  stDouble = 19,
  // Met on reading only: storedTypeOf does not yield it, so a C string read and written again
  // becomes stByteArray.
  stCString = 20,
  stByteArray = 29
};

// The outermost value has depth 0, so 32 levels may lie below it. The bound keeps the recursion
// from exhausting the stack on deeply nested data.
constexpr int kMaxDepth = 32;

// Matches the exact type id and converts nothing: a 64-bit integer or a float is refused although
// it could be turned into an int or a double. On false, type is left as it was.
bool storedTypeOf(const QVariant& value, quint32& type)
{
  switch (value.typeId()) {
  case QMetaType::UnknownType:
    type = stInvalid;
    return true;
  case QMetaType::QVariantMap:
    type = stMap;
    return true;
  case QMetaType::QVariantList:
    type = stList;
    return true;
  case QMetaType::QString:
    type = stString;
    return true;
  case QMetaType::QStringList:
    type = stStringList;
    return true;
  case QMetaType::QRect:
    type = stRect;
    return true;
  case QMetaType::QSize:
    type = stSize;
    return true;
  case QMetaType::QPoint:
    type = stPoint;
    return true;
  case QMetaType::Int:
    type = stInt;
    return true;
  case QMetaType::UInt:
    type = stUInt;
    return true;
  case QMetaType::Bool:
    type = stBool;
    return true;
  case QMetaType::Double:
    type = stDouble;
    return true;
  case QMetaType::QByteArray:
    type = stByteArray;
    return true;
  default:
    return false;
  }
}

// Each map or list adds one level for its contents; the texts of a string list add none. One
// refused value anywhere inside refuses the whole.
bool storableAt(const QVariant& value, int depth)
{
  quint32 type = 0;
  if (depth > kMaxDepth || !storedTypeOf(value, type))
    return false;
  if (type == stList) {
    for (const QVariant& v : value.toList())
      if (!storableAt(v, depth + 1))
        return false;
  } else if (type == stMap) {
    const QVariantMap map = value.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
      if (!storableAt(it.value(), depth + 1))
        return false;
  }
  return true;
}

void writeBytes(QDataStream& s, const QByteArray& bytes)
{
  // A null array would be stored as length 0xFFFFFFFF; the stored layout knows only empty ones.
  s.writeBytes(bytes.constData(), uint(bytes.size()));
}

// The value must have passed storable: the result of storedTypeOf is not looked at, and an
// unlisted type would go out as number 0 with an empty string, just like an invalid value. An int
// 5 is written as the 32-bit numbers 16 and 5.
void writeUnchecked(QDataStream& s, const QVariant& value)
{
  quint32 type = 0;
  storedTypeOf(value, type);
  s << type;
  switch (type) {
  case stInvalid:
    s << QString();
    break;
  case stMap: {
    const QVariantMap map = value.toMap();
    // Count and entries are written by hand, because the toolkit's container operators would send
    // the inner variants through its own variant operator instead of back through this function.
    s << quint32(map.size());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
      s << it.key();
      writeUnchecked(s, it.value());
    }
    break;
  }
  case stList: {
    const QVariantList list = value.toList();
    s << quint32(list.size());
    for (const QVariant& v : list)
      writeUnchecked(s, v);
    break;
  }
  case stString:
    s << value.toString();
    break;
  case stStringList: {
    const QStringList list = value.toStringList();
    s << quint32(list.size());
    for (const QString& text : list)
      s << text;
    break;
  }
  case stRect:
    s << value.toRect();
    break;
  case stSize:
    s << value.toSize();
    break;
  case stPoint:
    s << value.toPoint();
    break;
  case stInt:
    s << qint32(value.toInt());
    break;
  case stUInt:
    s << quint32(value.toUInt());
    break;
  case stBool:
    s << quint8(value.toBool() ? 1 : 0);
    break;
  case stDouble:
    s << value.toDouble();
    break;
  case stByteArray:
    writeBytes(s, value.toByteArray());
    break;
  default:
    break;
  }
}

bool ok(QDataStream& s)
{
  return s.status() == QDataStream::Ok;
}

bool readAt(QDataStream& s, QVariant& value, int depth);

// A value of a type the stream reads itself, held as the value's own type.
template <typename Stored, typename Value = Stored>
QVariant readPlain(QDataStream& s)
{
  // Starts at zero, so a failed read still gives a defined value, which readAt then drops.
  Stored v{};
  s >> v;
  return QVariant::fromValue(Value(v));
}

// Every entry takes bytes of the stream: a count larger than the data ends with the data.
QVariantMap readMap(QDataStream& s, int depth)
{
  quint32 count = 0;
  s >> count;
  QVariantMap map;
  for (quint32 i = 0; i < count && ok(s); ++i) {
    QString key;
    QVariant v;
    s >> key;
    if (!ok(s) || !readAt(s, v, depth + 1))
      break;
    // When the stream holds the same key twice, the later value replaces the earlier one.
    map.insert(key, v);
  }
  return map;
}

QVariantList readList(QDataStream& s, int depth)
{
  quint32 count = 0;
  s >> count;
  // Grows entry by entry instead of reserving count places, so a huge count in bad data claims no
  // memory by itself.
  QVariantList list;
  for (quint32 i = 0; i < count && ok(s); ++i) {
    QVariant v;
    if (!readAt(s, v, depth + 1))
      break;
    list.append(v);
  }
  return list;
}

QStringList readStringList(QDataStream& s)
{
  quint32 count = 0;
  s >> count;
  QStringList list;
  for (quint32 i = 0; i < count && ok(s); ++i) {
    QString text;
    s >> text;
    if (ok(s))
      list.append(text);
  }
  return list;
}

QByteArray readByteArray(QDataStream& s)
{
  char* data = nullptr;
  uint length = 0;
  s.readBytes(data, length);
  // readBytes leaves a null pointer for length zero or a failed read; the empty literal then gives
  // an array that is empty but not null. The buffer comes from new[] and belongs to this function,
  // hence the delete[] below.
  QByteArray bytes(data ? data : "", data ? qsizetype(length) : 0);
  delete[] data;
  return bytes;
}

// A stored C string carries its terminating zero.
QByteArray readCString(QDataStream& s)
{
  QByteArray bytes = readByteArray(s);
  // Takes off one zero at most; further zeros before it are data and stay.
  if (bytes.endsWith('\0'))
    bytes.chop(1);
  return bytes;
}

// The value that follows its type number; a type the stored layout does not know marks the
// stream corrupt.
QVariant readValueOf(QDataStream& s, quint32 type, int depth)
{
  switch (type) {
  case stInvalid:
    // An invalid value is stored with an empty string.
    readPlain<QString>(s);
    return QVariant();
  case stMap:
    return readMap(s, depth);
  case stList:
    return readList(s, depth);
  case stString:
    return readPlain<QString>(s);
  case stStringList:
    return readStringList(s);
  case stRect:
    return readPlain<QRect>(s);
  case stSize:
    return readPlain<QSize>(s);
  case stPoint:
    return readPlain<QPoint>(s);
  case stInt:
    return readPlain<qint32, int>(s);
  case stUInt:
    return readPlain<quint32, uint>(s);
  case stBool:
    return readPlain<quint8, bool>(s);
  case stDouble:
    return readPlain<double>(s);
  case stByteArray:
    return readByteArray(s);
  case stCString:
    return readCString(s);
  default:
    s.setStatus(QDataStream::ReadCorruptData);
    return QVariant();
  }
}

// A value nested deeper than the bound, or read short, leaves an invalid value and the stream's
// status says why.
bool readAt(QDataStream& s, QVariant& value, int depth)
{
  value = QVariant();
  if (depth > kMaxDepth) {
    s.setStatus(QDataStream::ReadCorruptData);
    return false;
  }
  quint32 type = 0;
  s >> type;
  if (!ok(s))
    return false;
  value = readValueOf(s, type, depth);
  if (!ok(s)) {
    // Drops a map or list that was filled only in part, so the caller gets the whole value or
    // none.
    value = QVariant();
    return false;
  }
  return true;
}

}  // namespace

bool storable(const QVariant& value)
{
  return storableAt(value, 0);
}

bool writeVariant(QDataStream& stream, const QVariant& value)
{
  if (!ok(stream))
    return false;
  if (!storable(value)) {
    stream.setStatus(QDataStream::WriteFailed);
    return false;
  }
  writeUnchecked(stream, value);
  // The device can still fail during the write; unlike a refused value, this may leave part of the
  // bytes in the stream.
  return ok(stream);
}

bool readVariant(QDataStream& stream, QVariant& value)
{
  // Nothing is read from a stream that has already failed, and its first error stays in the
  // status.
  if (!ok(stream)) {
    value = QVariant();
    return false;
  }
  return readAt(stream, value, 0);
}

}  // namespace NS_VariantStream
