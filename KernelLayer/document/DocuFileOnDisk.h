// What a document knows of the file it was last read from or written to: the digest of those
// bytes, so that a file another program changed since is never replaced without a question, and
// whether the file holds bytes after the end of the document, which a save would not keep: the
// first save over such a file keeps it as it was beside it ("<file>~", or "<file>~2", "<file>~3",
// ... where that name is taken, for a file there is never written over: KeptCopy).
#pragma once

#include <QByteArray>
#include <QString>

class TDocuFileOnDisk {
public:
  // The file at the path holds these bytes now (just read or written); bytesAfterEnd of them are
  // not the document's and are kept by the next save over it.
  void remember(const QString& path, const QByteArray& bytes, qint64 bytesAfterEnd = 0);
  void forget();
  // Whether the path names the file remembered.
  bool isFile(const QString& path) const;
  // Whether these bytes (read from the remembered file now) are the ones remembered.
  bool holds(const QByteArray& bytes) const;
  // Whether a save over the path must first keep the file as it is beside it.
  bool keepsOldBeforeSave(const QString& path) const { return isFile(path) && m_bytesAfterEnd > 0; }
  qint64 bytesAfterEnd() const { return m_bytesAfterEnd; }
  // The backup name the user was told of when the file was read (the first free one then).
  QString backupSaid() const { return m_backupSaid; }

private:
  QString m_path;  // absolute; empty when nothing is remembered
  QByteArray m_digest;
  qint64 m_bytesAfterEnd = 0;
  QString m_backupSaid;
};
