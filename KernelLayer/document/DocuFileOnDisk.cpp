#include "KernelLayer/document/DocuFileOnDisk.h"

#include "platform/files/FittedName.h"
#include "platform/files/NewFile.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

// Backup names tried before a save gives up keeping the old file (and so does not replace it).
constexpr int kBackupNames = 1000;

QByteArray digestOf(const QByteArray& bytes)
{
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString backupName(const QString& path, int n)
{
  return FittedName::withSuffix(path, n <= 1 ? QStringLiteral("~") : QStringLiteral("~%1").arg(n));
}

bool taken(const QString& name)
{
  return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

}  // namespace

void TDocuFileOnDisk::remember(const QString& path, const QByteArray& bytes, qint64 bytesAfterEnd)
{
  m_path = QFileInfo(path).absoluteFilePath();
  m_digest = digestOf(bytes);
  m_bytesAfterEnd = bytesAfterEnd;
  m_backupSaid = bytesAfterEnd > 0 ? freeBackupName(path) : QString();
}

void TDocuFileOnDisk::forget()
{
  m_path.clear();
  m_digest.clear();
  m_bytesAfterEnd = 0;
  m_backupSaid.clear();
}

bool TDocuFileOnDisk::isFile(const QString& path) const
{
  return !m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path;
}

bool TDocuFileOnDisk::holds(const QByteArray& bytes) const
{
  return !m_path.isEmpty() && digestOf(bytes) == m_digest;
}

QString TDocuFileOnDisk::freeBackupName(const QString& path)
{
  for (int n = 1; n <= kBackupNames; ++n)
    if (!taken(backupName(path, n)))
      return backupName(path, n);
  return backupName(path, 1);
}

bool TDocuFileOnDisk::keepBackup(const QString& path, const QByteArray& bytes, const TWholeFileSave::OwnName& ownName,
                                 QString* keptAs, QString* error)
{
  // A name is this save's only once it has made the file there: one taken meanwhile (by the user,
  // by another program) is left alone and the next is tried.
  for (int n = 1; n <= kBackupNames; ++n) {
    const QString name = backupName(path, n);
    const NewFileMaking made = makeNewFile(name, error);
    if (made == NewFileMaking::Taken)
      continue;
    if (made == NewFileMaking::Failed)
      return false;
    // The empty file just made is replaced whole; nothing at the name is ever written through.
    if (!TWholeFileSave::writeWhole(name, bytes, ownName, error, TWholeFileSave::LinkAtName::Replaced)) {
      dropNewFile(name);
      return false;
    }
    *keptAs = name;
    return true;
  }
  *error = QStringLiteral("every name for it is taken");
  return false;
}
