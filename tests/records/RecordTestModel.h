// A mixer memory built from the device tables and reset to its defaults, the collections that
// the tests drive on it, and an independent walk over a record layout.
#pragma once
#include "memAPI2/CElement.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/collections/CCollectionBase.h"
#include "memAPI2/collections/CollectionTables.h"
#include "memAPI2/conversion/ConversionTables.h"

#include <functional>
#include <memory>
#include <vector>

// A value inside the parameter's range, the same for the same seed and parameter.
inline qint32 seededValue(CElement* e, quint32 p, quint32 seed)
{
  const qint64 lo = e->GetIndParamMin(p), hi = e->GetIndParamMax(p);
  const quint64 span = quint64(hi - lo + 1);
  return qint32(lo + qint64((quint64(seed) * 2654435761u + p * 40503u) % span));
}

struct RecordModel {
  CMixerMemory root;
  RecordModel()
  {
    root.Initialize();
    root.PowerOnReset();
  }
  CElement* element(quint32 n) { return root.GetElement(n); }
  CCollectionBase* collection(quint32 slot) { return root.GetCollections()[slot]; }
};

// A record kind over a given version table, with the scene switches open to the tests.
class TestCollection : public CCollectionBase {
public:
  TestCollection(CMixerMemory* root, const VerCtrlTable* table, quint16 current, quint16 last, bool scene, bool binary)
      : CCollectionBase(root)
  {
    currentVersion = current;
    lastVersion = last;
    numBanks = 1;
    sceneLayout = scene ? 1 : 0;
    binaryDeliver = binary ? 1 : 0;
    m_table = table;
  }
  void Initialize() override
  {
    verTable = m_table;
    dataSize = CalcDataSize(verTable[currentVersion].elements);
    workSize = CalcWorkSize();
    AllocateMemory();
    ready = 1;
  }
  quint32 Stored(const ElementTable* t, quint16 v) { return StoredLayoutSize(t, v); }

private:
  const VerCtrlTable* m_table = nullptr;
};

// Channel-library input entries in the oldest layout (version 0) and the same rows with the
// current kinds (version 1).
extern const VerCtrlTable kTestChLibVerTable[3];

// One value of a record as the walk visits it.
struct WalkedValue {
  quint32 row;
  quint32 element;
  quint32 param;
  quint32 index;  // value index within the row
  quint32 offset;
  quint32 bit;
  quint32 kind;  // as stored
};

// Walks `table` with the element kinds of `root`, the fields named by `suit` taking its kinds.
// Returns the record size; rowStart receives each row's first value offset (or the offset after
// alignment when it stores nothing).
quint32 WalkRecord(CMixerMemory& root, const ElementTable& table, const ConvSuit* suit,
                   const std::function<void(const WalkedValue&)>& visit, std::vector<quint32>* rowStart = nullptr,
                   std::vector<quint32>* rowEnd = nullptr);

// A record of `table` filled by value(element, param, index), with version and checksum.
std::vector<quint8> BuildRecord(CMixerMemory& root, const ElementTable& table, const ConvSuit* suit, quint16 version,
                                const std::function<qint32(quint32, quint32, quint32)>& value);

void WriteChecksum(std::vector<quint8>& record);
bool ChecksumHolds(const quint8* record, quint32 size);
