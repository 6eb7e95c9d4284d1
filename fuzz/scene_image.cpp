// Fuzz target of stored scene images from outside: any bytes as a whole-scene image given to the
// scene memory's SetData (scene 0, a user scene or a shadow) and to the recall from a compressed
// image, with the image checksum taken as it is or made to hold, so that the length word, the
// version, the LH5 stream and the conversion of older versions are reached. A stored image is
// then read back.
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/collections/RecordField.h"
#include "memAPI2/scene/CSceneMemory.h"
#include "support/SceneMemoryModel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static TSceneMemoryModel* model = new TSceneMemoryModel;
  if (!model->scenes || size < 2 || size > 32768)
    return 0;
  const quint8 target = data[0] % 4;
  const bool fixChecksum = (data[1] & 1) != 0;
  std::vector<quint8> image(data + 2, data + size);
  if (fixChecksum && image.size() >= 4)
    RecordWriteU16(image.data() + (image.size() & ~size_t(1)) - 2,
                   mem_CalcCheckSum(image.data(), quint32(image.size())));
  const quint32 n = quint32(image.size());
  const quint8* bytes = image.empty() ? nullptr : image.data();
  CSceneMemory* scenes = model->scenes;
  switch (target) {
  case 0:
    scenes->SetData(0, bytes, n, kDirtyAllWOsmFlags, 1);
    break;
  case 1:
    scenes->SetData(5, bytes, n, kDirtyAllWOsmFlags, 1);
    break;
  case 2:
    scenes->SetData(105, bytes, n, kDirtyAllWOsmFlags, 1);
    break;
  default:
    scenes->DeliverParamsExpandFromBuffer(0, 0, 0, kDirtyAllWOsmFlags, bytes, n, data[1] & 2);
    break;
  }
  // Whatever was stored reads back without harm.
  std::vector<quint8> record(scenes->GetWorkSize());
  quint8 converted = 0;
  scenes->GetDataWithExpand(5, record.data(), &converted);
  qint32 value = 0;
  scenes->ExtractIndParam(0, 27, 0, 3, &value);
  if (target == 1)
    scenes->Recall(0, 0, 5, kDirtyAllWOsmFlags);
  return 0;
}
