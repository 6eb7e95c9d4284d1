// First element number of each library base (LibraryBaseData.cpp). Base 0 is the whole model;
// bases 1 to 5 are the element ranges the device addresses by (base, element index).
#pragma once

#include <QtGlobal>

constexpr int kNumLibraryBases = 6;
// Elements from the first one of this base on have no device address.
constexpr int kLibraryBaseWithoutAddress = 5;
extern const quint16 kLibraryBaseFirstElement[kNumLibraryBases];
