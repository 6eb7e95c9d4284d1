/*
 * Applies list operations to the device's own library of one kind. A typical edit pushes an undo
 * entry, changes the library under the server lock, then with the lock released notifies the list
 * and posts a function request. Between replaceRawDataPre and replaceRawDataPost a suspension
 * counter silences those requests, while m_bulkJob collects the entry numbers touched; a
 * successful end sends them in one selective sync. Current data bypasses the job and is synced
 * directly when the server is online.
 */
#include "Widgets/CLibraryList/CLibOperatorIntGen.h"

#include "KernelLayer/observers/MemAPITask.h"
#include "KernelLayer/serverdecl/MemAPI.h"
#include "Widgets/CLibraryList/CurrentDataUndoObjects.h"
#include "Widgets/CLibraryList/InternalUndoObject.h"
#include "Widgets/CLibraryList/LibAttributeUndoObjects.h"
#include "Widgets/CLibraryList/LibItemData.h"
#include "Widgets/CLibraryList/LibServerLock.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/library/CLibraryBase.h"
#include "memAPI2/library/LibraryKinds.h"
#include "platform/diagnostics/SystemAssert.h"

#include <cstring>

namespace {

}  // namespace

CLibOperatorIntGen::CLibOperatorIntGen(TLibraryListRows* list, unsigned long libKind) : CLibOperatorBasic(list, libKind)
{
}

CLibOperatorIntGen::~CLibOperatorIntGen()
{
  // A bracket still open at destruction loses its collected numbers unsent; outside a bracket the
  // pointer is null and the delete does nothing.
  delete m_bulkJob;
}

void CLibOperatorIntGen::request(unsigned short module, unsigned short target, unsigned short libNo, unsigned short id)
{
  // Silent while suspended: entries changed inside a raw-data bracket reach the device through
  // executeBulkJob instead.
  if (memAPI() && !consoleCommSuspended())
    memAPI()->postFunctionRequestDoneHere(int(libKind()), module, target, libNo, id);
}

void CLibOperatorIntGen::alertTask()
{
  if (memAPI() && memAPI()->memApiTaskObject())
    memAPI()->memApiTaskObject()->alert();
}

void CLibOperatorIntGen::afterEffectRecall(unsigned short unit)
{
  // The test for the effect library sits here so that callers can call this after a recall of
  // whatever kind.
  if (libKind() != kLibEffect || !memAPI())
    return;
  memAPI()->activateEffectUnitEditor(true, unit);
  memAPI()->killUndo(0);
}

qint16 CLibOperatorIntGen::getLibData(unsigned short libNo, void* buffer, unsigned long size)
{
  if (!memAPI())
    return 0;
  return qint16(memAPI()->getData(int(libKind()), libNo, buffer, size));
}

qint16 CLibOperatorIntGen::setLibData(unsigned short libNo, const void* data, unsigned long size, bool force)
{
  pushUndo(new InternalUndoObject(this, libNo));
  // Recorded before the write, so the number is in the job whatever setData returns; outside a
  // bracket this does nothing.
  pushBulkJob(libNo);
  if (!memAPI())
    return 0;
  const auto r =
      qint16(memAPI()->setData(int(libKind()), libNo, data, size, TServerValues::dirtyAllFlags(), force ? 1 : 0, 0));
  if (r == 0)
    emitLibraryChanged(libNo);
  return r;
}

qint16 CLibOperatorIntGen::clearLibrary(unsigned short libNo, bool force)
{
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return 0;
  // An empty entry counts as already cleared: the result is 0, with no undo entry and no request.
  if (!hasValidData(libNo))
    return 0;
  pushUndo(new InternalUndoObject(this, libNo));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    // Protection is lifted under the same lock as the clear, so no other holder of the lock can
    // act between the two steps.
    if (force)
      lib->SetProtect(libNo, 0, kDirtyAllFlags);
    r = lib->Clear(libNo, kDirtyAllFlags);
  }
  if (r == 0) {
    emitLibraryChanged(libNo);
    request(0, 0, libNo, kRequestClear);
  }
  // Inside a bracket the request above is silent, so this number is what brings the cleared entry
  // into the bulk transfer.
  pushBulkJob(libNo);
  return r;
}

