// One meter strip of the branded compressor forms: an exclusive group of four meter-mode buttons
// (GR, VU10, VU20, Off) and, per meter of the strip (the stereo strip's left and right, or one
// channel's), a gain-reduction meter, a VU meter and an "off" picture lying on top of one another.
// The mode is view state: the selected button holds it.
#pragma once

#include <QList>

class CAddOnForm;
class CPixmapMeter;
class QAbstractButton;
class QButtonGroup;

class CCompressorMeterStrip {
public:
  enum EMode { kGR, kVU10, kVU20, kOff, kNoMode };

  struct TMeters {
    CPixmapMeter* gainReduction;
    CPixmapMeter* vu;
    CPixmapMeter* off;
    const char* vu10Source;
    const char* vu20Source;
  };

  CCompressorMeterStrip() = default;
  CCompressorMeterStrip(CAddOnForm* form, QButtonGroup* group, QAbstractButton* gr, QAbstractButton* vu10,
                        QAbstractButton* vu20, QAbstractButton* off, QList<TMeters> meters);

  // The mode of the selected button (kNoMode while none is selected).
  EMode mode() const;
  QAbstractButton* button(EMode mode) const;
  // Selects the mode's button (the group switches the others off).
  void select(EMode mode);
  // Shows the mode's meters and hides the others; a VU mode rebinds the VU meters to its sources.
  void apply(EMode mode);

private:
  void showOnly(EMode mode);

  CAddOnForm* m_form = nullptr;
  QButtonGroup* m_group = nullptr;
  QAbstractButton* m_buttons[4] = {nullptr, nullptr, nullptr, nullptr};
  QList<TMeters> m_meters;
};
