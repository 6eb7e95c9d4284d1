/*
 * Supplies the parts of a library operator that do not depend on where the entries are stored:
 * finding the memory library, checking ranges before a command, bracketing undo steps and choosing
 * the current data that a recall or store works on. The checks return 0 or a negative code and
 * change no entry, so a command runs them before its first write. Undo entries go to the disk data
 * object if one is set; without it the brackets do nothing. Signals pass through revertID, since
 * listeners expect rows while the operations work on numbers.
 */
#include "Widgets/CLibraryList/CLibOperatorBasic.h"

#include "KernelLayer/serverdecl/MemAPI.h"
#include "KernelLayer/values/ServerValues.h"
#include "Widgets/CLibraryList/CLibraryDiskData.h"
#include "Widgets/CLibraryList/InternalUndoProcObjects.h"
#include "Widgets/CLibraryList/LibraryListRows.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/library/LibraryKinds.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "platform/diagnostics/SystemAssert.h"

#include <algorithm>

CLibOperatorBasic::CLibOperatorBasic(TLibraryListRows* list, unsigned long libKind) : m_libKind(libKind), m_list(list)
{
}

CLibOperatorBasic::~CLibOperatorBasic()
{
  // The QPointer reads as null if the disk data was destroyed first, and the flush is then
  // skipped.
  if (m_fileData)
    m_fileData->flushUndos();
}

LibraryDiskData* CLibOperatorBasic::fileDisk() const
{
  return m_fileData.data();
}

CLibraryBase* CLibOperatorBasic::memLibrary() const
{
  // A null server or one that is not a TMemAPI gives null here, and so does a kind outside the
  // library table; callers must test the result.
  auto* server = dynamic_cast<TMemAPI*>(m_server);
  if (!server || m_libKind >= kNumLibraryKinds)
    return nullptr;
  CLibraryBase** libraries = server->library();
  return libraries ? libraries[m_libKind] : nullptr;
}

CSceneMemory* CLibOperatorBasic::memScene() const
{
  // Gives null for each library that is not a scene memory, so it also serves as the test for
  // scenes.
  return dynamic_cast<CSceneMemory*>(memLibrary());
}

void CLibOperatorBasic::setFileData(LibraryDiskData* data)
{
  SYS_ASSERT(m_fileData == nullptr, "m_fileData==NULL");
  m_fileData = data;
}

bool CLibOperatorBasic::protectedExists(int from, int to)
{
  // The ends may come in either order and both belong to the range.
  if (from > to)
    std::swap(from, to);
  for (int n = from; n <= to; ++n)
    if (getProtect(static_cast<unsigned short>(n)))
      return true;
  return false;
}

bool CLibOperatorBasic::readOnlyExists(int from, int to)
{
  if (from > to)
    std::swap(from, to);
  for (int n = from; n <= to; ++n)
    if (isReadOnly(static_cast<unsigned short>(n)))
      return true;
  return false;
}

void CLibOperatorBasic::emitLibraryMoved(unsigned short libNo, int count)
{
  emit libraryMoved(revertID(libNo), count);
}

int CLibOperatorBasic::insertOverwritedStart(int from, int to)
{
  return std::min(from, to);
}

int CLibOperatorBasic::insertOverwritedEnd(int from, int to, int count)
{
  // Moving 2 entries from 2 to 7 touches 2 to 6, as the block lands in front of 7; moving them
  // from 7 to 2 touches 2 to 8.
  return from < to ? to - 1 : from + count - 1;
}

int CLibOperatorBasic::topIndexAfterInsert(int from, int to, int count)
{
  // The block leaves a gap when it moves down, so from 2 to 7 with 2 entries it starts at 5.
  // Moving up it starts at the drop number itself.
  return from < to ? to - count : to;
}

qint16 CLibOperatorBasic::recallLibrary(unsigned short libNo, unsigned long flags)
{
  return recallLibraryToModule(targetModule(), libNo, flags);
}

qint16 CLibOperatorBasic::storeLibrary(unsigned short libNo)
{
  // The target is worked out at the moment of the call, so the store follows the present
  // selection. Listeners hear of it only on success.
  const qint16 r = storeLibraryFromModule(targetModule(), libNo);
  if (r == 0)
    emitLibraryChanged(libNo);
  return r;
}

qint16 CLibOperatorBasic::checkCopyLibrary(QList<int>& srcNos, int dstNo)
{
  // The last number to be written: 3 sources to 198 end at 200, which is refused when there are
  // 200 entries.
  const int last = int(srcNos.size()) + dstNo - 1;
  if (last >= int(getNumLibrary()))
    return -1;
  return checkROnlyOrPro(srcNos, dstNo);
}

