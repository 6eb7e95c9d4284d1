// The five solo kinds: element, solo switch, effective solo, kind, input side, stack, setter.
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/SoloTables.h"

using namespace Elem;

const SoloAtrbtTable InputChannelSolo = {kSetupSoloChOn, 0, 2, 0, 1, 0, SetChannelSolo};
const SoloAtrbtTable InputGroupSolo = {kSetupGroupSoloChOn, 0, 2, 3, 1, 0, SetInGrpSolo};
const SoloAtrbtTable OutputChannelSolo = {kSetupSoloMasterOn, 0, 2, 1, 0, 1, SetChannelSolo};
const SoloAtrbtTable OutputGroupSolo = {kSetupGroupSoloMasterOn, 0, 2, 4, 0, 1, SetOutGrpSolo};
const SoloAtrbtTable AllOffSolo = {0, 0, 0, 2, 0, 0, SetSoloDummy};
