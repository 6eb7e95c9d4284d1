// The graphic-EQ curve's constants: Q 10 for the narrowest row down to Q 4.5, the gain bounds of
// the rows (larger gains draw narrower shapes), and the limits per limit type: +-20 dB about the
// centre line for the +-15, +-12 and +-6 dB ranges, 0 to -40 dB from the top for the -24..0 range.
#include "Widgets/CGEQCurve/data/GEQCurveTables.h"

namespace NS_GEQCurveTables {

const double kRowQ[kShapeRows] = {10.0, 9.0, 8.0, 7.0, 6.3, 5.6, 5.0, 4.5};

const TGainRow kGainRows[] = {
    {10, 7}, {35, 6}, {60, 5}, {85, 4}, {160, 3}, {170, 2}, {180, 1},
};
const int kGainRowCount = int(sizeof(kGainRows) / sizeof(kGainRows[0]));

// clang-format off
const TCurveLimits kCurveLimits[] = {
    {10240, -10240, false, 20},  // 0: +-15 dB
    {10240, -10240, false, 20},  // 1: +-12 dB
    {10240, -10240, false, 20},  // 2: +-6 dB
    {0, -20480, true, 40},       // 3: -24..0 dB
};
// clang-format on
const int kCurveLimitCount = int(sizeof(kCurveLimits) / sizeof(kCurveLimits[0]));

}  // namespace NS_GEQCurveTables
