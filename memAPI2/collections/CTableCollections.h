// The collections that only fix a version table, their current and highest version and their
// number of records: program-change table, control-change table, user-defined remote layers,
// user-defined keys and user-assignable layers.
#pragma once
#include "memAPI2/collections/CCollectionBase.h"

// Runs the common Initialize steps over a version table.
class CTableCollection : public CCollectionBase {
public:
  CTableCollection(void* mixer, const VerCtrlTable* table, quint16 current, quint16 last, quint16 banks);
  void Initialize() override;

protected:
  virtual void InstallFilter() {}

private:
  const VerCtrlTable* m_table;
};

class CPragramCollection : public CTableCollection {
public:
  explicit CPragramCollection(void* mixer);
};

class CControlCollection : public CTableCollection {
public:
  explicit CControlCollection(void* mixer);
};

class CUdefLayerCollection : public CTableCollection {
public:
  explicit CUdefLayerCollection(void* mixer);
};

class CUdefKeyCollection : public CTableCollection {
public:
  explicit CUdefKeyCollection(void* mixer);
};

class CAsgnLayerCollection : public CTableCollection {
public:
  explicit CAsgnLayerCollection(void* mixer);
};
