// Conversion suite of the records that stored fader positions and send levels as 8-bit values
// (scene versions 0 and 1, channel-library version 0): every entry's old kind is unsigned 8-bit.
// Each entry: element, parameter, old kind, converter.

#include "memAPI2/conversion/ConversionTables.h"
#include "memAPI2/conversion/Converters.h"

static const ConvParam kVolmarV1ToTeskEntries[] = {
    {20, 24, kParamU8, mem_upConvertFader10dB}, // kSceneInputGroup
    {21, 16, kParamU8, mem_upConvertFader00dB}, // kSceneOutputGroup
    {27, 0, kParamU8, mem_upConvertFader10dB}, // kInputFader
    {34, 2, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 5, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 8, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 11, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 14, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 17, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 20, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 23, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 26, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 29, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 32, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {34, 35, kParamU8, mem_upConvertFader10dB}, // kInputAUX
    {37, 24, kParamU8, mem_upConvertFader10dB}, // kInputGroup
    {42, 0, kParamU8, mem_upConvertFader00dB}, // kBusFader
    {47, 1, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 3, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 5, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 7, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 9, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 11, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 13, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {47, 15, kParamU8, mem_upConvertFader10dB}, // kBusToMatrix
    {49, 1, kParamU8, mem_upConvertFader00dB}, // kBusToStereo
    {50, 16, kParamU8, mem_upConvertFader00dB}, // kBusOutGroup
    {56, 0, kParamU8, mem_upConvertFader00dB}, // kAUXFader
    {61, 1, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 3, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 5, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 7, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 9, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 11, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 13, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {61, 15, kParamU8, mem_upConvertFader10dB}, // kAUXToMatrix
    {63, 16, kParamU8, mem_upConvertFader00dB}, // kAUXOutGroup
    {68, 0, kParamU8, mem_upConvertFader00dB}, // kMatrixFader
    {73, 16, kParamU8, mem_upConvertFader00dB}, // kMatrixOutGroup
    {78, 0, kParamU8, mem_upConvertFader00dB}, // kStereoFader
    {83, 1, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 3, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 5, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 7, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 9, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 11, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 13, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {83, 15, kParamU8, mem_upConvertFader10dB}, // kStereoToMatrix
    {85, 16, kParamU8, mem_upConvertFader00dB}, // kStereoOutGroup
    {88, 3, kParamU8, convertPlugInTarget}, // kPlugin
};

extern const ConvSuit ConvSuitVolmarV1ToTesk = {50, kVolmarV1ToTeskEntries};
