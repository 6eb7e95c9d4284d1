// Value fields of the effect parameter texts: a right-aligned 6-character value at positions 0
// to 5, the unit at 6 and 7, a 0 at 8. Every writer stays inside the 9-character field.
#pragma once
#include "memAPI2/effects/fx_types.h"

class CElement;

constexpr int kFxTextSize = 9;
constexpr int kFxNumDisplayCodes = 70;

// Bounded forms of the C library's sprintf for the 9-character fields.
int sprintf(signed char* text, const char* format, int value);
int sprintf(signed char* text, const char* format);

void fx_setDecimal(int width, int decimals, signed char* text);

// The sampling-rate code of the model (element 291 parameter 0) and its rate in Hz.
int fx_rateCode(CElement** elements);
int fx_sampleRate(CElement** elements);
bool fx_isHighRate(CElement** elements);

// Dispatch on the record's display code: 1, 513 for an infinite ratio, 4 for a code it does not
// handle or a value outside the code's table (the text is then left as it was).
quint32 fxPrmFunc(int value, signed char* text, const FX_PRMCTL* record, CElement** elements);
// Code 45 only (the branded reverbs' time); 4 for any other.
quint32 fxPrmFunc2(int value, signed char* text, const FX_PRMCTL* record, FX_PRM* prm, CElement** elements);
quint32 fx_sprevRT(int value, signed char* text, const FX_PRMCTL* record, FX_PRM* prm);

// The 5 hold and 4 decay characters; false for a value outside the tables.
bool fx_setHold(signed char* out, int value, CElement** elements);
bool fx_setDecay(signed char* out, int value, CElement** elements);
quint32 eff_hld(int value, signed char* text, const FX_PRMCTL* record, CElement** elements);
quint32 eff_dcy(int value, signed char* text, const FX_PRMCTL* record, CElement** elements);
quint32 sampleToMsec(int value, signed char* text, const FX_PRMCTL* record, CElement** elements);
quint32 eff_release90(int value, signed char* text, const FX_PRMCTL* record, CElement** elements);

// The number table of a kind-0 record with the table bit (codes 0, 55, 67); null for others.
const quint16* fxNumberTable(int code, int* size);