bool CLibOperatorIntGen::getProtect(unsigned short libNo)
{
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return false;
  TLibServerLock lock(memAPI());
  // Asks the library directly instead of through hasValidData, so that validity and protection are
  // both read under one lock.
  return lib->HasValidData(libNo) ? lib->GetProtect(libNo) != 0 : false;
}

qint16 CLibOperatorIntGen::setProtect(unsigned short libNo, bool on)
{
  CLibraryBase* lib = memLibrary();
  if (!lib || !hasValidData(libNo))
    return 0;
  pushUndo(new LibProtectUndoObject(this, libNo));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->SetProtect(libNo, on ? 1 : 0, kDirtyAllFlags);
  }
  if (r == 0) {
    emitLibraryChanged(libNo);
    request(0, 0, libNo, kRequestProtect);
  }
  return r;
}

// Kinds without patch links read as 0 and refuse changes with kMemNotAvailable; the scene operator
// overrides these four methods.
unsigned char CLibOperatorIntGen::getPatchLinkIn(unsigned short)
{
  return 0;
}
qint16 CLibOperatorIntGen::setPatchLinkIn(unsigned short, unsigned char)
{
  return kMemNotAvailable;
}
unsigned char CLibOperatorIntGen::getPatchLinkOut(unsigned short)
{
  return 0;
}
qint16 CLibOperatorIntGen::setPatchLinkOut(unsigned short, unsigned char)
{
  return kMemNotAvailable;
}

unsigned char CLibOperatorIntGen::getLCDBackColor(unsigned short libNo)
{
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return CLibraryBase::kNoDataColour;
  TLibServerLock lock(memAPI());
  return lib->HasValidData(libNo) ? lib->GetTovraLcdBack(libNo) : CLibraryBase::kNoDataColour;
}

qint16 CLibOperatorIntGen::setLCDBackColor(unsigned short libNo, unsigned char colour)
{
  CLibraryBase* lib = memLibrary();
  if (!lib || !memAPI())
    return 0;
  pushUndo(new LibColorUndoObject(this, libNo));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->SetTovraLcdBack(libNo, colour, kDirtyAllFlags);
  }
  if (r == 0)
    request(0, 0, libNo, kRequestColour);
  return r;
}

QString CLibOperatorIntGen::getTitle(unsigned short libNo)
{
  char buffer[CLibraryBase::kTitleBufferSize];
  // The prefill is what the caller sees when there is no library. The copy takes the full buffer
  // size, so kNoDataText must be at least kTitleBufferSize bytes long.
  std::memcpy(buffer, LibItemData::kNoDataText, sizeof(buffer));
  if (CLibraryBase* lib = memLibrary()) {
    TLibServerLock lock(memAPI());
    lib->GetTitle(libNo, reinterpret_cast<quint8*>(buffer));
  }
  // A title may fill all kTitleLength characters with no terminator, so one is forced here;
  // strnlen then drops whatever follows an earlier zero.
  buffer[CLibraryBase::kTitleLength] = 0;
  return QString::fromLatin1(buffer, qsizetype(strnlen(buffer, CLibraryBase::kTitleLength)));
}

qint16 CLibOperatorIntGen::setTitle(unsigned short libNo, QString title)
{
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return 0;
  pushUndo(new LibTitleUndoObject(this, libNo));
  quint8 text[CLibraryBase::kTitleBufferSize] = {};
  // Latin-1 gives one byte per character unit, so cutting at kTitleLength bounds the copy, and the
  // zero-filled buffer keeps a terminator behind even the longest title.
  const QByteArray ascii = title.toLatin1().left(int(CLibraryBase::kTitleLength));
  std::memcpy(text, ascii.constData(), size_t(ascii.size()));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->SetTitle(libNo, text, kDirtyAllFlags);
  }
  if (r == 0) {
    emitLibraryChanged(libNo);
    alertTask();
    request(0, 0, libNo, kRequestTitle);
  }
  return r;
}

bool CLibOperatorIntGen::hasValidData(unsigned short libNo)
{
  CLibraryBase* lib = memLibrary();
  if (!lib)
    return false;
  TLibServerLock lock(memAPI());
  return lib->HasValidData(libNo);
}

bool CLibOperatorIntGen::isReadOnly(unsigned short libNo)
{
  CLibraryBase* lib = memLibrary();
  if (!lib)
    return false;
  TLibServerLock lock(memAPI());
  return lib->IsReadOnly(libNo);
}

