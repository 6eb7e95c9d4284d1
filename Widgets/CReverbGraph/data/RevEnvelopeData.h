// The reference envelopes of the hall, room and plate reverbs (RevEnvelopeData.cpp), for the
// reference setting of each type, at 44100 Hz. Amplitudes are linear, 0 dB = 1.
#pragma once

#include <QtGlobal>

// A straight rise of the amplitude from 0.
struct AttackCurve {
  qint32 length;  // samples
  double slope;  // amplitude gained per sample
};

// One segment of 4000 samples: amplitude level * e^(rate * s); the last segment goes on without end.
struct ReleaseCurve {
  qint32 level;
  double rate;  // natural-logarithm change of the amplitude per sample
};

constexpr short kHallReleaseCount = 19;
constexpr short kRoomReleaseCount = 5;
constexpr short kPlateReleaseCount = 23;

extern const AttackCurve HallAttackCurve;
extern const ReleaseCurve HallReleaseCurve[kHallReleaseCount];
extern const AttackCurve RoomAttackCurve;
extern const ReleaseCurve RoomReleaseCurve[kRoomReleaseCount];
extern const AttackCurve PlateAttackCurve;
extern const ReleaseCurve PlateReleaseCurve[kPlateReleaseCount];
