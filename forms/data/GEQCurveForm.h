// The tables of the graphic-EQ editor's form (data in GEQCurveForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_GEQCurveForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

}  // namespace NS_GEQCurveForm
