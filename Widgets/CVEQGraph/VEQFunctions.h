// Value conversions of the vintage equaliser's controls: a 0..1 control position onto a linear
// range, an integer range, an exponential curve, a piecewise-linear power of two, and the nearest
// of the four sample rates.
#pragma once

float float2lin(float x, float lo, float hi);
// trunc(n*x), at most n - 1.
int float2int(float x, int n);
// 0 at x = 0, 1 at x = 1, exponential over rangeDb decibels in between.
float float2expz(float x, float rangeDb);
// A piecewise-linear 2^(16x - 16) for x in 0..1 (x kept to that range).
float ExpLinCoef(float x);
// 0..3 for the nearest of 44100, 48000, 88200, 96000 Hz on a logarithmic scale.
int getFSid(float fs);
