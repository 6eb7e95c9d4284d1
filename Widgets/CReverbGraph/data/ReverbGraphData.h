// The constant tables of the reverb graph widget (ReverbGraphData.cpp): the corners of the box, the
// envelope layers' base lines, the knobs it creates and the colour ramps of its painting.
#pragma once

#include "Widgets/CReverbGraph/ReverbKnob.h"

#include <QColor>
#include <QPoint>

constexpr int kNumBoxCorners = 8;
constexpr int kNumGraphKnobs = 10;
constexpr int kNumEnvelopeLayers = 3;
constexpr int kNumColorRampEntries = 11;
constexpr int kZoomMin = 0;
constexpr int kZoomMax = 8;

// Corners of the box: floor front-left, back-left, back-right, front-right, then the top in the same
// order. Time runs along the front edge, frequency toward the back, level upward.
extern const QPoint defPoints[kNumBoxCorners];

// The base line of an envelope layer (0 low, 1 mid, 2 high): its origin and its end.
struct TEnvelopeBase {
  QPoint origin;
  QPoint end;
};
extern const TEnvelopeBase kEnvelopeBases[kNumEnvelopeLayers];

// One knob the graph creates, in creation order; the n-th is bound to "kEffectParam<n>".
struct TReverbKnobDef {
  long tag;
  const char* objectName;
  const char* picture;
  QPoint trackStart;
  QPoint trackEnd;
  QPoint textPos;
  int textWidth;
  bool hasDisable;
  float maximum;
  float minimum;
  ReverbKnob::StringConvert convert;
};
extern const TReverbKnobDef kReverbKnobDefs[kNumGraphKnobs];

extern const QColor kReverbTimeCurveColor;
extern const QColor kFilterCurveColor;

// Colour ramps by diffusion: line colours of the low, mid and high layers, then their fill colours.
extern const QColor kLLineColor[kNumColorRampEntries];
extern const QColor kMLineColor[kNumColorRampEntries];
extern const QColor kHLineColor[kNumColorRampEntries];
extern const QColor kLPolyColor[kNumColorRampEntries];
extern const QColor kMPolyColor[kNumColorRampEntries];
extern const QColor kHPolyColor[kNumColorRampEntries];
