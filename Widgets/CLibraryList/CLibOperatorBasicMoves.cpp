// The generic multi-entry commands of a library operator: copy, duplicate, swap and insert. Every
// image a command needs is read before its first write; a failed read ends the command unchanged.
#include "Widgets/CLibraryList/CLibOperatorBasic.h"

#include "platform/diagnostics/SystemAssert.h"

#include <QVector>

namespace {

// Keeps the low 16 bits, so callers must have checked the range: 65539 would become 3.
unsigned short number16(int n)
{
  return static_cast<unsigned short>(n & 0xFFFF);
}

}  // namespace

// An entry without data, or of size 0, is a successful read that leaves the image empty; false
// means getLibData failed, and only then is code written.
bool CLibOperatorBasic::readImage(CLibOperatorBasic* from, unsigned short libNo, Image& image, qint16* code)
{
  image = Image();
  if (!from->hasValidData(libNo))
    return true;
  const unsigned long size = from->getDataSize(libNo);
  if (size == 0)
    return true;
  image.bytes.resize(qsizetype(size));
  const qint16 r = from->getLibData(libNo, image.bytes.data(), size);
  if (r != 0) {
    if (code)
      *code = r;
    return false;
  }
  // Set last, so an image whose read failed never counts as valid even though its bytes were
  // already sized.
  image.valid = true;
  return true;
}

qint16 CLibOperatorBasic::writeImage(unsigned short libNo, const Image& image, bool force)
{
  if (image.valid)
    return setLibData(libNo, image.bytes.constData(), static_cast<unsigned long>(image.bytes.size()), force);
  // An entry that is empty already holds what an empty image asks for.
  if (!hasValidData(libNo))
    return 0;
  return clearLibrary(libNo, force);
}

qint16 CLibOperatorBasic::copyLibrary(CLibOperatorBasic* src, QList<int>& srcNos, int dstNo)
{
  if (!SYS_ASSERT(src != nullptr, "srcOp"))
    return -1;
  qint16 result = checkCopyLibrary(srcNos, dstNo);
  if (result != 0)
    return result;
  // All sources are read first because the ranges may overlap: copying 1, 2, 3 to 2 must give 2,
  // 3, 4 the old 1, 2, 3, while copying one by one would spread entry 1 over all of them.
  QVector<Image> images(srcNos.size());
  for (qsizetype i = 0; i < srcNos.size(); ++i)
    if (!readImage(src, number16(srcNos[i]), images[i], &result))
      return result;
  startUndoMacroForReplaceRawData(nullptr);
  replaceRawDataPre();
  for (qsizetype i = 0; i < images.size(); ++i) {
    const unsigned short n = number16(dstNo + int(i));
    if (images[i].valid) {
      const qint16 r = writeImage(n, images[i], false);
      // A failed write does not end the loop; the last failing code is kept, and the closing calls
      // below still run.
      if (r != 0)
        result = r;
    } else {
      // The code of the clear is not taken into result, so a destination that was already empty
      // does not make the copy fail.
      clearLibrary(n, false);
    }
  }
  replaceRawDataPost(result == 0);
  endUndoMacroForReplaceRawData(nullptr);
  emitLibraryMoved(number16(dstNo), int(srcNos.size()));
  return result;
}

qint16 CLibOperatorBasic::duplicateLibrary(CLibOperatorBasic* src, int srcNo, QList<int>& dstNos)
{
  if (!src)
    return -1;
  if (dstNos.isEmpty())
    return 0;
  // All destinations are checked before the first write, so a refusal leaves every one of them as
  // it was. Empty ones hold nothing to protect and pass.
  for (int n : dstNos) {
    const unsigned short no = number16(n);
    if (!hasValidData(no))
      continue;
    if (isReadOnly(no))
      return -5;
    if (getProtect(no))
      return -11;
  }
  Image image;
  qint16 result = 0;
  if (!readImage(src, number16(srcNo), image, &result))
    return result;
  replaceRawDataPre();
  for (int n : dstNos) {
    // The source may be among the destinations and needs no writing.
    if (src == this && n == srcNo)
      continue;
    if (image.valid) {
      const qint16 r = writeImage(number16(n), image, false);
      if (r != 0)
        result = r;
    } else {
      clearLibrary(number16(n), false);
    }
  }
  replaceRawDataPost(result == 0);
  return result;
}

