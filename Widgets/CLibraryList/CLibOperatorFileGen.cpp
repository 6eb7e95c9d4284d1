/*
 * Carries out the data operations of a library operator on entries kept in a file's disk data.
 * Each entry is one raw image; title, colour and protection live inside it and are read or changed
 * by the memory library's buffer functions under the server lock. Before those functions see an
 * image its size is checked, and edits go through one shared routine that also announces the
 * change. A file has no current data, so recall and store pass the image to or from the partner
 * operator.
 */
#include "Widgets/CLibraryList/CLibOperatorFileGen.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/LibServerLock.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "platform/diagnostics/SystemAssert.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

QByteArray titleAscii(const QString& title)
{
  // Filled with zeros first, so a shorter title is padded to the full buffer; a longer one is cut
  // to kTitleLength.
  QByteArray text(int(CLibraryBase::kTitleBufferSize), '\0');
  const QByteArray ascii = title.toLatin1().left(int(CLibraryBase::kTitleLength));
  std::memcpy(text.data(), ascii.constData(), size_t(ascii.size()));
  return text;
}

}  // namespace

CLibOperatorFileGen::CLibOperatorFileGen(TLibraryListRows* list, unsigned long libKind)
    : CLibOperatorBasic(list, libKind)
{
}

bool CLibOperatorFileGen::hasValidData(unsigned short row)
{
  LibraryDiskData* file = fileDisk();
  if (!SYS_ASSERT(file != nullptr, "file"))
    return false;
  return file->isValidItem(row);
}

// Tells whether the library's buffer functions may be given this image: they get no image shorter
// than a record header.
bool CLibOperatorFileGen::imageFits(unsigned short row)
{
  LibraryDiskData* file = fileDisk();
  CLibraryBase* lib = memLibrary();
  if (!file || !lib || !file->isValidItem(row))
    return false;
  const auto size = quint32(file->getItemSize(row));
  if (size < CCollectionBase::kRecordHeaderBytes)
    return false;
  // Scene images may have any size from the header up; the other kinds must match the library's
  // data size exactly.
  if (memScene())
    return true;
  TLibServerLock lock(memAPI());
  return size == lib->GetDataSize();
}

quint8* CLibOperatorFileGen::storedImage(unsigned short row)
{
  // Points into the disk data's own storage, so it is not the caller's to free.
  return imageFits(row) ? reinterpret_cast<quint8*>(fileDisk()->getItemData(row)) : nullptr;
}

// Splits the refusals that storedImage merges into one null: an empty row and an image of the
// wrong size. The caller must have made sure that the disk data exists.
qint16 CLibOperatorFileGen::imageRefusal(unsigned short row)
{
  if (!fileDisk()->isValidItem(row))
    return kNoData;
  if (!imageFits(row))
    return kWrongDataSize;
  return 0;
}

// Shared path of the setters for protection, colour and title: refuse an unfit image, get its
// writable bytes, change them under the lock, then announce the row. withoutImage is the code
// returned when no writable bytes are given.
qint16 CLibOperatorFileGen::changeImage(unsigned short row,
                                        const std::function<qint16(quint8* raw, unsigned long size)>& change,
                                        qint16 withoutImage)
{
  if (!SYS_ASSERT(fileDisk() && memLibrary(), "file && lib"))
    return 0;
  if (const qint16 refusal = imageRefusal(row))
    return refusal;
  const unsigned long size = getDataSize(row);
  auto* raw = reinterpret_cast<quint8*>(fileDisk()->getRawItemDataForWrite(row));
  if (!raw)
    return withoutImage;
  qint16 r = 0;
  {
    // The inner block releases the lock before the signal goes out, so listeners that read the row
    // again do not run under it. The signal is sent whatever code the change returned.
    TLibServerLock lock(memAPI());
    r = change(raw, size);
  }
  emitLibraryChanged(row);
  return r;
}

unsigned short CLibOperatorFileGen::getNumLibrary()
{
  // The number of list rows is the capacity here; the copy checks of the base class measure
  // against it.
  return parentLibList() ? static_cast<unsigned short>(parentLibList()->numRows()) : 0;
}

unsigned long CLibOperatorFileGen::getDataSize(unsigned short row)
{
  LibraryDiskData* file = fileDisk();
  // A size of 0 tells readImage that there is no image to take.
  if (!file || !file->isValidItem(row))
    return 0;
  return static_cast<unsigned long>(file->getItemSize(row));
}

