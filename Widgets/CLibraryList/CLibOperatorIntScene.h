// The internal operator of the scene memory: compressed scene images as current data, the patch
// links of a scene, and swaps and inserts within its own list by renumbering the scene index table.
#pragma once

#include "Widgets/CLibraryList/CLibOperatorIntGen.h"

class CLibOperatorIntScene : public CLibOperatorIntGen {
  Q_OBJECT

public:
  CLibOperatorIntScene(TLibraryListRows* list, unsigned long libKind);

  qint16 getCurrentData(TTargetModule tm, void* buffer, unsigned long size, unsigned long* dataSize) override;
  qint16 setCurrentData(TTargetModule tm, const void* data, unsigned long size, unsigned long flags,
                        bool recall) override;
  unsigned char getPatchLinkIn(unsigned short libNo) override;
  qint16 setPatchLinkIn(unsigned short libNo, unsigned char link) override;
  unsigned char getPatchLinkOut(unsigned short libNo) override;
  qint16 setPatchLinkOut(unsigned short libNo, unsigned char link) override;
  unsigned long getDataSize(unsigned short libNo) override;
  unsigned long getLibIndexTableSize() override;
  void getLibIndexTable(unsigned short* table) override;
  void setLibIndexTable(const unsigned short* table) override;
  qint16 executeSwap(CLibOperatorBasic* src, int srcNo, int dstNo) override;
  qint16 executeInsert(int from, int to, int count) override;

private:
  qint16 setPatchLink(unsigned short libNo, unsigned char link, bool input);
  void postIndexTable();
  // A reordering of the scene table (swap, insert): undoable, made under the server lock, and the
  // new index table posted once it is made; the scene memory's result.
  template <typename Edit>
  qint16 reorderScenes(Edit edit);
};
