// The fader law: faders move on a position scale (0 to 1023) that differs from the value scale of
// their parameter (0 to 1023). The 0 dB law serves the bus, aux, matrix and stereo faders, the
// +10 dB law the input faders and the fader-group masters; every other element, the remote
// element (90) included, passes through unchanged. The parameter index is not used.
#pragma once

#include "KernelLayer/values/data/FaderLawElementData.h"

namespace NS_ValueTables {

EFaderLaw faderLawOf(long element);

// Fader position to parameter value.
long FaderConvertLinearToNonLinear(short element, short param, long position);
// Parameter value to fader position.
long FaderConvertNonLinearToLinear(short element, short param, long value);

}  // namespace NS_ValueTables
