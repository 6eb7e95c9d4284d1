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
// alike as text, and an empty list as no value.
QVariant asStored(const QVariant& value)
{
  if (!value.isValid())
    return QStringList();
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList();
  if (value.canConvert<QString>())
    return QStringList{value.toString()};
  return value;
}

QSettings::SettingsMap everything(QSettings& settings)
{
  QSettings::SettingsMap values;
  const QStringList keys = settings.allKeys();
  for (const QString& key : keys)
    values.insert(key, asStored(settings.value(key)));
  return values;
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
    if (settings.status() != QSettings::NoError) {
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
    if (readBack.status() != QSettings::NoError || everything(readBack) != wanted) {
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
