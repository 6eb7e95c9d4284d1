// Library and collection kinds in slot order.
#pragma once
#include <QtGlobal>

extern const quint16 LibraryTable[12];
extern const quint16 CollectionTable[13];
