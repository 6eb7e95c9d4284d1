// What the Library window's file list shows: one disk of entries per library kind, written to and
// read from library files in the device's own form and in the mixing console's form, and the
// window's undo stack of at most two entries.
//
// Library files are outside input. Reading checks the whole file before it changes anything: a
// file larger than a full disk is refused unread; an empty file, a file cut short, bytes that are
// not a record container of the library stream, a malformed container, a first record of another
// category and, in the device's own form, a record that its kind's library does not accept (size,
// data version, checksum) fail the load. Left out are the records whose number names no entry, the
// records after one of another category and, in the console's form, the records that do not
// convert; a file of which nothing is left fails too.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <vector>

class QDataStream;
class QVariant;
class CSmtDataEncoder;
class CSmtDataDecoder;
class CLibraryBase;
class LibItemData;
class LibraryDisk;
class TMemAPIBasic;
class UndoMacro;
class undoObject;

class LibraryDiskData : public QObject {
  Q_OBJECT

public:
  static const unsigned int maxUndoStackSize = 2;

  // Results of the file writers and readers; 0 is success.
  enum FileResult {
    kFileOk = 0,
    kFileEmpty = -1,  // no bytes
    kFileTooLarge = -2,  // larger than a full disk
    kFileNotContainer = -3,  // not a record container of the library stream, or malformed
    kFileForeignCategory = -4,
    kFileNoServer = -5,  // the records cannot be checked or converted
    kFileConversion = -6,  // an entry could not be converted to the console's form
    kFileStream = -7,  // the stream refused the bytes
    kFileTooShort = -8,  // a container of the library stream that ends inside its records
    kFileDamagedRecord = -9,  // a record its library does not accept (own form)
    kFileNothingReadable = -10,  // every record was left out
  };
  enum RecordDamage { kNoDamage, kDamageSize, kDamageVersion, kDamageChecksum };
  // What reading a file would give, found without changing anything.
  struct FileCheck {
    int result = kFileOk;
    int taken = 0;  // records that would be read
    int skipped = 0;  // records left out
    RecordDamage damage = kNoDamage;  // with kFileDamagedRecord: why, and the entry concerned
    int damagedRow = -1;
    // Bytes of the file after the end of its container: read by nothing, and not written again by
    // a save of the library.
    qint64 bytesAfter = 0;
    // What the user is told: what is wrong with the file, or what was left out; empty when the
    // file is read whole.
    QString problem() const;
  };
  // The reason of a result, and the message shown when a file cannot be loaded.
  static QString resultText(int result);
  static QString readFailureMessage(const QString& fileName, int result);

  LibraryDiskData(int count, const int* entries, const int* kinds);
  ~LibraryDiskData() override;

  void assignServer(TMemAPIBasic* server) { m_server = server; }
  TMemAPIBasic* server() const { return m_server; }

  // Disks.
  void setCurrentDisk(int kind);
  bool setCurrentDiskByCatId(int category);
  void setCurrentDiskInternal(unsigned int index);
  unsigned int numDisks() const { return unsigned(m_disks.size()); }
  LibraryDisk* disk(unsigned int index) const { return index < m_disks.size() ? m_disks[index] : nullptr; }
  LibraryDisk* currentDisk() const { return m_current; }
  int currentIndex() const { return m_currentIndex; }
  void eraseCurrentDisk();
  int getCurrentNumReadOnly() const;
  int getCurrentNumItems() const;
  void setCurrentFilename(const QString& name);
  QString getCurrentFilename() const;
  QString getCurrentDisplayName() const;

  // Entries of the current disk.
  LibItemData* getItem(unsigned int index) const;
  bool isValidItem(unsigned int index) const;
  char* getItemData(unsigned int index) const;
  int getItemSize(unsigned int index) const;
  void setItemData(unsigned int index, const char* data, unsigned int size);
  void pushItemUndo(unsigned int index);
  char* getRawItemDataForWrite(unsigned int index);

  // Library files of the current disk: console selects the mixing console's form. A write that
  // fails with kFileConversion names the entry the console's form cannot take (failedEntry()).
  int WriteCurrentDisk(QDataStream& stream, bool console);
  // The index of the entry that the last write could not convert; -1 when none.
  int failedEntry() const { return m_failedEntry; }
  int ReadCurrentDisk(QDataStream& stream, bool console);
  // The check that reading these bytes into the current disk would pass, changing nothing.
  FileCheck checkCurrentDisk(const QByteArray& bytes, bool console) const;
  int encodeData(CSmtDataEncoder& encoder, unsigned int category, bool console);
  int decodeData(CSmtDataDecoder& decoder, unsigned int category, bool allDisks, bool console);
  // All disks at once, and one disk or all disks in a variant; nothing in the window uses them.
  int WriteAllDisks(QDataStream& stream);
  int ReadAllDisks(QDataStream& stream);
  int WriteCurrentDisk(QVariant& value, unsigned int category);
  int ReadCurrentDisk(const QVariant& value, unsigned int category);
  int WriteAllDisks(QVariant& value);
  int ReadAllDisks(const QVariant& value);

  // The undo stack.
  void pushUndo(undoObject* entry);
  undoObject* popUndo() const;
  void UndoCurrentDisk();
  bool hasUndo() const { return !m_undoStack.empty(); }
  unsigned int numUndos() const { return unsigned(m_undoStack.size()); }
  undoObject* undoAt(unsigned int index) const;
  void flushUndos();
  void startUndoMacro();
  void endUndoMacro();
  bool macroInProgress() const { return m_macroInProgress; }

signals:
  void dataChanged(int index);

private:
  struct Record {
    int disk;
    int index;
    QByteArray payload;
  };
  // The largest file that a disk of this position can come from; 0 when its kind has no library.
  quint64 diskBound(int disk) const;
  // The library that checks the records of a kind (server's model), or null.
  CLibraryBase* libraryOfKind(int kind) const;
  RecordDamage recordDamage(int kind, const QByteArray& payload) const;
  int diskOfCategory(unsigned int category) const;
  // Reads the stream whole (bounded); kFileOk with the bytes or a failure.
  int readBytes(QDataStream& stream, quint64 bound, QByteArray& bytes) const;
  int decodeBytes(const QByteArray& bytes, unsigned int category, bool allDisks, bool console);
  int inspectBytes(const QByteArray& bytes, unsigned int category, bool allDisks, bool console, QList<Record>& out,
                   FileCheck& check) const;
  int collectRecords(CSmtDataDecoder& decoder, unsigned int category, bool allDisks, bool console, QList<Record>& out,
                     FileCheck& check) const;
  void commit(const QList<Record>& records);
  // Whether the bytes start as a container of the library stream whose headers or records reach
  // past their end (a file cut short).
  static bool endsEarly(const QByteArray& bytes);
  // Where the container that starts the bytes ends (its headers, table and records), for bytes the
  // decoder has taken as one.
  static quint64 containerEnd(const QByteArray& bytes);
  int encodeDisk(CSmtDataEncoder& encoder, unsigned int category, bool console);
  static int writeBytes(QDataStream& stream, const quint8* bytes, quint32 size);
  undoObject* makeItemUndo(unsigned int index);

  TMemAPIBasic* m_server = nullptr;
  std::vector<LibraryDisk*> m_disks;
  LibraryDisk* m_current = nullptr;
  int m_currentIndex = 0;
  std::deque<undoObject*> m_undoStack;
  UndoMacro* m_macro = nullptr;
  bool m_macroInProgress = false;
  int m_failedEntry = -1;
};
