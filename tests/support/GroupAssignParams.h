// Parameter numbers that the group tests of the channel strips share: how many parameters an EQ and
// a compressor element hold, and the first EQ and dynamics group-assign parameters of the input
// and output group elements.
#pragma once

#include <QtGlobal>

namespace GroupAssignParams {
inline constexpr quint32 kEQParams = 16, kCompParams = 10;
inline constexpr quint32 kInEQ = 20, kInDynamics = 16, kOutEQ = 12, kOutDynamics = 8;
}  // namespace GroupAssignParams
