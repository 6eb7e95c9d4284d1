/*
 * Bundles both description tables and the creation order into one constant set.
 */
#include "memAPI2/MixerTables.h"

const MixerTables MixerTableGlobal = {gElementDescData, gParamDesc, ElemSeqTable};
