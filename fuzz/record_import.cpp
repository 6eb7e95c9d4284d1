// Fuzz target of the record import: any bytes as a stored record of the setup, control or
// user-defined layer collection, of a scene or of an old channel-library entry, imported (and
// for the collections delivered) with the checksum taken as it is or made to hold, so that the
// conversion of every older layout is reached.
#include "RecordChecksum.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/CCollectionBase.h"
#include "memAPI2/conversion/ConversionTables.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class FuzzRecords : public CCollectionBase {
public:
  FuzzRecords(CMixerMemory* root, const VerCtrlTable* table, quint16 current, quint16 last, bool scene)
      : CCollectionBase(root), m_table(table)
  {
    currentVersion = current;
    lastVersion = last;
    numBanks = 1;
    sceneLayout = scene ? 1 : 0;
    binaryDeliver = 1;
  }
  void Initialize() override
  {
    verTable = m_table;
    dataSize = CalcDataSize(verTable[currentVersion].elements);
    workSize = CalcWorkSize();
    AllocateMemory();
    ready = 1;
  }

private:
  const VerCtrlTable* m_table;
};

const VerCtrlTable kChLibTable[3] = {
    {&ChLibChElements_000, &ConvSuitVolmarV1ToTesk}, {&ChLibChElements_000, nullptr}, {nullptr, nullptr}};

struct Model {
  CMixerMemory root;
  FuzzRecords scene{&root, SceneVerTable, 3, 5, true};
  FuzzRecords chLib{&root, kChLibTable, 1, 2, false};
  Model()
  {
    root.Initialize();
    root.PowerOnReset();
    scene.Initialize();
    chLib.Initialize();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static Model* model = new Model;
  if (size < 2 || size > 65536)
    return 0;
  const quint8 target = data[0] % 5;
  const bool fixChecksum = (data[1] & 1) != 0;
  std::vector<quint8> record(data + 2, data + size);
  if (fixChecksum)
    makeRecordChecksumHold(record);
  const quint32 n = quint32(record.size());
  const quint8* bytes = record.empty() ? nullptr : record.data();
  quint8 converted = 0;
  switch (target) {
  case 0:
    model->root.GetCollections()[9]->SetData(0, bytes, n, kDirtyAllWOsmFlags, 0);
    break;
  case 1:
    model->root.GetCollections()[6]->SetData(2, bytes, n, kDirtyAllWOsmFlags, 0);
    break;
  case 2:
    model->root.GetCollections()[5]->SetData(0, bytes, n, kDirtyAllWOsmFlags, 0);
    break;
  case 3: {
    std::vector<quint8> dest(model->scene.GetWorkSize());
    model->scene.ImportData(bytes, n, dest.data(), quint32(dest.size()), 0, &converted);
    break;
  }
  default: {
    std::vector<quint8> dest(model->chLib.GetWorkSize());
    model->chLib.ImportData(bytes, n, dest.data(), quint32(dest.size()), 0, &converted);
    break;
  }
  }
  return 0;
}
