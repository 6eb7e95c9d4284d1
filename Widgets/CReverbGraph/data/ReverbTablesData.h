// The constant tables shared by the whole reverb editor (ReverbTablesData.cpp): the frequency grid,
// the filter cut-off and reverb-time tables, the zoom spans, the factory programs and the knobs'
// graph offset and picture folder.
#pragma once

#include <QPoint>
#include <QtGlobal>

constexpr int kNumFreqData = 10;
constexpr int kNumFilterCutoffs = 61;
constexpr int kNumReverbTimes = 70;
constexpr int kNumZoomRanges = 9;
constexpr qint16 kNumParams = 46;
constexpr qint16 kNumPrograms = 6;

// Frequencies in Hz of the vertical grid lines of the graph's frequency axis.
extern const qint32 kFreqData[kNumFreqData];
// Cut-off frequencies in Hz by device value: high-pass 0..52, low-pass 34..60, low frequency 1..59.
extern const float FilterCutoffTable[kNumFilterCutoffs];
// Reverb times in seconds by device value 0..69.
extern const float ReverbTimeTable[kNumReverbTimes];
// Time spans in ms of the graph's nine zoom steps.
extern const qint32 kZoomRange[kNumZoomRanges];

// A factory program: its name and its parameter values (device values); value i is graph parameter
// number i.
struct ReverbProgram {
  const char* name;
  float values[kNumParams];
};
extern const ReverbProgram ProgramDefault[kNumPrograms];

// The offset in graph pixels that a knob adds when it turns a mouse position into graph coordinates.
extern const QPoint theGraphOffset;
// The folder prefix of the knobs' pictures.
extern const char* const imagePrefix;