qint16 CLibOperatorIntGen::extractIndParam(long* value, unsigned short libNo, unsigned long element,
                                           unsigned long param, unsigned long channel)
{
  // Cleared first, so a caller that gets -17 for an empty entry still reads a defined value.
  if (value)
    *value = 0;
  if (!hasValidData(libNo))
    return -17;
  // Needs no null test: hasValidData has already returned false if there is no library.
  CLibraryBase* lib = memLibrary();
  // The library writes a qint32, while long is 64 bits wide on some platforms, so the value passes
  // through a local instead of a cast pointer.
  qint32 v = 0;
  TLibServerLock lock(memAPI());
  const qint16 r = lib->ExtractIndParam(libNo, quint16(element), quint16(param), quint16(channel), &v);
  if (value)
    *value = v;
  return r;
}

// The entry number is ignored because records of these kinds share one size; the scene operator
// overrides this with a size per entry.
unsigned long CLibOperatorIntGen::getDataSize(unsigned short)
{
  CLibraryBase* lib = memLibrary();
  if (!lib)
    return 0;
  TLibServerLock lock(memAPI());
  return lib->GetDataSize();
}

unsigned long CLibOperatorIntGen::getCurrentSize()
{
  // The qualified name bypasses virtual dispatch: a derived getDataSize that measures single
  // entries would otherwise be asked about entry 0.
  return CLibOperatorIntGen::getDataSize(0);
}

unsigned short CLibOperatorIntGen::getNumLibrary()
{
  CLibraryBase* lib = memLibrary();
  if (!lib)
    return 0;
  TLibServerLock lock(memAPI());
  return static_cast<unsigned short>(lib->GetNumLibrary());
}

qint16 CLibOperatorIntGen::recallLibraryToModule(TTargetModule tm, unsigned short libNo, unsigned long flags)
{
  CLibraryBase* lib = memLibrary();
  if (!lib || !memAPI())
    return 0;
  // The recall entry is made first and kept only when the library took the recall: the undo of a
  // refused recall would undo an unrelated operation of the library.
  auto* entry = new InternalRecallUndoObject(this, tm);
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->Recall(tm.module, tm.target, libNo, quint32(flags));
  }
  if (r != 0) {
    // Until pushUndo is called the entry belongs to this method, so a refusal has to delete it.
    delete entry;
    return r;
  }
  pushUndo(entry);
  // For the effect library the target number is the effect unit whose editor is opened.
  afterEffectRecall(tm.target);
  request(tm.module, tm.target, libNo, kRequestRecall);
  return r;
}

qint16 CLibOperatorIntGen::storeLibraryFromModule(TTargetModule tm, unsigned short libNo)
{
  CLibraryBase* lib = memLibrary();
  if (!lib)
    return 0;
  // Pushed before Store overwrites the entry, while its previous content can still be read.
  pushUndo(new InternalUndoObject(this, libNo));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->Store(tm.module, tm.target, libNo, kDirtyAllFlags);
  }
  if (r == 0)
    request(tm.module, tm.target, libNo, kRequestStore);
  return r;
}

qint16 CLibOperatorIntGen::executeMemAPIUndo(TTargetModule tm, unsigned long flags)
{
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return 0;
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->Undo(tm.module, tm.target, 0, quint32(flags));
    // Only an effect undo that leaves the kEfLibRecalled parameter nonzero gets the follow-up of a
    // recall; the parameter is read under the same lock as the undo.
    if (r == 0 && libKind() == kLibEffect && memAPI() &&
        memAPI()->getIndParam(Elem::kOperationLock, Param::kOperationLock::kEfLibRecalled, 0) != 0)
      afterEffectRecall(tm.target);
  }
  // An undo has its own server message and does not go through request, so the suspension test is
  // repeated here.
  if (r == 0 && !consoleCommSuspended() && memAPI())
    memAPI()->postUndoRequestDoneHere();
  return r;
}

qint16 CLibOperatorIntGen::getCurrentData(TTargetModule tm, void* buffer, unsigned long size, unsigned long* dataSize)
{
  if (dataSize)
    *dataSize = 0;
  CLibraryBase* lib = memLibrary();
  if (!SYS_ASSERT(lib != nullptr, "lib"))
    return 0;
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->GetCurrentData(tm.module, tm.target, static_cast<quint8*>(buffer), quint32(size));
  }
  // Filled in whatever the result, so a caller must check the return value before trusting the
  // buffer. getCurrentSize takes the lock itself, hence the call after the block.
  if (dataSize)
    *dataSize = getCurrentSize();
  return r;
}