qint16 CLibOperatorBasic::swapLibrary(CLibOperatorBasic* src, int srcNo, int dstNo)
{
  if (!SYS_ASSERT(src != nullptr, "srcOp"))
    return -1;
  qint16 r = checkSwapLibrary(src, srcNo, dstNo);
  if (r == 0)
    r = executeSwap(src, srcNo, dstNo);
  if (r == 0)
    emitLibraryMoved(number16(dstNo), 1);
  return r;
}

qint16 CLibOperatorBasic::executeSwap(CLibOperatorBasic* src, int srcNo, int dstNo)
{
  // Null when both entries belong to this operator, so that the Pre and Post calls run once and
  // not twice on the same object.
  CLibOperatorBasic* other = src != this ? src : nullptr;
  Image a;
  Image b;
  qint16 r = 0;
  if (!readImage(src, number16(srcNo), a, &r) || !readImage(this, number16(dstNo), b, &r))
    return r;
  startUndoMacroForReplaceRawData(other);
  replaceRawDataPre();
  if (other)
    other->replaceRawDataPre();
  // Written with force, as checkSwapLibrary has already decided about protection. If this first
  // write fails, the second is left out and the destination keeps its data.
  r = src->writeImage(number16(srcNo), b, true);
  if (r == 0)
    r = writeImage(number16(dstNo), a, true);
  replaceRawDataPost(r == 0);
  if (other)
    other->replaceRawDataPost(r == 0);
  endUndoMacroForReplaceRawData(other);
  return r;
}

qint16 CLibOperatorBasic::insertLibrary(int from, int to, int count)
{
  qint16 r = checkInsertLibrary(from, to, count);
  if (r == 0)
    r = executeInsert(from, to, count);
  if (r == 0) {
    emitLibraryMoved(number16(topIndexAfterInsert(from, to, count)), count);
    // Each entry in the touched range may hold other data now, not just the moved block, so each
    // one is announced.
    for (int n = insertOverwritedStart(from, to); n <= insertOverwritedEnd(from, to, count); ++n)
      emitLibraryChanged(number16(n));
  }
  return r;
}

qint16 CLibOperatorBasic::executeInsert(int from, int to, int count)
{
  // The drop position lies outside the moved block.
  if (count <= 0 || from == to || (from < to && to - from < count))
    return -1;
  // The snapshot covers the whole touched range, with entry start + k at position k. The writes
  // below read from it alone, so they cannot pick up an entry that was already overwritten.
  const int start = insertOverwritedStart(from, to);
  const int end = insertOverwritedEnd(from, to, count);
  QVector<Image> snapshot(end - start + 1);
  qint16 result = 0;
  for (int k = 0; k < snapshot.size(); ++k)
    if (!readImage(this, number16(start + k), snapshot[k], &result))
      return result;
  startUndoMacroForReplaceRawData(nullptr);
  replaceRawDataPre();
  // Takes a library number and a snapshot position; an error is noted and the remaining writes go
  // on.
  auto put = [&](int number, int position) {
    const qint16 r = writeImage(number16(number), snapshot[position], true);
    if (r != 0)
      result = r;
  };
  // Moving down, 2 entries from 2 to 7: positions 0 and 1 go to 5 and 6, then positions 2 to 4
  // close the gap at 2 to 4.
  if (from < to) {
    for (int k = 0; k < count; ++k)
      put(to - count + k, k);
    for (int k = count; k <= to - from - 1; ++k)
      put(from - count + k, k);
  } else {
    // Moving up, 2 entries from 7 to 2: positions 0 to 4, the old 2 to 6, go to 4 to 8, then
    // positions 5 and 6, the block, go to 2 and 3.
    for (int k = 0; k <= from - to - 1; ++k)
      put(to + count + k, k);
    for (int k = 0; k < count; ++k)
      put(to + k, from - to + k);
  }
  replaceRawDataPost(result == 0);
  endUndoMacroForReplaceRawData(nullptr);
  return result;
}
