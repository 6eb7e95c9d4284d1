// The size getDataInfo answers for a library: the current data's size, or that of a stored entry.
#pragma once

#include <QtGlobal>

// edit: the current data's size; otherwise entry libNo's, 0 when the library has no such entry (or,
// with validOnly, when the entry holds no valid data). 0 also without a library.
template <class TLibrary>
unsigned long libraryImageSize(TLibrary* library, bool edit, unsigned short libNo, bool validOnly)
{
  if (!library)
    return 0;
  if (edit)
    return library->GetDataSize();
  if (validOnly && !library->HasValidData(libNo))
    return 0;
  quint8* address = nullptr;
  quint32 size = 0;
  if (library->GetDataInfo(libNo, &address, &size) != 0)
    return 0;
  return size;
}
