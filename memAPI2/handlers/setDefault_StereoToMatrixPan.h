// Stereo-to-matrix pan: channel 0 hard left, channel 1 hard right.
#pragma once
#include "memAPI2/MemTypes.h"

void setDefault_StereoToMatrixPan(CElement** elements);
