// The effect port tables of the patch points: row r is port table_effectPortNo[r] of effect unit
// table_effectId[r], both counted from 0 (EffectPortTables.cpp).
#pragma once

#include <QtGlobal>

constexpr int kNumEffectPortRows = 28;
extern const qint8 table_effectId[kNumEffectPortRows];
extern const qint8 table_effectPortNo[kNumEffectPortRows];
