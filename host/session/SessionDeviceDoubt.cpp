/*
 * Splices the doubt mark into a session's bytes: the length word is read and checked, the mark
 * goes in right after the document, and the word is raised to cover it. Bytes that fail a check
 * come back unchanged, with nothing counted as added.
 */
#include "SessionDeviceDoubt.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace {

constexpr qsizetype kLengthWord = 4;
// The editor's sessions are at most 16 MiB.
constexpr quint32 kLargestDocument = 0x01000000;

quint32 lengthWord(const QByteArray& bytes)
{
  quint32 n = 0;
  // Without quint8, a byte of 0x80 or more could sign-extend over the bits already gathered.
  for (qsizetype i = 0; i < kLengthWord; ++i)
    n = (n << 8) | quint8(bytes[i]);
  return n;
}

void putLengthWord(QByteArray& bytes, quint32 n)
{
  for (qsizetype i = kLengthWord - 1; i >= 0; --i, n >>= 8)
    bytes[i] = char(n & 0xFF);
}

// The marks as the editor writes them: their version and the mark that edits may not have reached
// the device; none made offline.
QByteArray doubtMark()
{
  QVariantMap marks;
  marks.insert(QStringLiteral("device marks"), 1);
  marks.insert(QStringLiteral("edits may not have reached the device"), true);
  marks.insert(QStringLiteral("edits made offline"), false);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The fixed stream version keeps the bytes independent of the toolkit's default format.
  out.setVersion(QDataStream::Qt_3_3);
  out << QVariant(marks);
  return out.status() == QDataStream::Ok ? bytes : QByteArray();
}

}  // namespace

namespace SessionDeviceDoubt {

QByteArray marked(const QByteArray& session, qsizetype* added)
{
  *added = 0;
  if (session.size() < kLengthWord)
    return session;
  const quint32 document = lengthWord(session);
  const QByteArray mark = doubtMark();
  if (mark.isEmpty() || document > kLargestDocument || qsizetype(document) > session.size() - kLengthWord ||
      quint64(document) + quint64(mark.size()) > kLargestDocument)
    return session;
  // For a document of 100 bytes and a mark of 60, the mark starts at offset 104 and the word
  // becomes 160.
  const qsizetype end = kLengthWord + qsizetype(document);
  QByteArray out = session.left(end) + mark + session.mid(end);
  putLengthWord(out, document + quint32(mark.size()));
  *added = mark.size();
  return out;
}

}  // namespace SessionDeviceDoubt
