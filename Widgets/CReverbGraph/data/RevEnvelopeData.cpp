// The reference envelopes: hall at reverb time 26, room size 30, decay 51; room at 2, 19, 26; plate
// at 25, 15, 0. Each attack ends at the first release level, and each release level is the end level
// of the segment before it.

#include "Widgets/CReverbGraph/data/RevEnvelopeData.h"

extern const AttackCurve HallAttackCurve = {8199, 2.593975};

extern const ReleaseCurve HallReleaseCurve[kHallReleaseCount] = {
    {21268, -8.585911e-05}, {15086, -5.561609e-05}, {12077, -3.675003e-05}, {10426, -2.859895e-05},
    {9299, -9.654691e-05},  {6320, -0.0001023373},  {4197, -7.413425e-05},  {3120, -0.000141996},
    {1768, -0.0001444703},  {992, -3.194689e-05},   {873, -8.717215e-05},   {616, -3.38471e-05},
    {538, -6.976134e-05},   {407, -6.090552e-05},   {319, -2.296696e-05},   {291, -5.450054e-05},
    {234, -1.770651e-05},   {218, -8.159232e-06},   {211, -2.620852e-05},
};

extern const AttackCurve RoomAttackCurve = {2808, 8.55235};

extern const ReleaseCurve RoomReleaseCurve[kRoomReleaseCount] = {
    {24015, -0.000244}, {9051, -0.000323}, {2489, -0.00032}, {691, -0.000324}, {189, -0.000318},
};

extern const AttackCurve PlateAttackCurve = {1219, 16.212469};

// clang-format off
extern const ReleaseCurve PlateReleaseCurve[kPlateReleaseCount] = {
    {19763, -9.93e-05}, {13284, -9.64e-05}, {9033, -7.37e-05}, {6726, -6.61e-05}, {5162, -8.21e-05},
    {3716, -7.45e-05},  {2757, -5.86e-05},  {2180, -5.95e-05}, {1717, -4.51e-05}, {1433, -6.58e-05},
    {1101, -5.76e-05},  {874, -4.96e-05},   {716, -5.45e-05},  {575, -4.87e-05},  {473, -6.03e-05},
    {371, -3.59e-05},   {321, -5.68e-05},   {255, -3.09e-05},  {225, -4.64e-05},  {186, -1.49e-05},
    {175, -1.62e-05},   {163, -3.74e-05},   {140, -2.2e-05},
};
// clang-format on
