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

}  // namespace NS_MeterWindowForm
