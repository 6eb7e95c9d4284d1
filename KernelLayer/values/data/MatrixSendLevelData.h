// The display string table of the sends into a matrix (table id 509): the level of a send of an aux
// bus, bus or stereo side into a matrix, 0 to 1023, shown as its plain number, null-ended.
#pragma once
#include "KernelLayer/values/ValueTableIds.h"

constexpr int kNumMatrixSendLevelTexts = 1024;
extern const char* const kMatrixSendLevelTexts[kNumMatrixSendLevelTexts + 1];
