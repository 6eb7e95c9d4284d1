// The sampling rate at which the filter tests evaluate responses, and the tolerance of a response
// given in decibels.
#pragma once

inline constexpr double kFs = 48000.0;
inline constexpr double kDb = 0.0005;  // the responses are given to three decimals
