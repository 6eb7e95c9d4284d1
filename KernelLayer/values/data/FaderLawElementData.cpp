// The fader elements and their laws.

#include "KernelLayer/values/data/FaderLawElementData.h"

#include "memAPI2/MemElementNumbers.h"

namespace {
constexpr quint16 kInFaderGrpMaster = 91;
constexpr quint16 kOutFaderGrpMaster = 93;
}  // namespace

extern const TFaderLawElementRow kFaderLawElements[kNumFaderLawElements] = {
    {MemElem::kBusFader, EFaderLaw::kZeroDB},
    {MemElem::kAUXFader, EFaderLaw::kZeroDB},
    {MemElem::kMatrixFader, EFaderLaw::kZeroDB},
    {MemElem::kStereoFader, EFaderLaw::kZeroDB},
    {MemElem::kInputFader, EFaderLaw::kPlus10DB},
    {kInFaderGrpMaster, EFaderLaw::kPlus10DB},
    {kOutFaderGrpMaster, EFaderLaw::kPlus10DB},
};
