// The display string table of the input patch (table id 19): the name of each source an input
// channel can be patched to, entry index = patch value, null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumInputPatchNames = 179;
extern const char* const kInputPatchNames[kNumInputPatchNames + 1];