qint16 CLibOperatorFileGen::getLibData(unsigned short row, void* buffer, unsigned long size)
{
  LibraryDiskData* file = fileDisk();
  if (!SYS_ASSERT(file != nullptr, "file"))
    return 0;
  if (!file->isValidItem(row))
    return kNoData;
  // At most the stored size: the caller's buffer may be larger than the image.
  const unsigned long stored = static_cast<unsigned long>(file->getItemSize(row));
  // A smaller buffer gets only the first part: with 100 bytes stored and a size of 60, 60 are
  // copied and the result is still 0.
  if (buffer && file->getItemData(row))
    std::memcpy(buffer, file->getItemData(row), size_t(std::min(size, stored)));
  return 0;
}

// The force flag has no effect here, so a protected entry is overwritten too; protection has to be
// tested beforehand, as checkCopyLibrary does.
qint16 CLibOperatorFileGen::setLibData(unsigned short row, const void* data, unsigned long size, bool)
{
  LibraryDiskData* file = fileDisk();
  if (!SYS_ASSERT(file != nullptr, "file"))
    return 0;
  file->setItemData(row, static_cast<const char*>(data), unsigned(size));
  emitLibraryChanged(row);
  return 0;
}

qint16 CLibOperatorFileGen::clearLibrary(unsigned short row, bool)
{
  LibraryDiskData* file = fileDisk();
  if (!SYS_ASSERT(file != nullptr, "file"))
    return 0;
  // Clearing an empty row returns kNoData, which is why writeImage asks hasValidData first.
  if (!file->isValidItem(row))
    return kNoData;
  file->setItemData(row, nullptr, 0);
  emitLibraryChanged(row);
  return 0;
}

bool CLibOperatorFileGen::getProtect(unsigned short row)
{
  if (!SYS_ASSERT(fileDisk() && memLibrary(), "file && lib"))
    return false;
  // Fetched before the lock below, since the size check inside takes a lock of its own. An empty
  // or unfit image counts as not protected.
  const quint8* image = storedImage(row);
  if (!image)
    return false;
  TLibServerLock lock(memAPI());
  return memLibrary()->GetProtectFromBuffer(image) != 0;
}

unsigned char CLibOperatorFileGen::getLCDBackColor(unsigned short row)
{
  if (!SYS_ASSERT(fileDisk() && memLibrary(), "file && lib"))
    return CLibraryBase::kNoDataColour;
  const quint8* image = storedImage(row);
  if (!image)
    return CLibraryBase::kNoDataColour;
  TLibServerLock lock(memAPI());
  return memLibrary()->GetTovraLcdBackFromBuffer(image);
}

QString CLibOperatorFileGen::getTitle(unsigned short row)
{
  if (!SYS_ASSERT(fileDisk() && memLibrary(), "file && lib"))
    return QString::fromLatin1(LibItemData::kNoDataText);
  const quint8* image = storedImage(row);
  if (!image)
    return QString::fromLatin1(LibItemData::kNoDataText);
  char buffer[CLibraryBase::kTitleBufferSize] = {};
  {
    TLibServerLock lock(memAPI());
    memLibrary()->GetTitleFromBuffer(image, reinterpret_cast<quint8*>(buffer));
  }
  // The title field may fill its whole length without a zero, so the end is set here and strnlen
  // stops at the first zero before it.
  buffer[CLibraryBase::kTitleLength] = 0;
  return QString::fromLatin1(buffer, qsizetype(strnlen(buffer, CLibraryBase::kTitleLength)));
}

qint16 CLibOperatorFileGen::setProtect(unsigned short row, bool on)
{
  return changeImage(row, [&](quint8* raw, unsigned long size) {
    return memLibrary()->SetProtectToBuffer(raw, quint32(size), on ? 1 : 0);
  });
}

qint16 CLibOperatorFileGen::setLCDBackColor(unsigned short row, unsigned char colour)
{
  return changeImage(row, [&](quint8* raw, unsigned long size) {
    return memLibrary()->SetTovraLcdBackToBuffer(raw, quint32(size), colour);
  });
}

qint16 CLibOperatorFileGen::setTitle(unsigned short row, QString title)
{
  // Converted before changeImage, so the lock is held only while the bytes are written.
  const QByteArray text = titleAscii(title);
  return changeImage(row, [&](quint8* raw, unsigned long) {
    return memLibrary()->SetTitleToBuffer(raw, reinterpret_cast<const quint8*>(text.constData()));
  });
}

