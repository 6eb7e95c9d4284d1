/*
 * Lays the preset records end to end, record i starting at i times the library's data size. Each
 * starts from the library's defaults, then gets its version, attribute, type value and title. The
 * title comes last because writing it sets the checksum, which must cover the earlier writes.
 */
#include "memAPI2/library/LibraryPresets.h"

#include "memAPI2/collections/RecordField.h"
#include "memAPI2/library/CLibraryBase.h"

void mem_BuildLibraryPresets(CLibraryBase* library, const LibraryPresetDesc* presets, quint32 count, quint16 version,
                             std::vector<quint8>* out)
{
  const quint32 size = library->GetDataSize();
  out->assign(size * count, 0);
  for (quint32 i = 0; i < count; ++i) {
    quint8* record = out->data() + i * size;
    library->SetDefaultCore(0, record);
    RecordWriteU16(record + 16, version);
    record[CLibraryBase::kAttributeByte] = 0;
    const LibraryPresetDesc& d = presets[i];
    // Offset 0 means no type field; the upper limit keeps the write out of the record's last two
    // bytes.
    if (d.typeOffset && d.typeOffset < size - 2) {
      if (d.typeBit)
        RecordWriteValue(record + d.typeOffset, 0, kParamBit, d.typeValue);
      else
        record[d.typeOffset] = d.typeValue;
    }
    library->SetTitleToBuffer(record, reinterpret_cast<const quint8*>(d.title));  // sets the checksum
  }
}
