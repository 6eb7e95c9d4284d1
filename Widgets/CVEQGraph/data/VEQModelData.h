// The constant tables of the vintage equaliser model (VEQModelData.cpp): the high-frequency Q
// correction of the peaking bands by sample rate, and the powers of two of the piecewise-linear
// exponential.
#pragma once

constexpr int kVEQNumQCorrections = 4;
constexpr int kVEQNumShifts = 17;

// One row of the Q correction: for sample rates below rateBelow (the last row has no upper bound)
// a band above freqAbove Hz gets its Q multiplied by k = c0 - c1*log2(q) - c2*freq when k <= 1.
struct VEQQCorrection {
  double rateBelow;
  double freqAbove;
  double c0;
  double c1;
  double c2;
};
extern const VEQQCorrection kVEQQCorrection[kVEQNumQCorrections];

// 2^(i - 16) for i = 0..16.
extern const float shift[kVEQNumShifts];
