/*
 * Binds each collection to its version table, versions and bank count in the constructor, and
 * leaves sizes, work buffer and filter to Initialize, which must run before the collection can be
 * used.
 */
#include "memAPI2/collections/CTableCollections.h"

#include "memAPI2/collections/CollectionTables.h"

CTableCollection::CTableCollection(void* mixer, const VerCtrlTable* table, quint16 current, quint16 last, quint16 banks)
    : CCollectionBase(mixer), m_table(table)
{
  currentVersion = current;
  lastVersion = last;
  numBanks = banks;
}

void CTableCollection::Initialize()
{
  verTable = m_table;
  dataSize = CalcDataSize(verTable[currentVersion].elements);
  workSize = CalcWorkSize();
  AllocateMemory();
  InstallFilter();
  // Without a work buffer ready stays 0, and DeliverParamsFromBuffer answers kMemNotAvailable.
  ready = workBuffer != nullptr ? 1 : 0;
}

CPragramCollection::CPragramCollection(void* mixer) : CTableCollection(mixer, ProgramVerTable, 0, 0, 1) {}

CControlCollection::CControlCollection(void* mixer) : CTableCollection(mixer, ControlVerTable, 2, 4, 1) {}

CUdefLayerCollection::CUdefLayerCollection(void* mixer) : CTableCollection(mixer, UdefRmtVerTable, 1, 1, 4) {}

CUdefKeyCollection::CUdefKeyCollection(void* mixer) : CTableCollection(mixer, UdefKeyVerTable, 2, 3, 8) {}

CAsgnLayerCollection::CAsgnLayerCollection(void* mixer) : CTableCollection(mixer, AsgnLayerVerTable, 0, 1, 4) {}
