// The shape of the current reverb behind the reverb graph: the twelve reverb parameters as device
// values, one envelope model per reverb type and four filters that model the high-pass, low-pass
// and band-ratio parameters. It delivers the envelope lines, the filter curve, the reverb-time
// curve, the knob positions in ms and, for a dragged knob position, the parameter value it stands
// for. Band 0 is the low band (100 Hz), 1 the mid band (1 kHz), 2 the high band (10 kHz).
#pragma once

#include <QtGlobal>

class FILTER;
class RevLine;

class RevShape {
public:
  RevShape();
  ~RevShape();
  RevShape(const RevShape&) = delete;
  RevShape& operator=(const RevShape&) = delete;

  // Setters clamp to the parameter's range, store and update the model.
  void SetReverbType(short value);
  void SetReverbTime_param(short value);
  void SetInitialDelay_param(short value);
  void SetDiffusion(short value);
  void SetRoomSize(short value);
  void SetDecay(short value);
  void SetHPF_param(short value);
  void SetLPF_param(short value);
  void SetHighRatio_param(short value);
  void SetLowRatio_param(short value);
  void SetLowFreq_param(short value);
  void SetMix(short value);

  short GetReverbType() const { return mReverbType; }
  short GetReverbTime() const { return mReverbTime; }
  short GetInitialDelay() const { return mInitialDelay; }
  short GetDiffusion() const { return mDiffusion; }
  short GetRoomSize() const { return mRoomSize; }
  short GetDecay() const { return mDecay; }
  short GetHPF() const { return mHPF; }
  short GetLPF() const { return mLPF; }
  short GetHighRatio() const { return mHighRatio; }
  short GetLowRatio() const { return mLowRatio; }
  short GetLowFreq() const { return mLowFreq; }
  short GetMix() const { return mMix; }

  void SetViewRange(float ms);
  void SetLineMax(qint32 points);
  void SetRevTimeRatio();  // the three band ratios from the shelving filters

  // Curves; out has room for mLineMax (envelope) or n values.
  void GetEnvelopeLine(float* out, qint32 band);
  void GetEnvelopeLine(qint32 band, float* out);
  void GetFilterCurve(float* out, qint32 n);
  void GetReverbTimeCurve(float* out, qint32 n);

  // Knob positions in ms on the time axis.
  float GetDecayEditNob();  // snapped to the envelope line's points
  float GetReverbTimeEditNob();
  float GetInitialDelayEditNob();
  float GetIRoomSizeEditNob();
  float GetLowRatioNob();
  float GetHighRatioNob();

  // The device value that a knob position stands for.
  short GetHighRatioParam(float pos);
  short GetLowRatioParam(float pos);
  short GetRoomSizeParam(float pos);
  short GetDecayParam(float pos);
  short GetInitialDelayParam(float pos);
  short GetReverbTimeParam(float pos);
  float GetHighRatioParam_Float(float pos);
  float GetLowRatioParam_Float(float pos);
  float GetRoomSizeParam_Float(float pos);

  short mReverbType;
  short mReverbTime;
  short mInitialDelay;
  short mDiffusion;
  short mRoomSize;
  short mDecay;
  short mHPF;
  short mLPF;
  short mHighRatio;
  short mLowRatio;
  short mLowFreq;
  short mMix;
  float mViewRange;
  qint32 mLineMax;
  double mSamplingRate;
  float mInitialDelayMs;
  float mHPFFreq;
  float mLPFFreq;
  float mLowFreqHz;
  RevLine* mHallLine;
  RevLine* mRoomLine;
  RevLine* mPlateLine;
  RevLine* mLine;
  FILTER* mHPFFilter;
  FILTER* mLPFFilter;
  FILTER* mHighShelf;
  FILTER* mLowShelf;
};
