// The band of levels the dynamics curves draw (the gate's and the compressor's): one pixel per dB,
// -72 dB at the bottom and left edges, +18 dB at the top and right.
#pragma once

namespace NS_DynamicsCurve {

constexpr int kLowest = -72;
constexpr int kHighest = 18;

// Whether a level (dB) lies in the band.
constexpr bool visible(int v)
{
  return v >= kLowest && v <= kHighest;
}

}  // namespace NS_DynamicsCurve
