// The constant tables of the vintage equaliser's response graph.

#include "Widgets/CVEQGraph/data/VEQGraphData.h"

#include "memAPI2/MemParamNumbers.h"

// clang-format off
extern const QColor kEqColor[kEqColorRows * 2] = {
    QColor(255, 255, 255), QColor(255, 255, 255),  // 0 summed response
    QColor(255, 0, 0),     QColor(120, 9, 11),     // 1 band 1
    QColor(255, 152, 0),   QColor(120, 78, 12),    // 2 band 2
    QColor(255, 255, 0),   QColor(108, 112, 13),   // 3 band 3
    QColor(0, 255, 0),     QColor(6, 112, 13),     // 4 band 4
    QColor(0, 255, 255),   QColor(6, 112, 115),    // 5 band 5
    QColor(204, 0, 255),   QColor(108, 8, 139),    // 6 band 6
};

extern const VEQBandTags kVEQBandTags[kVEQGraphBands] = {
    {6, 5, -1},   // band 1
    {10, 8, 9},   // band 2
    {14, 12, 13}, // band 3
    {18, 16, 17}, // band 4
    {22, 20, 21}, // band 5
    {26, 25, -1}, // band 6
};
// clang-format on

extern const qint32 VEQGraphIndex[kVEQGraphIndexCount] = {
    Param::kEffect::kEffectParam2,  Param::kEffect::kEffectParam3,  Param::kEffect::kEffectParam6,
    Param::kEffect::kEffectParam7,  Param::kEffect::kEffectParam10, Param::kEffect::kEffectParam11,
    Param::kEffect::kEffectParam14, Param::kEffect::kEffectParam15, Param::kEffect::kEffectParam18,
    Param::kEffect::kEffectParam19, Param::kEffect::kEffectParam22, Param::kEffect::kEffectParam23};

extern const QColor kVEQScaleColour(147, 156, 168);
extern const char* const kVEQScaleFontFamily = "Mixorra Dot Font 1";
