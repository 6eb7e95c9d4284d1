// Record layouts, version tables and factory presets of the EQ, compressor, gate, input-patch and
// output-patch libraries.
#pragma once
#include "memAPI2/collections/CollectionTypes.h"

extern const ElementTable EQLibChElements_000;
extern const ElementTable EQLibBusElements_000;
extern const ElementTable EQLibAUXElements_000;
extern const ElementTable EQLibStereoElements_000;
extern const ElementTable CompLibChElements_000;
extern const ElementTable CompLibBusElements_000;
extern const ElementTable CompLibAUXElements_000;
extern const ElementTable CompLibStereoElements_000;
extern const ElementTable GateLibElements_000;
extern const ElementTable InPatchElements_003;
extern const ElementTable OutPatchElements_003;

extern const VerCtrlTable EQChVerTable[1];
extern const VerCtrlTable EQBusVerTable[1];
extern const VerCtrlTable EQAUXVerTable[1];
extern const VerCtrlTable EQMatrixVerTable[1];
extern const VerCtrlTable EQStVerTable[1];
extern const VerCtrlTable CompChVerTable[1];
extern const VerCtrlTable CompBusVerTable[1];
extern const VerCtrlTable CompAUXVerTable[1];
extern const VerCtrlTable CompMatrixVerTable[1];
extern const VerCtrlTable CompStVerTable[1];
extern const VerCtrlTable GateVerTable[1];
extern const VerCtrlTable InPatchVerTable[4];
extern const VerCtrlTable OutPatchVerTable[4];

// Version tables of the EQ and compressor libraries by module (0 input .. 4 stereo).
extern const VerCtrlTable* const EQVerTables[5];
extern const VerCtrlTable* const CompVerTables[5];

// One factory preset: its title and, where the kind has one, its type value at a byte offset of
// the record (a bit value when typeBit is set).
struct LibraryPresetDesc {
  const char* title;
  quint8 typeOffset;  // 0: no type field
  quint8 typeValue;
  quint8 typeBit;
};
extern const LibraryPresetDesc EQPresets[40];
extern const LibraryPresetDesc CompPresets[36];
extern const LibraryPresetDesc GatePresets[4];
extern const LibraryPresetDesc PatchPresets[1];
