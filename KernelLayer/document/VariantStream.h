// Variants on the toolkit data streams of sessions, editor files and saved window state, in the
// stored layout (QDataStream::Qt_3_3). Only the types that layout knows are written: invalid, int,
// uint, bool, double, QString, QStringList, QByteArray, QVariantMap, QVariantList, QRect, QSize,
// QPoint. Anything else fails the stream instead of being stored as an empty value; a null byte
// array is stored as an empty one; a stored C string is read back as a byte array.
#pragma once

#include <QDataStream>
#include <QVariant>

namespace NS_VariantStream {

// The stream version of every stored toolkit stream.
constexpr QDataStream::Version kStoredVersion = QDataStream::Qt_3_3;

// True when the value (and everything inside it) can be stored.
bool storable(const QVariant& value);

// Writes the value; false, with the stream's status set to WriteFailed, for a value that cannot
// be stored (nothing is written then) or when the stream already failed.
bool writeVariant(QDataStream& stream, const QVariant& value);

// Reads one value; false, with the stream's status set to ReadCorruptData or ReadPastEnd, for an
// unknown type or data that ends early. The value is invalid then.
bool readVariant(QDataStream& stream, QVariant& value);

// Whether nothing has failed on the stream so far.
inline bool streamOk(const QDataStream& stream)
{
  return stream.status() == QDataStream::Ok;
}

}  // namespace NS_VariantStream

// Stream operators through the helper, for code that reads like the toolkit's own.
struct TStoredVariant {
  QVariant& value;
};
struct TStoredVariantOut {
  const QVariant& value;
};
inline QDataStream& operator<<(QDataStream& s, TStoredVariantOut v)
{
  NS_VariantStream::writeVariant(s, v.value);
  return s;
}
inline QDataStream& operator>>(QDataStream& s, TStoredVariant v)
{
  NS_VariantStream::readVariant(s, v.value);
  return s;
}
