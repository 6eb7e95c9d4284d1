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

// The first key wanted that the copy read back lacks or holds with another value; empty when it
// holds them all. A key of a damaged file that has no value here and that the toolkit drops when it
// reads its written form back (a group line without its end, then a line of a sign alone) is a
// damaged line dropped, as a line without its sign is.
QString firstMissing(const QSettings::SettingsMap& readBack, const QSettings::SettingsMap& wanted)
{
  for (auto it = wanted.constBegin(); it != wanted.constEnd(); ++it) {
    if (!it.value().isValid())
      continue;
    const auto found = readBack.constFind(it.key());
    if (found == readBack.constEnd() || found.value() != it.value())
      return it.key();
  }
  return QString();
}

// Why the system did not take the copy whole (the toolkit's settings do not say): a file a little
// longer than the copy or the old file, saved beside it, fails with the system's own reason (no
// space, a file-size limit); empty when the disk takes it.
QString refusedReason(const QTemporaryDir& scratch, const QString& copy, qint64 oldSize,
                      const TWholeFileSave::OwnName& ownName)
{
  const qint64 size = std::max(QFileInfo(copy).size(), oldSize) + 4096;
  QString reason;
  if (!TWholeFileSave::writeWhole(scratch.filePath(QStringLiteral("probe.conf")), QByteArray(size, ' '), ownName,
                                  &reason))
    return reason;
  return QString();
}

}  // namespace

bool changeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error,
                        TWholeFileSave::Cleared* cleared)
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
      if (error->isEmpty())
        *error = QStringLiteral("the toolkit could not write the changed settings into a copy of the file");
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
    // A damaged line that the toolkit wrote back as it read it makes the read-back's status a
    // format error as it made the first read's: what counts is that every value is there.
    QSettings readBack(check, QSettings::IniFormat);
    const bool unread = readBack.status() == QSettings::AccessError;
    const QString missing = unread ? QString() : firstMissing(everything(readBack), wanted);
    if (unread || !missing.isEmpty()) {
      *error = refusedReason(scratch, copy, read.bytes.size(), scratchName);
      // The disk took a file of that size: what failed is the copy's read-back.
      if (error->isEmpty())
        *error = unread
                     ? QStringLiteral("the changed settings as written cannot be read back")
                     : QStringLiteral("the changed settings as written do not read back the value of %1").arg(missing);
      return false;
    }
  }
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    *error = QStringLiteral("The folder %1 cannot be made").arg(folder);
    return false;
  }
  // The copies above are written in this change's own scratch folder, where no killed save can have
  // left anything: only the save over the file clears, and its clearing goes to the caller.
  return TWholeFileSave::writeWhole(
      path, written.bytes, [&](const QString& name) { return ownName(path, name); }, error,
      TWholeFileSave::LinkAtName::Followed, {}, cleared);
}
