// The five solo kinds: element, solo switch, effective solo, kind, input side, stack, setter.
#include "memAPI2/handlers/SoloTables.h"

const SoloAtrbtTable InputChannelSolo = {173, 0, 2, 0, 1, 0, SetChannelSolo};
const SoloAtrbtTable InputGroupSolo = {246, 0, 2, 3, 1, 0, SetInGrpSolo};
const SoloAtrbtTable OutputChannelSolo = {174, 0, 2, 1, 0, 1, SetChannelSolo};
const SoloAtrbtTable OutputGroupSolo = {247, 0, 2, 4, 0, 1, SetOutGrpSolo};
const SoloAtrbtTable AllOffSolo = {0, 0, 0, 2, 0, 0, SetSoloDummy};