qint16 CLibOperatorIntGen::setCurrentData(TTargetModule tm, const void* data, unsigned long size, unsigned long flags,
                                          bool recall)
{
  CLibraryBase* lib = memLibrary();
  if (!lib || !memAPI())
    return 0;
  // Saved before the write, kept only when the library took it.
  undoObject* entry = recall ? static_cast<undoObject*>(new InternalRecallUndoObject(this, tm))
                             : static_cast<undoObject*>(new CurrentDataUndoObject(this, tm));
  qint16 r = 0;
  {
    TLibServerLock lock(memAPI());
    r = lib->SetCurrentData(tm.module, tm.target, quint32(flags), static_cast<const quint8*>(data), quint32(size),
                            recall ? 1 : 0);
  }
  if (r != 0) {
    delete entry;
    return r;
  }
  pushUndo(entry);
  afterEffectRecall(tm.target);
  // Current data has no entry number to put in the bulk job, so it is sent on its own, even inside
  // a bracket.
  txCurrentDataBulk(tm.module, tm.target, recall);
  return r;
}

// Must be paired with replaceRawDataPost; without it the requests stay suspended and the collected
// numbers are never sent.
void CLibOperatorIntGen::replaceRawDataPre()
{
  initBulkJob();
  suspendConsoleComm(true);
}

void CLibOperatorIntGen::replaceRawDataPost(bool success)
{
  suspendConsoleComm(false);
  if (success)
    executeBulkJob();
  else
    abandonBulkJob();
}

void CLibOperatorIntGen::emitLibraryChanged(unsigned short libNo)
{
  CLibOperatorBasic::emitLibraryChanged(libNo);
  if (memAPI()) {
    memAPI()->emitInternalLibChanged();
    alertTask();
  }
}

void CLibOperatorIntGen::initBulkJob()
{
  // Jobs do not nest: numbers left from an unfinished bracket are thrown away, not merged into the
  // new one.
  if (!SYS_ASSERT(m_bulkJob == nullptr, "m_bulkJob==NULL"))
    abandonBulkJob();
  m_bulkJob = new QMap<int, bool>;
}

void CLibOperatorIntGen::abandonBulkJob()
{
  SYS_ASSERT(m_bulkJob != nullptr, "m_bulkJob!=NULL");
  delete m_bulkJob;
  m_bulkJob = nullptr;
}

void CLibOperatorIntGen::pushBulkJob(unsigned short libNo)
{
  // Keyed by entry number, so repeated writes are sent once: writing 5, 7 and 5 again leaves the
  // keys 5 and 7.
  if (m_bulkJob)
    m_bulkJob->insert(libNo, true);
}

void CLibOperatorIntGen::executeBulkJob()
{
  if (!SYS_ASSERT(m_bulkJob != nullptr, "m_bulkJob"))
    return;
  // An empty job has nothing to send.
  if (memAPI() && memAPI()->isOnlineState() && !m_bulkJob->isEmpty()) {
    auto* description = new TMemAPIBasic::LibrarySelection;
    // One category character maps to a copy of the collected numbers, so the job itself can be
    // deleted below.
    description->insert(QChar(TMemAPI::getBulkCategoryID(int(libKind()))), *m_bulkJob);
    memAPI()->selectiveSync(true, description);
  }
  // Reached offline or with an empty job too; the numbers are then dropped and not kept for a
  // later connection.
  delete m_bulkJob;
  m_bulkJob = nullptr;
}

void CLibOperatorIntGen::txCurrentDataBulk(unsigned short module, unsigned short target, bool recall)
{
  if (memAPI() && memAPI()->isOnlineState())
    memAPI()->syncCurrentData(true, int(libKind()), module, target, recall);
}

void CLibOperatorIntGen::suspendConsoleComm(bool on)
{
  // A counter, so that suspensions nest: two calls with true and one with false leave 1, still
  // suspended. A surplus false stays at 0; wrapping the quint8 to 255 would silence the requests.
  if (on)
    ++m_suspend;
  else if (m_suspend > 0)
    --m_suspend;
}
