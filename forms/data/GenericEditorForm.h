// The tables of the effect editor's form (data in GenericEditorForm.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_GenericEditorForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

}  // namespace NS_GenericEditorForm