unsigned char CLibOperatorFileGen::getPatchLinkIn(unsigned short)
{
  // File entries offer no patch links: reading gives 0 and setting is refused.
  return 0;
}
qint16 CLibOperatorFileGen::setPatchLinkIn(unsigned short, unsigned char)
{
  return kMemNotAvailable;
}
unsigned char CLibOperatorFileGen::getPatchLinkOut(unsigned short)
{
  return 0;
}
qint16 CLibOperatorFileGen::setPatchLinkOut(unsigned short, unsigned char)
{
  return kMemNotAvailable;
}

qint16 CLibOperatorFileGen::extractIndParam(long* value, unsigned short row, unsigned long element, unsigned long param,
                                            unsigned long channel)
{
  // Cleared first, so each early return leaves the caller with 0 and not an old value.
  if (value)
    *value = 0;
  if (!SYS_ASSERT(fileDisk() && memLibrary(), "file && lib"))
    return 0;
  if (!fileDisk()->isValidItem(row))
    return kNoData;
  const quint8* image = storedImage(row);
  // The empty row was answered above, so a null image here means a size that does not fit.
  if (!image)
    return kWrongDataSize;
  qint32 v = 0;
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = memLibrary()->ExtractIndParamCore(quint16(element), quint16(param), quint16(channel), &v, image);
  }
  // Handed over even when the library returned an error code, so the caller has to look at the
  // code first.
  if (value)
    *value = v;
  return r;
}

qint16 CLibOperatorFileGen::getCurrentData(TTargetModule, void*, unsigned long, unsigned long* dataSize)
{
  if (dataSize)
    *dataSize = 0;
  return kMemNotAvailable;
}

qint16 CLibOperatorFileGen::recallLibraryToModule(TTargetModule tm, unsigned short row, unsigned long flags)
{
  LibraryDiskData* file = fileDisk();
  // An empty row is an ordinary refusal and is answered before the assert on the operators.
  if (file && !file->isValidItem(row))
    return kNoData;
  CLibOperatorBasic* internal = partner();
  if (!SYS_ASSERT(file && internal, "file && internal") || !memAPI())
    return 0;
  // A copy: the partner's undo entry may change the undo stack while the image is in use.
  const QByteArray image(file->getItemData(row), file->getItemSize(row));
  if (image.isEmpty())
    return 0;
  // The image is written as the partner's current data, with the karvFlags() bits taken out of the
  // caller's flags.
  return internal->setCurrentData(tm, image.constData(), static_cast<unsigned long>(image.size()),
                                  flags & ~TServerValues::karvFlags(), false);
}

// Reads the partner's current data into a buffer, sets the colour in it and only then replaces the
// row, so a failure on the way leaves the stored entry untouched.
qint16 CLibOperatorFileGen::storeLibraryFromModule(TTargetModule tm, unsigned short row)
{
  LibraryDiskData* file = fileDisk();
  CLibOperatorBasic* internal = partner();
  if (!SYS_ASSERT(file && internal, "file && internal"))
    return 0;
  const unsigned long size = internal->getCurrentSize();
  if (size == 0)
    return kMemNotAvailable;
  // The data may turn out larger than getCurrentSize() says, so twice that is allowed: for 1000
  // the buffer holds 2000, a result of 1500 is accepted, and 0 or 2001 is refused.
  QByteArray buffer(qsizetype(size) * 2, 0);
  unsigned long dataSize = 0;
  qint16 r = internal->getCurrentData(tm, buffer.data(), size * 2, &dataSize);
  if (r != 0)
    return r;
  if (dataSize == 0 || dataSize > size * 2)
    return kMemNotAvailable;
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return kMemNotAvailable;
  const long last =
      memAPI() ? memAPI()->getIndParam(Elem::kSetupMachineDaw, Param::kSetupMachineDaw::kMachineDaw, 0) : 0;
  // The colour comes from the partner's library entry whose number the server parameter gives, or
  // entry 0 without a server. It is read before the lock is taken.
  const unsigned char colour = internal->getLCDBackColor(static_cast<unsigned short>(last));
  {
    TLibServerLock lock(memAPI());
    r = lib->SetTovraLcdBackToBuffer(reinterpret_cast<quint8*>(buffer.data()), quint32(dataSize), colour);
  }
  if (r != 0)
    return r;
  file->setItemData(row, buffer.constData(), unsigned(dataSize));
  emitLibraryChanged(row);
  return 0;
}
