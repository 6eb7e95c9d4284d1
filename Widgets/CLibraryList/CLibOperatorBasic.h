// The library operator of one list of the Library window: carries out the list's commands on one
// library kind in one storage. The commands that are alike for every storage (recall and store,
// copy, duplicate, swap and insert of entry ranges, their checks, the undo brackets) are built here
// on the pure data operations that each storage supplies. Rows of the list and library numbers are
// converted by the operator; data operations take numbers, the signals carry rows.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CLibraryBase;
class CSceneMemory;
class LibraryDiskData;
class TLibraryListRows;
class TMemAPIBasic;
class undoObject;

class CLibOperatorBasic : public QObject {
  Q_OBJECT

public:
  // The current data a recall writes into or a store reads from.
  struct TTargetModule {
    quint16 module = 0;
    quint16 target = 0;
    quint32 word() const { return (quint32(module) << 16) | target; }
    bool operator==(const TTargetModule&) const = default;
  };

  CLibOperatorBasic(TLibraryListRows* list, unsigned long libKind);
  // Empties the window's undo stack: its entries point at this operator.
  ~CLibOperatorBasic() override;

  void assignServer(TMemAPIBasic* server) { m_server = server; }
  TMemAPIBasic* memAPI() const { return m_server; }
  CLibraryBase* memLibrary() const;
  CSceneMemory* memScene() const;
  LibraryDiskData* fileDisk() const;
  TLibraryListRows* parentLibList() const { return m_list; }
  void setFileData(LibraryDiskData* data);
  unsigned long libKind() const { return m_libKind; }

  bool protectedExists(int from, int to);
  bool readOnlyExists(int from, int to);
  void emitLibraryMoved(unsigned short libNo, int count);
  // The range an insert touches and the first number of the moved block.
  static int insertOverwritedStart(int from, int to);
  static int insertOverwritedEnd(int from, int to, int count);
  static int topIndexAfterInsert(int from, int to, int count);

  // Commands and data operations, in slot order.
  virtual qint16 recallLibrary(unsigned short libNo, unsigned long flags);
  virtual qint16 storeLibrary(unsigned short libNo);
  virtual qint16 clearLibrary(unsigned short libNo, bool force) = 0;
  virtual bool getProtect(unsigned short libNo) = 0;
  virtual qint16 setProtect(unsigned short libNo, bool on) = 0;
  virtual unsigned char getPatchLinkIn(unsigned short libNo) = 0;
  virtual qint16 setPatchLinkIn(unsigned short libNo, unsigned char link) = 0;
  virtual unsigned char getPatchLinkOut(unsigned short libNo) = 0;
  virtual qint16 setPatchLinkOut(unsigned short libNo, unsigned char link) = 0;
  virtual qint16 setLCDBackColor(unsigned short libNo, unsigned char colour) = 0;
  virtual unsigned char getLCDBackColor(unsigned short libNo) = 0;
  virtual QString getTitle(unsigned short libNo) = 0;
  virtual qint16 setTitle(unsigned short libNo, QString title) = 0;
  virtual bool hasValidData(unsigned short libNo) = 0;
  virtual bool isReadOnly(unsigned short libNo) = 0;
  virtual qint16 extractIndParam(long* value, unsigned short libNo, unsigned long element, unsigned long param,
                                 unsigned long channel) = 0;
  virtual qint16 swapLibrary(CLibOperatorBasic* src, int srcNo, int dstNo);
  virtual qint16 insertLibrary(int from, int to, int count);
  virtual qint16 copyLibrary(CLibOperatorBasic* src, QList<int>& srcNos, int dstNo);
  virtual qint16 duplicateLibrary(CLibOperatorBasic* src, int srcNo, QList<int>& dstNos);
  virtual qint16 checkSwapLibrary(CLibOperatorBasic* src, int srcNo, int dstNo);
  virtual qint16 checkInsertLibrary(int from, int to, int count);
  virtual qint16 checkCopyLibrary(QList<int>& srcNos, int dstNo);
  virtual qint16 checkROnlyOrPro(QList<int>& srcNos, int dstNo);
  virtual void limitNumCopyLibrary(QList<int>& srcNos, int dstNo);
  virtual void startUndoMacroForReplaceRawData(CLibOperatorBasic* other);
  virtual void endUndoMacroForReplaceRawData(CLibOperatorBasic* other);
  virtual void pushUndo(undoObject* entry);
  virtual unsigned short convertID(unsigned short row) = 0;
  virtual unsigned short revertID(unsigned short libNo) = 0;
  virtual void convertID(QList<int>& rows);
  virtual TTargetModule targetModule();
  virtual qint16 recallLibraryToModule(TTargetModule tm, unsigned short libNo, unsigned long flags) = 0;
  virtual qint16 storeLibraryFromModule(TTargetModule tm, unsigned short libNo) = 0;
  virtual qint16 executeMemAPIUndo(TTargetModule tm, unsigned long flags) = 0;
  virtual qint16 getLibData(unsigned short libNo, void* buffer, unsigned long size) = 0;
  virtual qint16 setLibData(unsigned short libNo, const void* data, unsigned long size, bool force) = 0;
  virtual qint16 getCurrentData(TTargetModule tm, void* buffer, unsigned long size, unsigned long* dataSize) = 0;
  virtual qint16 setCurrentData(TTargetModule tm, const void* data, unsigned long size, unsigned long flags,
                                bool recall) = 0;
  virtual unsigned long getDataSize(unsigned short libNo) = 0;
  virtual unsigned long getCurrentSize() = 0;
  virtual void replaceRawDataPre() = 0;
  virtual void replaceRawDataPost(bool success) = 0;
  virtual unsigned long getLibIndexTableSize() = 0;
  virtual void getLibIndexTable(unsigned short* table) = 0;
  virtual void setLibIndexTable(const unsigned short* table) = 0;
  virtual qint16 executeSwap(CLibOperatorBasic* src, int srcNo, int dstNo);
  virtual qint16 executeInsert(int from, int to, int count);
  virtual CLibOperatorBasic* partner();
  virtual unsigned short getNumLibrary() = 0;
  virtual void emitLibraryChanged(unsigned short libNo);

signals:
  void libraryChanged(int row);
  void libraryMoved(int row, int count);

protected:
  // One entry's image read for a move: valid with its bytes, or empty. False when the read failed.
  struct Image {
    bool valid = false;
    QByteArray bytes;
  };
  bool readImage(CLibOperatorBasic* from, unsigned short libNo, Image& image, qint16* code);
  // Writes an image (or clears for an empty one); the write's code.
  qint16 writeImage(unsigned short libNo, const Image& image, bool force);

private:
  TMemAPIBasic* m_server = nullptr;
  unsigned long m_libKind;
  TLibraryListRows* m_list;
  QPointer<LibraryDiskData> m_fileData;
};
