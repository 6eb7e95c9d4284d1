// First element numbers of the library bases 0 to 5.

#include "KernelLayer/values/data/LibraryBaseData.h"

extern const quint16 kLibraryBaseFirstElement[kNumLibraryBases] = {0, 0, 105, 128, 256, 412};
