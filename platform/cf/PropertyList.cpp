/*
 * Turns an XML property list into nested QVariants by recursive descent over one QXmlStreamReader.
 * parsePropertyList checks the plist root and hands its first value to readValue, which passes
 * containers to readDict and readArray; these call readValue again for their contents. Each reader
 * function that succeeds leaves the stream at the end of its element, where the next
 * readNextStartElement goes on. Errors are raised on the shared reader, which ends the reading and
 * is where parsePropertyList looks for them.
 */
#include "platform/cf/PropertyList.h"

#include "platform/files/RegularFileRead.h"
#include <QXmlStreamReader>

namespace {

// Bounds the recursion, and so the stack. The top value has depth 0, so a value inside 64
// containers is still read and one inside 65 is an error.
constexpr int kMaxDepth = 64;

bool readValue(QXmlStreamReader& xml, QVariant& out, int depth);

bool readDict(QXmlStreamReader& xml, QVariant& out, int depth)
{
  QVariantMap map;
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("key")) {
      xml.raiseError(QStringLiteral("key expected"));
      return false;
    }
    const QString key = xml.readElementText();
    if (!xml.readNextStartElement()) {
      xml.raiseError(QStringLiteral("value expected after key %1").arg(key));
      return false;
    }
    QVariant value;
    if (!readValue(xml, value, depth + 1))
      return false;
    // A repeated key replaces the earlier value, so the last one counts.
    map.insert(key, value);
  }
  out = map;
  // The loop ends both at the closing tag and on malformed input; only hasError tells which it
  // was.
  return !xml.hasError();
}

bool readArray(QXmlStreamReader& xml, QVariant& out, int depth)
{
  QVariantList list;
  while (xml.readNextStartElement()) {
    QVariant value;
    if (!readValue(xml, value, depth + 1))
      return false;
    list.append(value);
  }
  out = list;
  return !xml.hasError();
}

// Reads the element the reader stands on, up to its end.
bool readValue(QXmlStreamReader& xml, QVariant& out, int depth)
{
  if (depth > kMaxDepth) {
    xml.raiseError(QStringLiteral("nested too deeply"));
    return false;
  }
  const auto name = xml.name();
  if (name == QLatin1String("dict"))
    return readDict(xml, out, depth);
  if (name == QLatin1String("array"))
    return readArray(xml, out, depth);
  if (name == QLatin1String("string")) {
    out = xml.readElementText();
  } else if (name == QLatin1String("integer")) {
    bool ok = false;
    // Decimal only: " 42 " gives 42, while "0x1F" or an empty element is an error.
    out = xml.readElementText().trimmed().toLongLong(&ok);
    if (!ok)
      xml.raiseError(QStringLiteral("bad integer"));
  } else if (name == QLatin1String("real")) {
    bool ok = false;
    out = xml.readElementText().trimmed().toDouble(&ok);
    if (!ok)
      xml.raiseError(QStringLiteral("bad real"));
  } else if (name == QLatin1String("true") || name == QLatin1String("false")) {
    // Compared before skipCurrentElement moves the reader, because name is a view of the reader's
    // own data.
    out = (name == QLatin1String("true"));
    xml.skipCurrentElement();
  } else if (name == QLatin1String("data")) {
    // fromBase64 skips characters outside its alphabet, so line breaks and indentation within the
    // element do not matter.
    out = QByteArray::fromBase64(xml.readElementText().toLatin1());
  } else {
    xml.raiseError(QStringLiteral("unknown element %1").arg(name.toString()));
  }
  return !xml.hasError();
}

}  // namespace

QVariant parsePropertyList(const QByteArray& data, QString* error)
{
  QXmlStreamReader xml(data);
  QVariant result;
  if (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("plist"))
      xml.raiseError(QStringLiteral("not a property list"));
    else if (xml.readNextStartElement())
      readValue(xml, result, 0);
    else if (!xml.hasError())
      xml.raiseError(QStringLiteral("empty property list"));
  } else if (!xml.hasError()) {
    xml.raiseError(QStringLiteral("empty document"));
  }
  // A partly filled result is dropped here, so callers get a whole value or an invalid one. On
  // success *error is left untouched.
  if (xml.hasError()) {
    if (error)
      *error = xml.errorString();
    return QVariant();
  }
  return result;
}

QVariant readPropertyList(const QString& path, QString* error)
{
  // A bundle description is small; anything larger is not one.
  const FileRead read = readRegularFile(path, qint64(1) << 20);
  if (!read.ok()) {
    if (error)
      *error = read.sentence(path);
    return QVariant();
  }
  return parsePropertyList(read.bytes, error);
}
