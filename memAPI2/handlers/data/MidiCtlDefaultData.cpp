// Per-MIDI-channel control-change assignments. No factory contents are known for this table and
// nothing loads it at power-on, so every entry is 0.

#include "memAPI2/handlers/PowerOnDefaultTables.h"

extern const quint8 MidiCtlDefault[kMidiCtlChannels][kMidiCtlRecordBytes] = {};
