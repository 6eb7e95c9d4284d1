/*
 * Specialises the internal library operator for scenes, whose images are compressed and therefore
 * differ in length from entry to entry. Current data is compressed and expanded as one whole
 * scene, and sizes are looked up per entry. Swaps and insertions within the list change only the
 * scene order, so they save and post the index table instead of sending entries. Edits follow the
 * base class's sequence of undo entry, change under the lock, and server message after it.
 */
#include "Widgets/CLibraryList/CLibOperatorIntScene.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"
#include "Widgets/CLibraryList/LibAttributeUndoObjects.h"
#include "Widgets/CLibraryList/LibServerLock.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "platform/diagnostics/SystemAssert.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Room for a compressed image beyond the uncompressed record: the compressor may grow a record.
constexpr quint32 kCompressSlack = 4096;

// A stored scene's input or output patch link under the server lock; 0 when there is none.
unsigned char readPatchLink(CSceneMemory* scn, const TMemAPIBasic* server, unsigned short libNo,
                            qint16 (CSceneMemory::*read)(quint16, quint8*))
{
  if (!SYS_ASSERT(scn != nullptr, "scn"))
    return 0;
  quint8 link = 0;
  TLibServerLock lock(server);
  return (scn->*read)(libNo, &link) == 0 ? link : 0;
}
}  // namespace

CLibOperatorIntScene::CLibOperatorIntScene(TLibraryListRows* list, unsigned long libKind)
    : CLibOperatorIntGen(list, libKind)
{
}

void CLibOperatorIntScene::postIndexTable()
{
  // The post is reached through TMemAPI; for a null server or one of another type the cast gives
  // null and nothing is sent.
  if (auto* server = dynamic_cast<TMemAPI*>(memAPI()))
    server->postSetLibIndexTable(int(libKind()));
}

qint16 CLibOperatorIntScene::getCurrentData(TTargetModule, void* buffer, unsigned long size, unsigned long* dataSize)
{
  if (dataSize)
    *dataSize = 0;
  CSceneMemory* scn = memScene();
  if (!SYS_ASSERT(scn != nullptr, "scn") || !buffer)
    return 0;
  qint16 r = 0;
  quint32 length = 0;
  {
    // Taken before the buffer is sized, so GetDataSize and the compression see the same state. For
    // a record of 10000 bytes and a caller's size of 8000, the buffer gets 10000 * 2 + 4096 =
    // 24096 bytes.
    TLibServerLock lock(memAPI());
    // Compressed into a buffer of our own, so that an image larger than the caller's cannot overrun it.
    std::vector<quint8> image(std::max<size_t>(size, size_t(scn->GetDataSize()) * 2 + kCompressSlack), 0);
    r = scn->CollectParamsCompressToBuffer(0, 0, image.data(), &length);
    // An image longer than the caller's buffer is not truncated: nothing is copied, the result
    // becomes -16 and the reported size stays 0.
    if (r == 0 && SYS_ASSERT(length <= size, "(*dataSize) <= bufferSize"))
      std::memcpy(buffer, image.data(), length);
    else if (r == 0)
      r = -16;
  }
  if (dataSize && r == 0)
    *dataSize = length;
  return r;
}

qint16 CLibOperatorIntScene::setCurrentData(TTargetModule tm, const void* data, unsigned long size, unsigned long flags,
                                            bool recall)
{
  CSceneMemory* scn = memScene();
  if (!scn || !memAPI())
    return 0;
  // Created before the scene is overwritten, and owned here until pushUndo; a refused write
  // deletes it.
  undoObject* entry = recall ? static_cast<undoObject*>(new InternalRecallUndoObject(this, tm))
                             : static_cast<undoObject*>(new CurrentDataUndoObject(this, tm));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    // A scene covers the whole device state held here, so module and target go in as 0; the
    // caller's tm serves only the undo entry.
    r = scn->DeliverParamsExpandFromBuffer(0, 0, 0, quint32(flags), static_cast<const quint8*>(data), quint32(size),
                                           recall ? 1 : 0);
  }
  if (r != 0) {
    delete entry;
    return r;
  }
  pushUndo(entry);
  txCurrentDataBulk(0, 0, recall);
  return r;
}

unsigned char CLibOperatorIntScene::getPatchLinkIn(unsigned short libNo)
{
  return readPatchLink(memScene(), memAPI(), libNo, &CSceneMemory::GetInPatch);
}

