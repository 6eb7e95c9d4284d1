// The constant tables a mixer memory root builds its model from.
#pragma once
#include "memAPI2/ElementDescTables.h"

struct MixerTables {
  const quint8* elementDescData;  // element description records
  const ParamDesc* paramDesc;  // parameter description records
  const quint32* elemSeqTable;  // creation order; null builds in element-number order
};

// The device model's own tables.
extern const MixerTables MixerTableGlobal;
