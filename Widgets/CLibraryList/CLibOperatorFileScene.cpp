/*
 * Reads and edits the patch links and title inside a stored scene image, using the scene memory's
 * buffer operations. Link reads decode the image under the server lock; link writes pass an edit
 * to changeImage, which supplies the writable image, the lock and the notice to the list. The
 * title setter does those steps itself and also pushes an undo entry.
 */
#include "Widgets/CLibraryList/CLibOperatorFileScene.h"

#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibAttributeUndoObjects.h"
#include "Widgets/CLibraryList/LibServerLock.h"
#include "Widgets/CLibraryList/THack.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "platform/diagnostics/SystemAssert.h"

#include <cstring>

CLibOperatorFileScene::CLibOperatorFileScene(TLibraryListRows* list, unsigned long libKind)
    : CLibOperatorFileGen(list, libKind)
{
}

unsigned char CLibOperatorFileScene::patchLink(unsigned short row, bool input)
{
  CSceneMemory* scn = memScene();
  if (!SYS_ASSERT(fileDisk() && scn, "file && scn"))
    return 0;
  const quint8* image = storedImage(row);
  if (!image)
    return 0;
  quint8 link = 0;
  TLibServerLock lock(memAPI());
  const qint16 r = input ? scn->GetInPatchFromBuffer(image, &link) : scn->GetOutPatchFromBuffer(image, &link);
  return r == 0 ? link : 0;
}

unsigned char CLibOperatorFileScene::getPatchLinkIn(unsigned short row)
{
  return patchLink(row, true);
}

unsigned char CLibOperatorFileScene::getPatchLinkOut(unsigned short row)
{
  return patchLink(row, false);
}

qint16 CLibOperatorFileScene::setPatchLink(unsigned short row, unsigned char link, bool input)
{
  CSceneMemory* scn = memScene();
  if (!SYS_ASSERT(fileDisk() && scn && memLibrary(), "file && scn && lib"))
    return 0;
  // Runs with the server lock already held by changeImage, so it takes none of its own.
  const auto change = [&](quint8* raw, unsigned long size) -> qint16 {
    if (input)
      scn->SetInPatchToBuffer(raw, link);
    else
      scn->SetOutPatchToBuffer(raw, link);
    // The patch-link setters leave the checksum as it was.
    THack::hack_SetCheckSumToBuffer(memLibrary(), raw, size);
    return 0;
  };
  return changeImage(row, change, kNoData);
}

qint16 CLibOperatorFileScene::setPatchLinkIn(unsigned short row, unsigned char link)
{
  return setPatchLink(row, link, true);
}

qint16 CLibOperatorFileScene::setPatchLinkOut(unsigned short row, unsigned char link)
{
  return setPatchLink(row, link, false);
}

qint16 CLibOperatorFileScene::setTitle(unsigned short row, QString title)
{
  CSceneMemory* scn = memScene();
  if (!SYS_ASSERT(fileDisk() && scn, "file && scn"))
    return 0;
  // Tells an empty row (-17) from an image that does not fit (-6); storedImage returns null for
  // both.
  if (!fileDisk()->isValidItem(row))
    return kNoData;
  quint8* image = storedImage(row);
  if (!image)
    return kWrongDataSize;
  // Pushed after both refusals, so a rejected row leaves no undo entry, and before the write,
  // while the old title is still in place.
  pushUndo(new LibTitleUndoObject(this, row));
  quint8 text[CLibraryBase::kTitleBufferSize] = {};
  const QByteArray ascii = title.toLatin1().left(int(CLibraryBase::kTitleLength));
  std::memcpy(text, ascii.constData(), size_t(ascii.size()));
  // Padded with blanks to the full title, as the list view hands it.
  for (int i = int(ascii.size()); i < int(CLibraryBase::kTitleLength); ++i)
    text[i] = ' ';
  {
    TLibServerLock lock(memAPI());
    scn->SetTitleToCompressedBuffer(image, quint32(getDataSize(row)), text);
  }
  // The lock has been released by now, so listeners do not run under it.
  emitLibraryChanged(row);
  return 0;
}
