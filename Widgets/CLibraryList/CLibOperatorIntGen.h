// The library operator of the internal list: the device's own library of one kind in the parameter
// model, called only under the device server's lock, and kept in step with the device: a single
// change is followed by its library function request; entries written inside a raw-data bracket
// are sent together as one bulk transfer when the bracket ends successfully.
#pragma once

#include "Widgets/CLibraryList/CLibOperatorBasic.h"

#include <QMap>

class CLibOperatorIntGen : public CLibOperatorBasic {
  Q_OBJECT

public:
  // Library function request identifiers.
  enum ERequest : unsigned short {
    kRequestRecall = 0x1000,
    kRequestStore = 0x1020,
    kRequestTitle = 0x1040,
    kRequestClear = 0x1060,
    kRequestProtect = 0x1400,
    kRequestPatchLink = 0x1420,
    kRequestColour = 0x1460,
  };

  CLibOperatorIntGen(TLibraryListRows* list, unsigned long libKind);
  ~CLibOperatorIntGen() override;

  qint16 clearLibrary(unsigned short libNo, bool force) override;
  bool getProtect(unsigned short libNo) override;
  qint16 setProtect(unsigned short libNo, bool on) override;
  unsigned char getPatchLinkIn(unsigned short libNo) override;
  qint16 setPatchLinkIn(unsigned short libNo, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short libNo) override;
  qint16 setPatchLinkOut(unsigned short libNo, unsigned char link) override;
  qint16 setLCDBackColor(unsigned short libNo, unsigned char colour) override;
  unsigned char getLCDBackColor(unsigned short libNo) override;
  QString getTitle(unsigned short libNo) override;
  qint16 setTitle(unsigned short libNo, QString title) override;
  bool hasValidData(unsigned short libNo) override;
  bool isReadOnly(unsigned short libNo) override;
  qint16 extractIndParam(long* value, unsigned short libNo, unsigned long element, unsigned long param,
                         unsigned long channel) override;
  unsigned short convertID(unsigned short row) override { return static_cast<unsigned short>(row + 1); }
  unsigned short revertID(unsigned short libNo) override
  {
    return libNo == 0 ? 0 : static_cast<unsigned short>(libNo - 1);
  }
  using CLibOperatorBasic::convertID;
  qint16 recallLibraryToModule(TTargetModule tm, unsigned short libNo, unsigned long flags) override;
  qint16 storeLibraryFromModule(TTargetModule tm, unsigned short libNo) override;
  qint16 executeMemAPIUndo(TTargetModule tm, unsigned long flags) override;
  qint16 getLibData(unsigned short libNo, void* buffer, unsigned long size) override;
  qint16 setLibData(unsigned short libNo, const void* data, unsigned long size, bool force) override;
  qint16 getCurrentData(TTargetModule tm, void* buffer, unsigned long size, unsigned long* dataSize) override;
  qint16 setCurrentData(TTargetModule tm, const void* data, unsigned long size, unsigned long flags,
                        bool recall) override;
  unsigned long getDataSize(unsigned short libNo) override;
  unsigned long getCurrentSize() override;
  void replaceRawDataPre() override;
  void replaceRawDataPost(bool success) override;
  unsigned long getLibIndexTableSize() override { return 0; }
  void getLibIndexTable(unsigned short*) override {}
  void setLibIndexTable(const unsigned short*) override {}
  unsigned short getNumLibrary() override;
  void emitLibraryChanged(unsigned short libNo) override;

  // The bulk job of a raw-data bracket and the suspension of device communication.
  void initBulkJob();
  void abandonBulkJob();
  void pushBulkJob(unsigned short libNo);
  void executeBulkJob();
  void txCurrentDataBulk(unsigned short module, unsigned short target, bool recall);
  void suspendConsoleComm(bool on);
  bool consoleCommSuspended() const { return m_suspend != 0; }
  const QMap<int, bool>* bulkJob() const { return m_bulkJob; }

protected:
  // The server's library function request, unless communication is suspended.
  void request(unsigned short module, unsigned short target, unsigned short libNo, unsigned short id);
  // Opens the reverb editor of a unit whose recalled effect is an add-on reverb and empties the
  // server's parameter undo, after a recall of the effect library.
  void afterEffectRecall(unsigned short unit);
  void alertTask();

private:
  quint8 m_suspend = 0;
  QMap<int, bool>* m_bulkJob = nullptr;
};
