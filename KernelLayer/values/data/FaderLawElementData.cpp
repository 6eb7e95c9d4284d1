// The fader elements and their laws.

#include "KernelLayer/values/data/FaderLawElementData.h"

#include "memAPI2/MemElementNumbers.h"

// clang-format off
extern const TFaderLawElementRow kFaderLawElements[kNumFaderLawElements] = {
    {MemElem::kBusFader, EFaderLaw::kZeroDB},
    {MemElem::kAUXFader, EFaderLaw::kZeroDB},
    {MemElem::kMatrixFader, EFaderLaw::kZeroDB},
    {MemElem::kStereoFader, EFaderLaw::kZeroDB},
    {MemElem::kInputFader, EFaderLaw::kPlus10DB},
    {Elem::kInFaderGrpMaster, EFaderLaw::kPlus10DB},
    {Elem::kOutFaderGrpMaster, EFaderLaw::kPlus10DB},
};
// clang-format on
