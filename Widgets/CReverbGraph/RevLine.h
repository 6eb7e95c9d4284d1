// The envelope model of one reverb type: a reference envelope, tabulated once from the type's
// attack and release tables, that is stretched and bent to the current reverb time, room size,
// decay and band ratios. Times are in ms, levels in dB; band 0 is the low band (100 Hz), 1 the mid
// band (1 kHz), 2 the high band (10 kHz).
#pragma once

#include "Widgets/CReverbGraph/data/RevEnvelopeData.h"

#include <QtGlobal>

class RevLine {
public:
  RevLine();
  ~RevLine();
  RevLine(const RevLine&) = delete;
  RevLine& operator=(const RevLine&) = delete;

  // Set-up.
  void SetEnvelope(const AttackCurve* attack, const ReleaseCurve* release, short count);
  void SetSamplingRate(float hz);
  qint32 SetAtkMaxAdress();
  void SetReleaseRate();
  void SetBaseRevTime(short type, short roomSize, short reverbTime);
  void SetBaseDecayInit(short decay);

  // Current setting.
  void SetReverbTime(short value);
  void SetRoomSize(short value);
  void SetDecayTime(short value);
  void SetLowRatio(float ratio);
  void SetMidRatio(float ratio);
  void SetHiRatio(float ratio);
  void SetHiRatioParam(short value);
  void SetLowRatioParam(short value);
  void SetInitialDelay(float ms);
  void CalcRatio();

  // Levels.
  float CalcEnvelope(qint32 ms);  // the reference envelope ms after its start
  float GetEnvelope(short band, float t);  // the current envelope of a band, t ms after the delay

  // Knob positions on the time axis, the initial delay included.
  float GetInitialDelayEditNob();
  float GetReverbTimeEditNob();
  float GetDecayEditNob();
  float GetIRoomSizeEditNob();
  float GetLowRatioNob();
  float GetHighRatioNob();

  // The device value that a knob position stands for.
  short GetInitialDelayParam(float pos);
  short GetReverbTimeParam(float pos);
  short GetRoomSizeParam(float pos);
  short GetDecayParam(float pos);
  short GetHighRatioParam(float pos);
  short GetLowRatioParam(float pos);
  float GetRoomSizeParam_Float(float pos);
  float GetHighRatioParam_Float(float pos);
  float GetLowRatioParam_Float(float pos);

  qint32 mEnvLength;
  float mAtkMax;
  const AttackCurve* mAttack;
  const ReleaseCurve* mRelease;
  short mReleaseCount;
  float* mEnvelope;
  float mAttackScale;
  float mBandScale[3];
  float mBandOffset[3];
  float mDecayPoint;
  float mReleaseRate;
  float mInitialDelay;
  short mReverbTime;
  short mRoomSize;
  short mDecay;
  short mHiRatioParam;
  short mLowRatioParam;
  float mBaseRevTimeMs;
  float mBaseAtkMax;
  float mBaseDecayRatio;
  float mSamplingRate;
  short mType;
  short mBaseRevTime;
  short mBaseRoomSize;
  short mBaseDecay;
  float mHiRatio;
  float mMidRatio;
  float mLowRatio;
  float mDecayStep;

private:
  float actualReverbTimeMs() const;  // rt of the current setting
  // The ratio (in tenths of the reverb time, 1 to highest) a point pos ms along the line stands for.
  float ratioAt(float pos, float highest) const;
  float envelopeAt(qint32 i) const;  // e[i], an index past the table reading its last entry
};
