// The model's library and collection arrays, the synchronisation table and the direct library
// operations by library kind.
#include "KernelLayer/serverdecl/MemAPI.h"

#include "KernelLayer/accessors/CollectionAccessor.h"
#include "KernelLayer/accessors/LibraryInfo.h"
#include "KernelLayer/accessors/NCAccessor.h"
#include "KernelLayer/accessors/SceneMemoryAccessor.h"
#include "KernelLayer/accessors/data/LibraryInfoData.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemTypes.h"
#include "memAPI2/collections/CSetupCollection.h"
#include "memAPI2/collections/CTableCollections.h"
#include "memAPI2/library/CEffectLibrary.h"

#include <QMutexLocker>

namespace {

// The caller takes ownership; libMapper hands the accessor straight to a TLibraryInfo, which
// deletes it. The scene memory accessor takes no kind from the row because it uses its own
// constant.
TGetSetDataInterface* makeAccessor(TMemAPI& server, const NS_Bulk::TLibraryInfoRow& row)
{
  switch (row.accessor) {
  case NS_Bulk::TAccessorKind::kSetupCollection:
    return new TCollectionAccessor<CSetupCollection>(server, row.libKind);
  case NS_Bulk::TAccessorKind::kControlCollection:
    return new TCollectionAccessor<CControlCollection>(server, row.libKind);
  case NS_Bulk::TAccessorKind::kEffectLibrary:
    return new TNCAccessor<CEffectLibrary>(server, row.libKind);
  case NS_Bulk::TAccessorKind::kSceneMemory:
    return new TSceneMemoryAccessor(server);
  }
  return nullptr;
}

// The deleter given to m_libMapper. The map holds plain pointers, so its own destructor would
// leave the descriptors allocated.
void deleteMapper(QMap<unsigned char, TLibraryInfo*>* map)
{
  if (!map)
    return;
  qDeleteAll(*map);
  delete map;
}

}  // namespace

CLibraryBase** TMemAPI::library() const
{
  return m_mixer ? m_mixer->GetLibrary() : nullptr;
}

CCollectionBase** TMemAPI::collection() const
{
  return m_mixer ? m_mixer->GetCollections() : nullptr;
}

CLibraryBase* TMemAPI::libraryAt(int kind) const
{
  QMutexLocker lock(&m_lock);
  CLibraryBase** libraries = library();
  // A non-null array implies that m_mixer is set, so it can be used here for the count. Valid
  // kinds run from 0 to the count less one.
  if (!libraries || kind < 0 || quint32(kind) >= m_mixer->GetNumLibraryKind())
    return nullptr;
  return libraries[kind];
}

CCollectionBase* TMemAPI::collectionAt(int kind) const
{
  QMutexLocker lock(&m_lock);
  CCollectionBase** collections = collection();
  if (!collections || kind < 0 || quint32(kind) >= m_mixer->GetNumCollectionKind())
    return nullptr;
  return collections[kind];
}

// Builds the table on first use and returns the same one afterwards. With reset, an existing table
// has its block stores emptied, so that no half-received dump is continued; a new table starts
// with empty stores anyway.
QMap<unsigned char, TLibraryInfo*>& TMemAPI::libMapper(bool reset)
{
  // The accessors' constructors look up their library or collection, which takes m_lock again on
  // this thread, so m_lock has to be recursive.
  QMutexLocker lock(&m_lock);
  if (!m_libMapper) {
    m_libMapper.reset(new QMap<unsigned char, TLibraryInfo*>, &deleteMapper);
    for (const NS_Bulk::TLibraryInfoRow& row : NS_Bulk::s_libraryInfoRows) {
      auto* info = new TLibraryInfo(row.baseNumber, row.order, row.documentOrder, row.recordKind, row.letter,
                                    makeAccessor(*this, row), row.functionCode, row.libKind, row.ranges,
                                    QString::fromLatin1(row.name), row.timeout);
      // Letters must be unique among the rows: insert replaces the pointer under an existing key
      // without deleting the descriptor it pointed to.
      m_libMapper->insert(row.letter, info);
    }
  } else if (reset) {
    for (TLibraryInfo* info : std::as_const(*m_libMapper))
      info->reset();
  }
  return *m_libMapper;
}

// Reads a stored entry directly by library kind, without an accessor. A missing library and a null
// buffer both give kMemOutOfRange; otherwise the result is the library's own.
long TMemAPI::getData(int kind, unsigned short libNo, void* buffer, unsigned long size)
{
  QMutexLocker lock(&m_lock);
  CLibraryBase* lib = libraryAt(kind);
  if (!lib || !buffer)
    return kMemOutOfRange;
  return lib->GetData(libNo, static_cast<quint8*>(buffer), size > 0xFFFFFFFFul ? 0xFFFFFFFFu : quint32(size));
}

// Unlike the accessors, which write with a fixed mask, this leaves the mask and the flag to the
// caller. The last argument is ignored.
long TMemAPI::setData(int kind, unsigned short libNo, const void* data, unsigned long size, unsigned long mask,
                      unsigned char flag, unsigned char)
{
  QMutexLocker lock(&m_lock);
  CLibraryBase* lib = libraryAt(kind);
  if (!lib || (!data && size > 0))
    return kMemOutOfRange;
  // The document is marked before the write, whatever result SetData then returns.
  setDocumentDirty(true);
  return lib->SetData(libNo, static_cast<const quint8*>(data), size > 0xFFFFFFFFul ? 0xFFFFFFFFu : quint32(size),
                      quint32(mask), flag);
}

long TMemAPI::clear(int kind, unsigned short libNo, unsigned long mask)
{
  QMutexLocker lock(&m_lock);
  CLibraryBase* lib = libraryAt(kind);
  if (!lib)
    return kMemOutOfRange;
  // A protected entry is unprotected first.
  long result = lib->SetProtect(libNo, 0, quint32(mask));
  // Clearing is tried only when unprotecting succeeded; otherwise that error is the result and the
  // entry's data is left alone.
  if (result == 0)
    result = lib->Clear(libNo, quint32(mask));
  return result;
}

bool TMemAPI::hasValidData(int kind, unsigned short libNo) const
{
  QMutexLocker lock(&m_lock);
  CLibraryBase* lib = libraryAt(kind);
  // A kind out of range counts as having no valid data, so callers need no range check of their
  // own.
  return lib && lib->HasValidData(libNo);
}
