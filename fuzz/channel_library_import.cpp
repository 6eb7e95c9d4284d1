// Fuzz target of the channel library's own record import: any bytes as a stored entry of the channel
// library (a record of any module's layout, of this version or an older one), taken by the library
// itself as a file's or the device's entry is: into its work buffer, into an entry, which then reads
// back whole, recalls into its own module and gives its values, and into the current settings of a
// channel. The checksum is taken as it is or made to hold, so that every older layout's conversion
// is reached. The first three bytes choose: the way in, the checksum (and whether the current
// settings take the record as a recall), the entry and the channel.
#include "RecordChecksum.h"
#include "memAPI2/CMixerMemory.h"
#include "memAPI2/MemUtil.h"
#include "memAPI2/library/CChLibrary.h"
#include "memAPI2/library/ChLibraryTables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Model {
  CMixerMemory root;
  CChLibrary* library = nullptr;
  Model()
  {
    root.Initialize();
    root.PowerOnReset();
    library = dynamic_cast<CChLibrary*>(root.GetLibrary()[1]);
    if (!library || !library->IsReady())
      std::abort();
  }
};

// The entry's stored record; false when the library does not give it.
bool storedRecord(CChLibrary& library, quint16 number, std::vector<quint8>& record)
{
  record.assign(library.GetDataSize(), 0);
  return library.GetData(number, record.data(), quint32(record.size())) == kMemNoError;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static Model* model = new Model;
  CChLibrary& library = *model->library;
  if (size < 3 || size > 65536)
    return 0;
  const quint8 way = data[0] % 3;
  const bool fixChecksum = (data[1] & 1) != 0;
  const bool asRecall = (data[1] & 2) != 0;
  const quint8 pick = data[2];
  std::vector<quint8> record(data + 3, data + size);
  if (fixChecksum)
    makeRecordChecksumHold(record);
  const quint32 n = quint32(record.size());
  const quint8* bytes = record.empty() ? nullptr : record.data();
  switch (way) {
  case 0: {
    std::vector<quint8> work(library.GetWorkSize());
    quint8 converted = 0;
    library.ImportData(bytes, n, work.data(), quint32(work.size()), 0, &converted);
    break;
  }
  case 1: {
    // A user's entry (the presets take nothing).
    const quint32 entries = library.GetNumLibrary();
    const quint16 number = quint16(pick % entries);
    if (library.SetData(number, bytes, n, kDirtyAllWOsmFlags, 1) != kMemNoError)
      break;
    // What an entry took is of this version, whole, and takes itself again unchanged.
    std::vector<quint8> first;
    std::vector<quint8> second;
    if (!library.HasValidData(number) || !storedRecord(library, number, first))
      std::abort();
    if (library.SetData(number, first.data(), quint32(first.size()), kDirtyAllWOsmFlags, 1) != kMemNoError ||
        !storedRecord(library, number, second) || first != second)
      std::abort();
    const quint8 module = library.GetModule(number);
    const quint16 channel = quint16(pick % 8);
    library.Recall(module, channel, number, kDirtyAllWOsmFlags);
    qint32 value = 0;
    library.ExtractIndParam(number, quint16(pick), 0, channel, &value);
    library.SetDefault(number);
    break;
  }
  default: {
    const quint16 module =
        n > CChLibrary::kModuleByte ? quint16(record[CChLibrary::kModuleByte] % kNumChLibModules) : 0;
    library.SetCurrentData(module, quint16(pick % 8), kDirtyAllWOsmFlags, bytes, n, asRecall ? 1 : 0);
    break;
  }
  }
  return 0;
}
