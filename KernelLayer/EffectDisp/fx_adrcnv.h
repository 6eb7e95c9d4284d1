// Conversions between display positions and memory addresses of effect parameters.
#pragma once
#include "memAPI2/effects/fx_types.h"

// The offset shown at a main-page position; 255 for a position above 31 or a type above 85.
quint8 fx_DispToAdrOfs(unsigned char type, unsigned char position);
// The display position(s) of a parameter offset; returns out.
FX_ADR2POS* fx_AdrToDispPos(FX_ADR2POS* out, int type, int offset);
// 1 the position has an address; 256 it exists without one; 0 nothing there; 2 no such type.
quint32 fx_cnvDispToAdrOfs(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address);
quint32 fx_cnvSubDispToAdr(unsigned char type, unsigned char position, FX_MEMAPI_ADR* address);
// 1 the address has a position; 0 not; 2 no such type.
quint32 fx_cnvAdrToDispPos(unsigned char type, FX_MEMAPI_ADR* address, FX_ADR2POS* position);
quint32 fx_cnvSubAdrToDisp(unsigned char type, FX_MEMAPI_ADR* address, FX_ADR2POS* position);
// First element number of a library base of the element-name table; -1 outside 0 to 5.
int param_baseOffset(int base);
// Whether a type has tempo parameters.
bool fx_isTempoType(int type);
