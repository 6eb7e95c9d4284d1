// The bilinear transform's prewarped frequency of the filter designs: t = tan(pi * fc / fs).
#pragma once

#include <cmath>
#include <numbers>

inline double filterPrewarp(double fc, double fs)
{
  return std::tan(fc * std::numbers::pi / fs);
}
