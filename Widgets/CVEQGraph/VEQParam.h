// The converter between one memory value of the vintage equaliser (an effect parameter word) and
// the value of its model parameter in physical units. Four kinds derive from it: linear and
// logarithmic over the parameter's two ranges, the memory value itself, and the band frequency
// table. The linear and logarithmic kinds compute in single precision (the logarithm and the
// exponential in double) and truncate toward zero when they produce memory values.
#pragma once

class VEQParam {
public:
  VEQParam(int memMin, int memMax, float effMin, float effMax);
  virtual ~VEQParam();
  VEQParam(const VEQParam&) = delete;
  VEQParam& operator=(const VEQParam&) = delete;

  virtual float toEffect(int memValue) = 0;
  virtual int toMem(float modelValue) = 0;

  // A new converter of kind 0 (linear), 1 (logarithmic), 2 (null) or 3 (frequency table), owned
  // by the caller; null for any other kind, and for a linear or logarithmic converter whose
  // memory or model range has no width.
  static VEQParam* createParam(int kind, int memMin, int memMax, float effMin, float effMax);

protected:
  // Truncation toward zero into an int; a value that is not a number gives 0 and one beyond
  // the range of int gives its nearest end.
  static int trunc(float v);

  int memMin;
  int memMax;
  float effMin;
  float effMax;
};
