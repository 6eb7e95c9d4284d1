// Conversion suite of the records that stored fader positions and send levels as 8-bit values
// (scene versions 0 and 1, channel-library version 0): every entry's old kind is unsigned 8-bit.
// Each entry: element, parameter, old kind, converter.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/conversion/Converters.h"

using namespace Elem;

// clang-format off
static const ConvParam kVolmarV1ToTeskEntries[] = {
    {kSceneInputGroup, 24, kParamU8, mem_upConvertFader10dB},
    {kSceneOutputGroup, 16, kParamU8, mem_upConvertFader00dB},
    {kInputFader, 0, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 2, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 5, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 8, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 11, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 14, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 17, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 20, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 23, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 26, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 29, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 32, kParamU8, mem_upConvertFader10dB},
    {kInputAUX, 35, kParamU8, mem_upConvertFader10dB},
    {kInputGroup, 24, kParamU8, mem_upConvertFader10dB},
    {kBusFader, 0, kParamU8, mem_upConvertFader00dB},
    {kBusToMatrix, 1, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 3, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 5, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 7, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 9, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 11, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 13, kParamU8, mem_upConvertFader10dB},
    {kBusToMatrix, 15, kParamU8, mem_upConvertFader10dB},
    {kBusToStereo, 1, kParamU8, mem_upConvertFader00dB},
    {kBusOutGroup, 16, kParamU8, mem_upConvertFader00dB},
    {kAUXFader, 0, kParamU8, mem_upConvertFader00dB},
    {kAUXToMatrix, 1, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 3, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 5, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 7, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 9, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 11, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 13, kParamU8, mem_upConvertFader10dB},
    {kAUXToMatrix, 15, kParamU8, mem_upConvertFader10dB},
    {kAUXOutGroup, 16, kParamU8, mem_upConvertFader00dB},
    {kMatrixFader, 0, kParamU8, mem_upConvertFader00dB},
    {kMatrixOutGroup, 16, kParamU8, mem_upConvertFader00dB},
    {kStereoFader, 0, kParamU8, mem_upConvertFader00dB},
    {kStereoToMatrix, 1, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 3, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 5, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 7, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 9, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 11, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 13, kParamU8, mem_upConvertFader10dB},
    {kStereoToMatrix, 15, kParamU8, mem_upConvertFader10dB},
    {kStereoOutGroup, 16, kParamU8, mem_upConvertFader00dB},
    {kPlugin, 3, kParamU8, convertPlugInTarget},
};
// clang-format on

extern const ConvSuit ConvSuitVolmarV1ToTesk = {50, kVolmarV1ToTeskEntries};