unsigned char CLibOperatorIntScene::getPatchLinkOut(unsigned short libNo)
{
  return readPatchLink(memScene(), memAPI(), libNo, &CSceneMemory::GetOutPatch);
}

qint16 CLibOperatorIntScene::setPatchLink(unsigned short libNo, unsigned char link, bool input)
{
  CSceneMemory* scn = memScene();
  if (!scn || !memAPI())
    return 0;
  // The last argument records which link to restore: 0 for the input, 1 for the output.
  pushUndo(new LibLinkUndoObject(this, libNo, input ? 0 : 1));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = input ? scn->SetInPatch(libNo, link, kDirtyAllFlags) : scn->SetOutPatch(libNo, link, kDirtyAllFlags);
  }
  if (r == 0)
    request(0, 0, libNo, kRequestPatchLink);
  return r;
}

qint16 CLibOperatorIntScene::setPatchLinkIn(unsigned short libNo, unsigned char link)
{
  return setPatchLink(libNo, link, true);
}

qint16 CLibOperatorIntScene::setPatchLinkOut(unsigned short libNo, unsigned char link)
{
  return setPatchLink(libNo, link, false);
}

unsigned long CLibOperatorIntScene::getDataSize(unsigned short libNo)
{
  CSceneMemory* scn = memScene();
  if (!scn)
    return 0;
  TLibServerLock lock(memAPI());
  quint8* address = nullptr;
  quint32 size = 0;
  // An entry whose information cannot be read reports size 0; the address is required by the call
  // but not used.
  return scn->GetDataInfo(libNo, &address, &size) == 0 ? size : 0;
}

unsigned long CLibOperatorIntScene::getLibIndexTableSize()
{
  CSceneMemory* scn = memScene();
  if (!scn)
    return 0;
  TLibServerLock lock(memAPI());
  return scn->GetLibIndexTableSize();
}

void CLibOperatorIntScene::getLibIndexTable(unsigned short* table)
{
  CSceneMemory* scn = memScene();
  if (!scn || !table)
    return;
  TLibServerLock lock(memAPI());
  // No length is passed, so the caller's table must have the room that getLibIndexTableSize
  // reports.
  scn->GetLibIndexTable(table);
}

void CLibOperatorIntScene::setLibIndexTable(const unsigned short* table)
{
  CSceneMemory* scn = memScene();
  if (!scn || !memAPI() || !table)
    return;
  // Saves the old order, so it has to come before the new table is set.
  pushUndo(new InternalLibTableUndoObject(this));
  {
    TLibServerLock lock(memAPI());
    scn->SetLibIndexTable(table);
  }
  // postIndexTable does not look at the suspension itself, so the test is made here.
  if (!consoleCommSuspended())
    postIndexTable();
}

// Runs edit on the scene memory under the server lock and returns its result. The order is saved
// as one undo entry beforehand, so moving several scenes is undone in a single step; the table is
// posted only on success.
template <typename Edit>
qint16 CLibOperatorIntScene::reorderScenes(Edit edit)
{
  CSceneMemory* scn = memScene();
  if (!SYS_ASSERT(scn != nullptr, "scn"))
    return 0;
  pushUndo(new InternalLibTableUndoObject(this));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = edit(*scn);
  }
  if (r == 0)
    postIndexTable();
  return r;
}

qint16 CLibOperatorIntScene::executeSwap(CLibOperatorBasic* src, int srcNo, int dstNo)
{
  // Within one list a swap is just a change of order; with another operator's list the contents
  // have to be exchanged, which the base class handles.
  if (src != this)
    return CLibOperatorIntGen::executeSwap(src, srcNo, dstNo);
  return reorderScenes(
      [&](CSceneMemory& scn) { return scn.SwapLibrary(quint16(srcNo), quint16(dstNo), 1, kDirtyAllFlags); });
}

qint16 CLibOperatorIntScene::executeInsert(int from, int to, int count)
{
  // The arguments are narrowed to 16 bits without a range check, so they must lie within 0 to
  // 65535; -1 would arrive as 65535.
  return reorderScenes(
      [&](CSceneMemory& scn) { return scn.InsertLibrary(quint16(from), quint16(to), quint16(count), kDirtyAllFlags); });
}
