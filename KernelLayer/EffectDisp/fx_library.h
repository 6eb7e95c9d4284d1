// Helpers of the effect display library that keep the effect element consistent outside single
// parameter writes: the common initialisation at reset, the reaction to an effect library recall,
// unit usability by sampling rate, the freeze sample positions, the tape deck's make-up state, the
// recall checks and small queries of names and channels.
#pragma once
#include "memAPI2/effects/fx_types.h"
#include "memAPI2/library/LibraryTypes.h"

class CElement;
class CLibraryBase;

// Channel names and numbers of an effect unit: inputs (2 + 2), outputs (2 + 2); 255 no channel.
struct FX_CHN {
  quint8 inName[2];
  quint8 inNumber[2];
  quint8 outName[2];
  quint8 outNumber[2];
};

// The effect library's callback bit of a recall into an effect unit.
constexpr quint32 kFxRecallCallbackBit = 0x2000000;

void fx_comnInit(CElement** elements, CLibraryBase** libraries);
void fx_setAllocAndUtility(CElement** elements);
void fx_InitReelvnRelatePrm(CElement** elements, int unit);
void fx_frzClipSample(CElement** elements, int unit);
void fx_LibRecallCallBack(quint32 kind, CallbackParams params);
// The same for all four units; nothing registers it.
void fx_ScnRecallCallBack(quint32 kind, CallbackParams params);
// 0 usable, 1 no, 2 wrong unit, 3 add-on missing.
int fx_chkUsableFxType(quint8 unit, quint8 type, CElement** elements);
// 0 the type may be used, 1 not.
int fx_chkHugeFxType(quint8 unit, quint8 type, CElement** elements);
// 1, or 2 for no such type; names are 16 characters and a 0, texts 8 and a 0.
quint32 fx_getTypeName(int type, signed char* name);
quint32 fx_getTypeName2(CElement** elements, int unit, signed char* name);
quint32 fx_getIOType(int type, signed char* text);
// Answers 1 and writes nothing.
quint32 fx_getConf(int a, int b, int c, int d, signed char* text);
quint32 fx_setFxChName(quint8 unit, quint8 count, quint8* names, quint8* numbers);
quint32 fx_getFxChInfo(CElement** elements, quint8 unit, FX_CHN* info);
