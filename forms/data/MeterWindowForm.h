// The tables of the console meter window's form (data in MeterWindowForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_MeterWindowForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
// The tab strip's area for the five tabs.
extern const struct TTabArea {
  int x, y, width, height;
} kTabArea;

// The meter addresses of the window's meter modes.
extern const char* const kLevelAddress;
extern const char* const kCompGRAddress;
extern const char* const kGateGRAddress;
// The addresses of one effect unit's input and output meters on the effects 1-2 page, %1 the meter's
// number (the page's placeholders hold number 1).
extern const char* const kEffectInputPattern;
extern const char* const kEffectOutputPattern;

// A row of the master page: its placeholder, the first channel of the level address and the count;
// evenly pitched (as an input row of eight) or in groups of group meters.
struct TMeterRow {
  const char* placeholder;
  int first;
  int count;
  bool evenPitch;
  int group;
};
extern const TMeterRow kMasterRows[];
extern const int kMasterRowCount;
// The slots of the input page with no meter of the device behind them (the device has 40 inputs):
// the first slots of rows 3 and 4 (49-72, 73-96), which the window makes no rows for.
extern const char* const kUnmeteredSlots[2];
// The effects 1-2 page's meters and the effect unit each shows.
struct TEffectColumn {
  const char* meter;
  int unit;
};
extern const TEffectColumn kEffectColumns[4];

}  // namespace NS_MeterWindowForm
