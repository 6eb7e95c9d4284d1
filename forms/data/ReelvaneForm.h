// The table of the tape-deck form (data in ReelvaneForm.cpp): its children in creation order, the
// settings set by property name, and its fixed connections in the order they are made.
#pragma once

#include "forms/FormTable.h"

namespace NS_ReelvaneForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

// The tape types of both menus, by parameter value.
extern const char* const kTapeTypes[4];

}  // namespace NS_ReelvaneForm
