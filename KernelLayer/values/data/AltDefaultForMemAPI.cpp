// The alternative defaults (the 0 dB position of the faders and sends): 37 rows.
#include "KernelLayer/values/AltDefaultTable.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

using namespace Elem;

// clang-format off
const TAltDefaultRow altDefaultForMemAPI[] = {
    {kInputFader, Param::kInputFader::kFader, 823},
    {kInputAUX, Param::kInputAUX::kAUX1Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX2Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX3Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX4Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX5Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX6Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX7Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX8Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX9Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX10Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX11Level, 823},
    {kInputAUX, Param::kInputAUX::kAUX12Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix1Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix2Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix3Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix4Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix5Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix6Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix7Level, 823},
    {kBusToMatrix, Param::kBusToMatrix::kBusToMatrix8Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix1Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix2Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix3Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix4Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix5Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix6Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix7Level, 823},
    {kAUXToMatrix, Param::kAUXToMatrix::kBusToMatrix8Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix1Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix2Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix3Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix4Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix5Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix6Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix7Level, 823},
    {kStereoToMatrix, Param::kStereoToMatrix::kBusToMatrix8Level, 823},
};
// clang-format on

const int altDefaultForMemAPICount = int(sizeof(altDefaultForMemAPI) / sizeof(altDefaultForMemAPI[0]));
