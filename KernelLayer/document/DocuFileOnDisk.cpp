/*
 * Remembers one file as its absolute path and the SHA-256 of its bytes, so later checks need no
 * copy of the contents.
 */
#include "KernelLayer/document/DocuFileOnDisk.h"

#include "platform/files/KeptCopy.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

void TDocuFileOnDisk::remember(const QString& path, const QByteArray& bytes, qint64 bytesAfterEnd)
{
  m_path = QFileInfo(path).absoluteFilePath();
  m_digest = digestOf(bytes);
  m_bytesAfterEnd = bytesAfterEnd;
  // A save compares this name with the one its copy really got and warns when they differ.
  m_backupSaid = bytesAfterEnd > 0 ? KeptCopy::freeName(path) : QString();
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
  // Paths are compared as text with symbolic links unresolved, so a link to the remembered file
  // does not match.
  return !m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path;
}

bool TDocuFileOnDisk::holds(const QByteArray& bytes) const
{
  return !m_path.isEmpty() && digestOf(bytes) == m_digest;
}
