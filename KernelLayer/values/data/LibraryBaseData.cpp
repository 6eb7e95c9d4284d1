// First element numbers of the library bases 0 to 5.

#include "KernelLayer/values/data/LibraryBaseData.h"
#include "memAPI2/MemElementNumbers.h"

using namespace Elem;

// Base 0 is the whole model; bases 1 to 4 are the model's own; the elements from the last one on
// have no device address.
extern constexpr quint16 kLibraryBaseFirstElement[kNumLibraryBases] = {
    kSceneTitle, kLibraryBaseFirst[0], kLibraryBaseFirst[1], kLibraryBaseFirst[2], kLibraryBaseFirst[3], kMorraWindow};
