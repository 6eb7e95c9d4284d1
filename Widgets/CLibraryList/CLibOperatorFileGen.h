// The library operator of the file list: the rows of the library file open in the window, kept by
// the disk data as record images, read and changed with the buffer operations of the library of
// the same kind. Recall and store go through the partner, the internal operator of the window.
#pragma once

#include "Widgets/CLibraryList/CLibOperatorBasic.h"
#include "memAPI2/MemTypes.h"

#include <functional>

class CLibOperatorFileGen : public CLibOperatorBasic {
  Q_OBJECT

public:
  CLibOperatorFileGen(TLibraryListRows* list, unsigned long libKind);

  qint16 clearLibrary(unsigned short row, bool force) override;
  bool getProtect(unsigned short row) override;
  qint16 setProtect(unsigned short row, bool on) override;
  unsigned char getPatchLinkIn(unsigned short row) override;
  qint16 setPatchLinkIn(unsigned short row, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short row) override;
  qint16 setPatchLinkOut(unsigned short row, unsigned char link) override;
  qint16 setLCDBackColor(unsigned short row, unsigned char colour) override;
  unsigned char getLCDBackColor(unsigned short row) override;
  QString getTitle(unsigned short row) override;
  qint16 setTitle(unsigned short row, QString title) override;
  bool hasValidData(unsigned short row) override;
  bool isReadOnly(unsigned short) override { return false; }
  qint16 extractIndParam(long* value, unsigned short row, unsigned long element, unsigned long param,
                         unsigned long channel) override;
  unsigned short convertID(unsigned short row) override { return row; }
  unsigned short revertID(unsigned short libNo) override { return libNo; }
  using CLibOperatorBasic::convertID;
  qint16 recallLibraryToModule(TTargetModule tm, unsigned short row, unsigned long flags) override;
  qint16 storeLibraryFromModule(TTargetModule tm, unsigned short row) override;
  qint16 executeMemAPIUndo(TTargetModule, unsigned long) override { return kMemNotAvailable; }
  qint16 getLibData(unsigned short row, void* buffer, unsigned long size) override;
  qint16 setLibData(unsigned short row, const void* data, unsigned long size, bool force) override;
  qint16 getCurrentData(TTargetModule, void*, unsigned long, unsigned long* dataSize) override;
  qint16 setCurrentData(TTargetModule, const void*, unsigned long, unsigned long, bool) override
  {
    return kMemNotAvailable;
  }
  unsigned long getDataSize(unsigned short row) override;
  unsigned long getCurrentSize() override { return 0; }
  void replaceRawDataPre() override {}
  void replaceRawDataPost(bool) override {}
  unsigned long getLibIndexTableSize() override { return 0; }
  void getLibIndexTable(unsigned short*) override {}
  void setLibIndexTable(const unsigned short*) override {}
  unsigned short getNumLibrary() override;

protected:
  // The results of a row whose image cannot be changed: no data, or an image of the wrong size.
  static constexpr qint16 kNoData = -17;
  static constexpr qint16 kWrongDataSize = -6;

  // Whether the row's stored image can be read and changed by the library's buffer operations: a
  // library record header at least, and for fixed-size kinds exactly the library's record size.
  bool imageFits(unsigned short row);
  // The stored image of a valid row that fits, else null.
  quint8* storedImage(unsigned short row);
  // Why the row's image cannot be changed (kNoData, kWrongDataSize), or 0 when it can.
  qint16 imageRefusal(unsigned short row);
  // Changes the row's stored image in place with buffer operations of the library (given the
  // writable image and its size), under the server's lock, and tells the list; the result of
  // change, the refusal, or withoutImage when the disk data gives no image to write.
  qint16 changeImage(unsigned short row, const std::function<qint16(quint8* raw, unsigned long size)>& change,
                     qint16 withoutImage = -3);
};
