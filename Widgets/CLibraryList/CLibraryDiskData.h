// What the Library window's file list shows: one disk of entries per library kind, written to and
// read from library files in the device's own form and in the mixing console's form, and the
// window's undo stack of at most two entries.
//
// Library files are outside input. Reading checks the whole file before it changes anything: a
// file larger than a full disk is refused unread; an empty file, bytes that are not a record
// container of the library stream, a malformed container or a first record of another category
// fail the load; a record is taken only when its kind's library accepts its size, data version and
// checksum, other records are skipped.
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
    kFileEmpty = -1,          // no bytes
    kFileTooLarge = -2,       // larger than a full disk
    kFileNotContainer = -3,   // not a record container of the library stream, or malformed
    kFileForeignCategory = -4,
    kFileNoServer = -5,       // the records cannot be checked or converted
    kFileConversion = -6,     // an entry could not be converted to the console's form
    kFileStream = -7,         // the stream refused the bytes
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

  // Library files of the current disk: console selects the mixing console's form.
  int WriteCurrentDisk(QDataStream& stream, bool console);
  int ReadCurrentDisk(QDataStream& stream, bool console);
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
  bool acceptsRecord(int kind, const QByteArray& payload) const;
  int diskOfCategory(unsigned int category) const;
  // Reads the stream whole (bounded); kFileOk with the bytes or a failure.
  int readBytes(QDataStream& stream, quint64 bound, QByteArray& bytes) const;
  int decodeBytes(const QByteArray& bytes, unsigned int category, bool allDisks, bool console);
  int collectRecords(CSmtDataDecoder& decoder, unsigned int category, bool allDisks, bool console,
                     QList<Record>& out) const;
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
};
