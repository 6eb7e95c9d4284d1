// The constant tables of the vintage equaliser's response graph (VEQGraphData.cpp): the curve
// colours, the band tags, the parameters its default, copy and paste cover, and the look of its
// scales.
#pragma once

#include <QColor>
#include <QtGlobal>

constexpr int kVEQGraphBands = 6;
constexpr int kVEQGraphIndexCount = 12;
constexpr int kEqColorRows = 7;

// Two colours per row (bright, then dark): row 0 the summed response, rows 1..6 the bands.
extern const QColor kEqColor[kEqColorRows * 2];

// The model index of each band's frequency, gain and Q (-1: the band has none), bands 1..6.
struct VEQBandTags {
  qint32 freq;
  qint32 lev;
  qint32 q;
};
extern const VEQBandTags kVEQBandTags[kVEQGraphBands];

// Parameter indices of the effect element: frequency, then gain, of bands 1 to 6.
extern const qint32 VEQGraphIndex[kVEQGraphIndexCount];

// Scale marks, labels, frame and the 0 dB line. The labels are in the window's dot font, at the
// size where its dots are whole pixels (10 points), which fits the 20 x 10 label boxes.
extern const QColor kVEQScaleColour;
extern const char* const kVEQScaleFontFamily;
constexpr int kVEQScaleFontPoints = 10;
