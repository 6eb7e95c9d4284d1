// Fuzz target of the saved-window reader: the records of a session's user-interface block read into
// a window state, which is then written out again and read back.
#include "KernelLayer/document/EditorUIState.h"
#include "KernelLayer/document/VariantStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QDataStream input(bytes);
  input.setVersion(NS_VariantStream::kStoredVersion);
  QByteArray records;
  TEditorUIState::readRecords(input, records);
  // What was kept reads back whole, up to its end record.
  QDataStream again(records);
  again.setVersion(NS_VariantStream::kStoredVersion);
  QByteArray copy;
  if (!TEditorUIState::readRecords(again, copy) || copy != records)
    __builtin_trap();
  return 0;
}
