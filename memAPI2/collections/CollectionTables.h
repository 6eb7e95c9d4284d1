// Record layouts and version tables of the setup, control, program, user-key and layer
// collections, and the setup deliver filter's table.
#pragma once
#include "memAPI2/collections/CollectionTypes.h"

extern const ElementTable ProgramElements_000;
extern const ElementTable ControlElements_002;
extern const ElementTable UdefKeyElements_002;
extern const ElementTable AsgnLayerElements_000;
extern const ElementTable UdefRmtElements_000;
extern const ElementTable UdefRmtElements_001;
extern const ElementTable SetUpElements_003;

extern const VerCtrlTable ProgramVerTable[1];
extern const VerCtrlTable ControlVerTable[5];
extern const VerCtrlTable UdefKeyVerTable[4];
extern const VerCtrlTable AsgnLayerVerTable[2];
extern const VerCtrlTable UdefRmtVerTable[2];
extern const VerCtrlTable SetUpVerTable[6];

// Setup values kept out of a setup deliver: element and an inclusive parameter range.
struct SetupFilterRange {
  quint16 element;
  quint16 firstParam;
  quint16 lastParam;
};
extern const SetupFilterRange SetupDeliverFilterTable[];
extern const quint32 SetupDeliverFilterCount;
