// The tables of the surround editor's form (data in SurroundEditorForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_SurroundEditorForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

}  // namespace NS_SurroundEditorForm
