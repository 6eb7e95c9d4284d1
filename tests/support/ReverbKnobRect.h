// The rectangle a reverb graph's knob answers to, for the tests that click and read it.
#pragma once

#include "Widgets/CReverbGraph/ReverbKnob.h"

#include <QRect>

inline QRect rectOf(const ReverbKnob* k)
{
  QRect r;
  return k->GetKnobRect(r);
}
