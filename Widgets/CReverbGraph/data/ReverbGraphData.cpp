// The constant tables of the reverb graph widget.

#include "Widgets/CReverbGraph/data/ReverbGraphData.h"

#include "Widgets/CReverbGraph/ReverbUtils.h"

extern const QPoint defPoints[kNumBoxCorners] = {
    {39, 293}, {129, 203}, {409, 203}, {319, 293}, {39, 209}, {129, 119}, {409, 119}, {319, 209},
};

// Derived from the box: each layer stands on the floor line through the frequency of its band on
// the oblique frequency axis (100 Hz, 1 kHz and 10 kHz at steps 21, 51 and 81 of the 90 steps from
// the front-left corner toward the back), and runs the 280 pixels of the time axis to the right.
extern const TEnvelopeBase kEnvelopeBases[kNumEnvelopeLayers] = {
    {{60, 272}, {340, 272}},
    {{90, 242}, {370, 242}},
    {{120, 212}, {400, 212}},
};

// clang-format off
extern const TReverbKnobDef kReverbKnobDefs[kNumGraphKnobs] = {
    {1, "ReverbTineKnob", "ReverbTimeKnobWithAlpha.png", {36, 317}, {316, 317}, {89, 0}, 36, false, 69, 0,
     ReverbUtils::Float2RevTimeStr},
    {3, "ReverbInitialDelayKnob", "ReverbInitialDelayWithAlpha.png", {36, 331}, {316, 331}, {83, 0}, 42, false,
     1250, 0, ReverbUtils::Float2InitDlyStr},
    {7, "ReverbHiRatioKnob", "ReverbHiRatioWithAlpha.png", {126, 94}, {406, 94}, {61, 0}, 18, true, 10, 1,
     ReverbUtils::Float2RatioStr},
    {8, "ReverbLowRatioKnob", "ReverbLowRatioWithAlpha.png", {126, 108}, {406, 108}, {73, 0}, 18, true, 14, 1,
     ReverbUtils::Float2RatioStr},
    {2, "ReverbDiffusionKnob", "ReverbDiffusionWithAlpha.png", {126, 122}, {406, 122}, {71, 0}, 12, false, 10, 0,
     ReverbUtils::Float2StrShort},
    {6, "ReverbRoomSizeKnob", "ReverbRoomSizeWithAlpha.png", {36, 359}, {316, 359}, {75, 0}, 12, true, 31, 0,
     ReverbUtils::Float2StrShort},
    // The decay shows the server's display text ("159ms"): its box is 30 pixels wide, not 12.
    {9, "ReverbDelayKnob", "ReverbDelayWithAlpha.png", {36, 345}, {316, 345}, {54, 0}, 30, false, 63, 0,
     ReverbUtils::Float2StrShort},
    {12, "ReverbLowFreqKnob", "ReverbLowFreqWithAlpha.png", {320, 294}, {410, 204}, {30, 10}, 36, false, 59, 1,
     ReverbUtils::Float2LowFreqStr},
    {4, "ReverbHPFKnob", "ReverbHPFWithAlpha.png", {36, 125}, {126, 35}, {4, 10}, 36, false, 52, 0,
     ReverbUtils::Float2HPFStr},
    {5, "ReverbLPFKnob", "ReverbLPFWithAlpha.png", {0, 90}, {90, 0}, {4, 10}, 36, false, 60, 34,
     ReverbUtils::Float2LPFStr},
};
// clang-format on

extern const QColor kReverbTimeCurveColor(255, 0, 255);
extern const QColor kFilterCurveColor(255, 0, 255);

extern const QColor kLLineColor[kNumColorRampEntries] = {
    {0, 0, 91},  {0, 0, 107}, {0, 0, 124}, {0, 0, 140}, {0, 0, 157}, {0, 0, 173},
    {0, 0, 189}, {0, 0, 206}, {0, 0, 222}, {0, 0, 239}, {0, 0, 255},
};
// Entry 10 breaks the ramp: as given.
// clang-format off
extern const QColor kMLineColor[kNumColorRampEntries] = {
    {0, 34, 91},   {0, 47, 107},  {0, 61, 124},  {0, 74, 140},  {0, 88, 157}, {0, 101, 173},
    {0, 115, 189}, {0, 129, 206}, {0, 142, 222}, {0, 156, 239}, {0, 139, 255},
};
// clang-format on
// Entry 10 breaks the ramp: as given.
extern const QColor kHLineColor[kNumColorRampEntries] = {
    {0, 51, 91},   {0, 71, 107},  {0, 92, 124},  {0, 112, 140}, {0, 133, 157}, {0, 153, 173},
    {0, 173, 189}, {0, 194, 206}, {0, 214, 222}, {0, 235, 239}, {0, 204, 255},
};
// clang-format off
extern const QColor kLPolyColor[kNumColorRampEntries] = {
    {7, 29, 43},  {7, 27, 57},  {7, 25, 70},  {7, 23, 83},  {7, 21, 96}, {6, 19, 110},
    {6, 18, 123}, {6, 16, 136}, {6, 14, 149}, {6, 12, 163}, {6, 10, 176},
};
// Entry 6 has blue 132: as given.
extern const QColor kMPolyColor[kNumColorRampEntries] = {
    {7, 29, 43},  {7, 36, 57},  {7, 43, 70},  {7, 50, 83},  {7, 57, 96}, {6, 64, 110},
    {6, 71, 132}, {6, 78, 136}, {6, 85, 149}, {6, 92, 163}, {6, 99, 176},
};
extern const QColor kHPolyColor[kNumColorRampEntries] = {
    {7, 29, 43},  {7, 40, 57},  {7, 51, 70},  {7, 63, 83},   {7, 74, 96},   {6, 85, 110},
    {6, 96, 123}, {6, 108, 136}, {6, 119, 149}, {6, 130, 163}, {6, 141, 176},
};
// clang-format on