qint16 CLibOperatorBasic::checkROnlyOrPro(QList<int>& srcNos, int dstNo)
{
  const int last = int(srcNos.size()) + dstNo - 1;
  // Read-only is tested first, so a range with both kinds of entry reports -5.
  if (readOnlyExists(dstNo, last))
    return -5;
  if (protectedExists(dstNo, last))
    return -11;
  return 0;
}

void CLibOperatorBasic::limitNumCopyLibrary(QList<int>& srcNos, int dstNo)
{
  const int n = int(getNumLibrary());
  const int last = int(srcNos.size()) + dstNo - 1;
  // With 200 entries, 3 sources to 198 are cut to the first 2. The max matters for a destination
  // past the end, because QList::mid keeps the whole rest of the list when its length is negative.
  if (last >= n)
    srcNos = srcNos.mid(0, std::max(0, n - dstNo));
}

qint16 CLibOperatorBasic::checkSwapLibrary(CLibOperatorBasic* src, int srcNo, int dstNo)
{
  if (!src)
    return -1;
  if (src->isReadOnly(static_cast<unsigned short>(srcNo)) || isReadOnly(static_cast<unsigned short>(dstNo)))
    return -5;
  // Protection blocks a swap only between two operators; within one, protected entries may change
  // places.
  if (src != this &&
      (src->getProtect(static_cast<unsigned short>(srcNo)) || getProtect(static_cast<unsigned short>(dstNo))))
    return -11;
  return 0;
}

qint16 CLibOperatorBasic::checkInsertLibrary(int from, int to, int count)
{
  // The entries between block and drop position shift too, so the whole touched range is tested.
  // Protection does not stop an insert.
  if (readOnlyExists(insertOverwritedStart(from, to), insertOverwritedEnd(from, to, count)))
    return -5;
  return 0;
}

void CLibOperatorBasic::startUndoMacroForReplaceRawData(CLibOperatorBasic* other)
{
  if (!fileDisk())
    return;
  fileDisk()->startUndoMacro();
  // The Pre entries must come before whatever the command pushes and the Post entries after it.
  // Both operators' entries go into this operator's macro, so a swap between two storages forms
  // one step.
  pushUndo(new InternalUndoPreProcObject(this));
  if (other && other != this)
    pushUndo(new InternalUndoPreProcObject(other));
}

void CLibOperatorBasic::endUndoMacroForReplaceRawData(CLibOperatorBasic* other)
{
  if (!fileDisk())
    return;
  pushUndo(new InternalUndoPostProcObject(this));
  if (other && other != this)
    pushUndo(new InternalUndoPostProcObject(other));
  fileDisk()->endUndoMacro();
}

void CLibOperatorBasic::pushUndo(undoObject* entry)
{
  if (!entry)
    return;
  if (!fileDisk()) {
    // The call takes ownership of the entry, so one that cannot be stored is deleted here.
    delete entry;
    return;
  }
  fileDisk()->pushUndo(entry);
}

void CLibOperatorBasic::convertID(QList<int>& rows)
{
  for (int& row : rows)
    row = convertID(static_cast<unsigned short>(row));
}

CLibOperatorBasic::TTargetModule CLibOperatorBasic::targetModule()
{
  // Starts as module 0 and target 0, which is also the result for kinds without a selectable
  // target and when no channel module is found.
  TTargetModule tm;
  if (!SYS_ASSERT(m_server != nullptr, "server.valid()"))
    return tm;
  switch (m_libKind) {
  case kLibScene:
  case kLibInPatch:
  case kLibOutPatch:
  case kLibSpare9:
  case kLibSpare10:
    break;
  case kLibChannel:
  case kLibGate:
  case kLibComp:
  case kLibEQ: {
    const long c = m_server->getIndParam(Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectSelCh, 0);
    const ConsoleChannel::ModuleChannel found = ConsoleChannel::selectedModuleChannel(c);
    if (found.module != ChannelModule::kNone) {
      tm.module = quint16(found.module);
      tm.target = quint16(found.channel);
    }
    break;
  }
  case kLibGEQ:
    tm.target = quint16(m_server->getIndParam(Elem::kBackupKeySelect, Param::kBackupKeySelect::kKeySelectGEQUnit, 0));
    break;
  case kLibEffect:
    tm.target = quint16(m_server->selectedEffectUnit());
    break;
  default:
    SYS_ASSERT(false, "0");
    break;
  }
  return tm;
}

CLibOperatorBasic* CLibOperatorBasic::partner()
{
  return m_list ? m_list->partnerOperator() : nullptr;
}

void CLibOperatorBasic::emitLibraryChanged(unsigned short libNo)
{
  emit libraryChanged(revertID(libNo));
}
