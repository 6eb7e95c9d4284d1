/*
 * Reads a bundle's Contents/Info.plist through a bounded file read and a parse, then hands over
 * its top dictionary. The checks go from the file to its content to its shape, each with its own
 * words in *why, and *description is written only after the last one passes.
 */
#include "platform/cf/BundleDescription.h"

#include "platform/cf/PropertyList.h"
#include "platform/files/RegularFileRead.h"

#include <QVariant>

namespace {

// A bundle description is small; anything larger is not one.
constexpr qint64 kDescriptionBound = qint64(1) << 20;

// The words end up inside brackets in a longer sentence, so one closing full stop goes: "bad tag."
// gives "bad tag".
QString withoutFinalStop(QString words)
{
  if (words.endsWith(QLatin1Char('.')))
    words.chop(1);
  return words;
}

}  // namespace

bool readBundleDescription(const QString& bundleFolder, QVariantMap* description, QString* why)
{
  const FileRead read = readRegularFile(bundleFolder + QStringLiteral("/Contents/Info.plist"), kDescriptionBound);
  if (!read.ok()) {
    *why = read.reason();
    return false;
  }
  if (read.bytes.trimmed().isEmpty()) {
    *why = QStringLiteral("it is empty");
    return false;
  }
  QString error;
  const QVariant top = parsePropertyList(read.bytes, &error);
  if (!top.isValid()) {
    *why = QStringLiteral("it is not a well-formed property list (%1)").arg(withoutFinalStop(error));
    return false;
  }
  if (top.typeId() != QMetaType::QVariantMap) {
    *why = QStringLiteral("its top value is not a dictionary");
    return false;
  }
  *description = top.toMap();
  return true;
}
