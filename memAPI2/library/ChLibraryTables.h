// Record layouts, version tables and preset descriptions of the channel library's modules, and
// the automix elements by module.
#pragma once
#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/collections/CollectionTypes.h"

// The modules (ChannelModule; which console channels each holds is ConsoleChannelNumbers.h's).
constexpr quint16 kNumChLibModules = ChannelModule::kCount;

extern const ElementTable ChLibChElements_001;
extern const ElementTable ChLibBusElements_000;
extern const ElementTable ChLibAUXElements_000;
extern const ElementTable ChLibStereoElements_000;

extern const VerCtrlTable ChLibChVerTable[3];
extern const VerCtrlTable ChLibBusVerTable[3];
extern const VerCtrlTable ChLibAUXVerTable[3];
extern const VerCtrlTable ChLibMatrixVerTable[3];
extern const VerCtrlTable ChLibStVerTable[3];

// The two reset records of a module: what differs from the module's defaults.
struct ChLibPresetDesc {
  quint16 module;
  quint16 faderElement;  // 0: the module has no layout (the record holds its header only)
  quint8 sendPairByte;  // byte 21
  const char* titles[2];  // "Reset(-oodB)", "Reset (0dB)"
  qint32 faders[2];
};
extern const ChLibPresetDesc ChLibPresets[kNumChLibModules];

// The version table of each module, in module order.
extern const VerCtrlTable* const ChLibVerTables[kNumChLibModules];

// The automix element of each module (the last entry is 0 for an unknown module).
extern const quint16 LibKindTable[6];
