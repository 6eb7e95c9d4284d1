/*
 * Switches each meter of a strip between gain-reduction, VU and off widgets by visibility alone.
 * The checked button is the only record of the mode: mode() reads it back and select() changes it
 * through the group. apply() takes its mode from the caller, brings the other buttons into line,
 * swaps the visible widgets and then picks the VU source.
 */
#include "forms/CompressorMeterStrip.h"

#include "Widgets/CPixmapMeter.h"
#include "forms/AddOnFrame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>

namespace {

void setShown(CPixmapMeter* meter, bool shown)
{
  if (meter)
    meter->setVisible(shown);
}

}  // namespace

CCompressorMeterStrip::CCompressorMeterStrip(CAddOnForm* form, QButtonGroup* group, QAbstractButton* gr,
                                             QAbstractButton* vu10, QAbstractButton* vu20, QAbstractButton* off,
                                             QList<TMeters> meters)
    : m_form(form), m_group(group), m_buttons{gr, vu10, vu20, off}, m_meters(std::move(meters))
{
  if (m_group)
    m_group->setExclusive(true);
}

CCompressorMeterStrip::EMode CCompressorMeterStrip::mode() const
{
  // The first four mode values index m_buttons, so their order must match the constructor's gr,
  // vu10, vu20, off. If two buttons are checked, the lower mode wins.
  for (int m = kGR; m <= kOff; ++m)
    if (m_buttons[m] && m_buttons[m]->isChecked())
      return EMode(m);
  return kNoMode;
}

QAbstractButton* CCompressorMeterStrip::button(EMode mode) const
{
  // kNoMode is 4, one past the last button, so it yields null and select() then does nothing.
  return mode >= kGR && mode <= kOff ? m_buttons[mode] : nullptr;
}

void CCompressorMeterStrip::select(EMode mode)
{
  if (QAbstractButton* b = button(mode); b && m_group)
    NS_FormBuilder::selectButton(m_group, m_group->id(b));
}

void CCompressorMeterStrip::showOnly(EMode mode)
{
  // The order of the hide and show calls: what is shown last lies in view.
  switch (mode) {
  case kGR:
    for (const TMeters& m : m_meters)
      setShown(m.gainReduction, true);
    for (const TMeters& m : m_meters)
      setShown(m.off, false);
    for (const TMeters& m : m_meters)
      setShown(m.vu, false);
    break;
  // Both VU modes share one widget per meter; they differ only in the source that apply() binds.
  case kVU10:
  case kVU20:
    for (const TMeters& m : m_meters)
      setShown(m.off, false);
    for (const TMeters& m : m_meters)
      setShown(m.gainReduction, false);
    for (const TMeters& m : m_meters)
      setShown(m.vu, true);
    break;
  case kOff:
    for (const TMeters& m : m_meters)
      setShown(m.vu, false);
    for (const TMeters& m : m_meters)
      setShown(m.gainReduction, false);
    for (const TMeters& m : m_meters)
      setShown(m.off, true);
    break;
  // Without a mode, the visibility stays as it was.
  case kNoMode:
    break;
  }
}

void CCompressorMeterStrip::apply(EMode mode)
{
  // The buttons are bound to no parameter, so nothing else keeps them exclusive: the button just
  // chosen switches the others off (their slots need not run, the outcome is this mode).
  if (QAbstractButton* chosen = button(mode); chosen && chosen->isChecked())
    for (QAbstractButton* other : m_buttons)
      if (other && other != chosen && other->isChecked()) {
        const QSignalBlocker quiet(other);
        other->setChecked(false);
        other->update();
      }
  showOnly(mode);
  // GR and Off stop here, so the hidden VU meters keep their last source.
  if (mode != kVU10 && mode != kVU20)
    return;
  for (const TMeters& m : m_meters)
    if (m_form)
      m_form->rebindMeter(m.vu, mode == kVU10 ? m.vu10Source : m.vu20Source);
}
