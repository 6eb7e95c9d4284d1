// The library kinds of the mixer memory's eleven library slots: entry counts, numbering, the
// elements each kind keeps and its record versions.
#pragma once
#include <QtGlobal>

enum LibraryKind : quint16 {
  kLibScene = 0,
  kLibChannel = 1,
  kLibGate = 2,
  kLibComp = 3,
  kLibEQ = 4,
  kLibGEQ = 5,  // graphic-EQ library: a slot with no entries in the mixer memory
  kLibEffect = 6,
  kLibInPatch = 7,
  kLibOutPatch = 8,
  kLibSpare9 = 9,  // a slot with no entries
  kLibSpare10 = 10,  // a slot with no entries
  kLibAutomix = 11,  // the library window's and the bulk tables' only: no slot in the mixer memory
};

struct LibraryKindInfo {
  quint16 kind;
  quint16 numLibrary;  // N, entries 0 .. N-1
  quint16 numPreset;  // P, presets 1 .. P; read-only 0 .. P
  quint16 numberOrigin;  // first displayed number
  quint16 libElement;  // main element
  quint16 stateElement;  // 0 = none
  quint16 titleElement;  // 0 = none
  quint16 currentVersion;
  quint16 lastVersion;
  quint16 recordBytes;  // size of a record of the current version
};

constexpr int kNumLibraryKinds = 11;
extern const LibraryKindInfo LibraryKindTable[kNumLibraryKinds];  // indexed by kind
