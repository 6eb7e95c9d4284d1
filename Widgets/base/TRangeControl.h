// The value range of the editor's range widgets (slider, fader, text slider, aux control): minimum,
// maximum, line and page steps and a value always kept inside the range, with the hooks a widget
// overrides to follow changes, and the linear mapping between values and pixel positions.
//
// The mapping rounds to the nearest pixel and value and clamps at the ends; it computes wide enough
// that any pair of signed 32-bit limits (the bound widgets' placeholder range 0xDEADBEAF..0x7EADBEEF
// among them) never overflows.
#pragma once

class TRangeControl {
public:
  TRangeControl();
  TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value);
  virtual ~TRangeControl();
  TRangeControl(const TRangeControl&) = delete;
  TRangeControl& operator=(const TRangeControl&) = delete;

  int minValue() const { return m_min; }
  int maxValue() const { return m_max; }
  // A minimum above the maximum makes the range that one value. Runs rangeChange() when the range
  // changed, then valueChange() when the value had to move into it.
  void setRange(int minValue, int maxValue);
  void setMinValue(int minValue);
  void setMaxValue(int maxValue);

  int lineStep() const { return m_line; }
  int pageStep() const { return m_page; }
  // Runs stepChange() when either step changed.
  void setSteps(int lineStep, int pageStep);

  int value() const { return m_value; }
  int prevValue() const { return m_prev; }
  // Stores the value brought into the range; valueChange() when it changed.
  void setValue(int value);
  void addLine();
  void subtractLine();
  void addPage();
  void subtractPage();

  // The value brought into the range.
  int bound(int value) const;

  // Pixel position of a value on a span of pixels: 0 at and below the minimum, span at and above
  // the maximum, nearest pixel between; 0 for an empty span or range.
  int positionFromValue(int value, int span) const;
  // Value of a pixel position: the minimum at and below 0, the maximum at and above span, nearest
  // value between; the minimum for an empty span.
  int valueFromPosition(int position, int span) const;

protected:
  // Stores the value brought into the range without any notification.
  void directSetValue(int value);
  virtual void valueChange() {}
  virtual void rangeChange() {}
  virtual void stepChange() {}

private:
  void setValueWide(long long value);

  int m_min;
  int m_max;
  int m_line;
  int m_page;
  int m_value;
  int m_prev;
};
