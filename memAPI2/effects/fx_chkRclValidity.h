// Whether an effect type may be placed into an effect unit.
#pragma once
#include <QtGlobal>

class CElement;

// Effect units that cannot run at a sampling rate have this DSP entry.
constexpr quint8 kFxDspUnassigned = 255;
// Four entries for the base rates (44.1 and 48 kHz), then four for the high rates (88.2, 96 kHz).
extern const quint8 fx_DspAsgnPelm[8];

// 0 allowed; -12 no such type or unit, or the type cannot go there; -13 add-on not enabled;
// -14 the unit cannot run at the current sampling rate. The current types of units 0 and 1
// do not change the answer.
qint32 fx_chkRclValidity(quint8 unit, quint8 type, quint8 typeOfUnit0, quint8 typeOfUnit1, CElement** elements);
