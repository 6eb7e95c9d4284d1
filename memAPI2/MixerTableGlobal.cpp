#include "MixerTables.h"

const MixerTables MixerTableGlobal = {gElementDescData, gParamDesc, ElemSeqTable};
