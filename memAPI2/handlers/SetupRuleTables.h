// The constant tables of the surround monitor, patch, layer and machine-control rules.
#pragma once
#include <QtGlobal>

// Bass management settings laid down by a pattern of kBassManagePattern (0-4).
struct BassManagementRow {
  quint8 hpf;
  quint8 lpf1;
  quint8 lpf2;
  qint8 att;
  quint8 amp;
};
constexpr int kBassManagementPatterns = 5;
extern const BassManagementRow BassManagementTable[kBassManagementPatterns];

// A closed range of values.
struct ValueRange {
  qint32 low;
  qint32 high;
};

// Port numbers that a patch, cascade or output parameter does not offer: the parameters
// firstParam..lastParam of an element refuse the values low..high.
struct PatchLimitRow {
  quint16 element;
  quint8 firstParam;
  quint8 lastParam;
  ValueRange refused;
};
constexpr int kPatchLimitRows = 50;
extern const PatchLimitRow PatchLimitTable[kPatchLimitRows];

// The same port as an input patch value and as a cascade input value:
// cascade = patch - offset for a patch value in patch.low..patch.high.
struct PatchCascadePort {
  ValueRange patch;
  qint32 offset;
};
constexpr int kPatchCascadePorts = 3;
extern const PatchCascadePort PatchCascadePortTable[kPatchCascadePorts];

// Values a user-assignable layer position does not take.
constexpr int kUserLayerRefusedRanges = 3;
extern const ValueRange UserLayerRefusedTable[kUserLayerRefusedRanges];

// Frame length in 1/600 s units and frames per second, by kTimeRefFrames (0-5).
struct TimeCodeFrameRow {
  quint8 frameSize;
  quint8 framesPerSecond;
};
constexpr int kTimeCodeFrameRates = 6;
extern const TimeCodeFrameRow TimeCodeFrameTable[kTimeCodeFrameRates];
