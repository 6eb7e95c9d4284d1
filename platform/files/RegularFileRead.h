// How every file from outside is read: only a regular file (links followed) is read, opened without
// blocking (a named pipe never holds the open) and to a stated bound (a link to an endless device
// or a file that grows while it is read never floods memory). Anything else is refused with a
// result and the sentence that says what the path is; the path itself is left as it is.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileReadResult {
  Ok,
  Missing,  // nothing is at the path (or a link points nowhere)
  NamedPipe,
  Device,
  Socket,
  Folder,
  OtherKind,  // no regular file, of no kind named above
  TooLarge,  // more bytes than the reader takes
  CannotRead,  // the system refused to open or read it (permissions, input/output error)
};

struct FileRead {
  FileReadResult result = FileReadResult::Ok;
  QByteArray bytes;  // the file's contents when the result is Ok
  qint64 bound = 0;  // the most bytes the reader takes
  QString systemError;  // the system's words when the result is CannotRead

  bool ok() const { return result == FileReadResult::Ok; }
  // What is wrong, said of the file as "it": "it is not a file: it is a named pipe".
  QString reason() const;
  // The same said of the path: "<path> is not a file: it is a named pipe".
  QString sentence(const QString& path) const;
};

// Reads the whole file at the path when it is a regular file of at most maxBytes bytes.
FileRead readRegularFile(const QString& path, qint64 maxBytes);
// Only looks at what is at the path (for a reader that opens it itself): the same results, without
// the bytes. Nothing is opened.
FileRead inspectRegularFile(const QString& path, qint64 maxBytes);
