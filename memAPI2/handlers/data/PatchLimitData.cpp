// Port numbers that the console does not offer, per patch, cascade and output parameter, and
// the correspondence of input patch ports and cascade ports. Every other value of an element's
// range is offered.

#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/handlers/SetupRuleTables.h"

using namespace Elem;

// clang-format off
#define INPUT_PATCH(e)                                                                            \
    {e, 0, 0, {17, 24}}, {e, 0, 0, {49, 120}}, {e, 0, 0, {123, 128}}, {e, 0, 0, {131, 136}},     \
        {e, 0, 0, {141, 148}}
#define SLOT_OR_OMNI(e, last) {e, 0, last, {17, 28}}, {e, 0, last, {63, 126}}, {e, 0, last, {143, 154}}, {e, 0, last, {157, 166}}
#define CASCADE(e) {e, 0, 0, {17, 20}}, {e, 0, 0, {45, 52}}

extern const PatchLimitRow PatchLimitTable[kPatchLimitRows] = {
    INPUT_PATCH(kChannelInput),
    INPUT_PATCH(kChannelInsertInput),
    INPUT_PATCH(kBusInsertInput),
    INPUT_PATCH(kAUXInsertInput),
    INPUT_PATCH(kStereoInsertInput),
    {kEffectInput, 0, 7, {9, 12}},
    {kEffectInput, 0, 7, {45, 108}},
    {kEffectInput, 0, 7, {125, 136}},
    SLOT_OR_OMNI(kSlotOutput, 15),
    SLOT_OR_OMNI(kOmniOutput, 0),
    {kDirectOut, 0, 0, {25, 96}},
    {kDirectOut, 0, 0, {101, 104}},
    {kDigital2trOut, 0, 0, {17, 28}},
    {kDigital2trOut, 0, 0, {63, 126}},
    {kDigital2trOut, 0, 0, {143, 154}},
    {kDigital2trOut, 0, 0, {157, 158}},
    CASCADE(kBusCascadeInput),
    CASCADE(kAUXCascadeInput),
    CASCADE(kStereoCascadeInput),
    CASCADE(kSoloCascadeInput),
};
// clang-format on

extern const PatchCascadePort PatchCascadePortTable[kPatchCascadePorts] = {
    {{1, 16}, 0},
    {{25, 48}, 4},
    {{149, 150}, 96},
};
