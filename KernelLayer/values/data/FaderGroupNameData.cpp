/*
 * Spells each fader group's name in a short and a long form, both lists in the same order.
 */
#include "KernelLayer/values/data/FaderGroupNameData.h"

// The letters skip from H to Q, so value 8 gives "GrpQ".
const char* const kFaderGroupShortNames[kNumFaderGroupNames + 1] = {
    "GrpA", "GrpB", "GrpC", "GrpD", "GrpE", "GrpF", "GrpG", "GrpH", "GrpQ", "GrpR", "GrpS", "GrpT", nullptr,
};

// clang-format off
const char* const kFaderGroupLongNames[kNumFaderGroupNames + 1] = {
    "GroupA", "GroupB", "GroupC", "GroupD", "GroupE", "GroupF", "GroupG", "GroupH",
    "GroupQ", "GroupR", "GroupS", "GroupT", nullptr,
};
// clang-format on
