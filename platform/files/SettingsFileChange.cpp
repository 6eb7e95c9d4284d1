#include "platform/files/SettingsFileChange.h"

#include "platform/files/RegularFileRead.h"
#include "platform/files/WholeFileSave.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// No settings file of the system comes near this.
constexpr qint64 kMaxSettingsBytes = qint64(1) << 20;

bool ownName(const QString& path, const QString& fileName)
{
  return fileName == QFileInfo(path).fileName();
}

// A value as it reads back from the file: the file keeps a one-item list, a number and a string
// alike as text, an empty list as no value, and a list holding a text with a control character
// (which it writes in its own escapes) reads back as a list of values.
QVariant asStored(const QVariant& value)
{
  if (!value.isValid())
    return QStringList();
  if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
    return value.toStringList();
  if (value.canConvert<QString>())
    return QStringList{value.toString()};
  return value;
}

// A key as the toolkit writes it back: its parts between separators, without empty ones.
QString asWritten(QString key)
{
  key.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Every key of the file with its value as it reads back. A key of a damaged file that the toolkit
// keeps but cannot look up (one that starts with a separator) and writes back under its written
// form has no value here: of it, only that it is kept is checked.
QSettings::SettingsMap everything(QSettings& settings)
{
  QSettings::SettingsMap values;
  const QStringList keys = settings.allKeys();
  for (const QString& key : keys) {
    // A key of separators alone is not written back at all.
    const QString written = asWritten(key);
    if (!written.isEmpty())
      values.insert(written, settings.contains(key) ? asStored(settings.value(key)) : QVariant());
  }
  return values;
}

// Whether the copy read back holds every key wanted, each with its value where it has one.
bool holdsEveryValue(const QSettings::SettingsMap& readBack, const QSettings::SettingsMap& wanted)
{
  for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
    const auto found = readBack.constFind(it.key());
    if (found == readBack.constEnd() || (it.value().isValid() && found.value() != it.value()))
      return false;
  }
  return true;
}

// Why the system did not take the copy whole (the toolkit's settings do not say): a file a little
// longer than the copy or the old file, saved beside it, fails with the system's own reason (no
// space, a file-size limit).
QString refusedReason(const QTemporaryDir& scratch, const QString& copy, qint64 oldSize,
                      const TWholeFileSave::OwnName& ownName)
{
  const qint64 size = std::max(QFileInfo(copy).size(), oldSize) + 4096;
  QString reason;
  if (!TWholeFileSave::writeWhole(scratch.filePath(QStringLiteral("probe.conf")), QByteArray(size, ' '), ownName,
                                  &reason))
    return reason;
  return QStringLiteral("The changed settings were not written whole");
}

}  // namespace

bool changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error)
{
  const FileRead read = readRegularFile(path, kMaxSettingsBytes);
  if (!read.ok() && read.result != FileReadResult::Missing) {
    *error = read.reason();
    return false;
  }
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    *error = scratch.errorString();
    return false;
  }
  const auto scratchName = [](const QString& name) { return name.endsWith(QStringLiteral(".conf")); };
  const QString copy = scratch.filePath(QStringLiteral("changed.conf"));
  if (read.ok() && !TWholeFileSave::writeWhole(copy, read.bytes, scratchName, error))
    return false;
  QSettings::SettingsMap wanted;
  {
    QSettings settings(copy, QSettings::IniFormat);
    change(settings);
    settings.sync();
    // A line of the old file that the toolkit cannot read (one without its "=") makes its status a
    // format error, yet the copy is written with the values it could read and the change: only a
    // copy that could not be written fails here, and the read-back below checks it whole.
    if (settings.status() == QSettings::AccessError) {
      *error = refusedReason(scratch, copy, read.bytes.size(), scratchName);
      return false;
    }
    wanted = everything(settings);
  }
  // The copy as the toolkit wrote it, read under a name its settings have never seen (they keep
  // what they read of a file by its name), must hold every value set.
  const FileRead written = readRegularFile(copy, kMaxSettingsBytes);
  const QString check = scratch.filePath(QStringLiteral("check.conf"));
  if (!written.ok()) {
    *error = written.reason();
    return false;
  }
  if (!TWholeFileSave::writeWhole(check, written.bytes, scratchName, error))
    return false;
  {
    QSettings readBack(check, QSettings::IniFormat);
    if (readBack.status() != QSettings::NoError || !holdsEveryValue(everything(readBack), wanted)) {
      *error = refusedReason(scratch, copy, read.bytes.size(), scratchName);
      return false;
    }
  }
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    *error = QStringLiteral("The folder %1 cannot be made").arg(folder);
    return false;
  }
  return TWholeFileSave::writeWhole(
      path, written.bytes, [&](const QString& name) { return ownName(path, name); }, error);
}
