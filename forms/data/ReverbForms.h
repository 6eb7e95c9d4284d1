// The tables of the reverb forms (data in ReverbForms.cpp).
#pragma once

#include "forms/FormTable.h"

namespace NS_ReverbForms {

// Declares, for the hall, room and plate reverb forms alike, one table of children, one of
// connections and one of properties, each paired with its row count. The arrays have no length
// here, so code that includes this header must end its walk at the matching count and cannot use
// sizeof.
extern const NS_FormTable::TFormChild kHallChildren[];
extern const int kHallChildCount;
extern const NS_FormTable::TFormConnection kHallConnections[];
extern const int kHallConnectionCount;
extern const NS_FormTable::TFormProperty kHallProperties[];
extern const int kHallPropertyCount;
extern const NS_FormTable::TFormChild kRoomChildren[];
extern const int kRoomChildCount;
extern const NS_FormTable::TFormConnection kRoomConnections[];
extern const int kRoomConnectionCount;
extern const NS_FormTable::TFormProperty kRoomProperties[];
extern const int kRoomPropertyCount;
extern const NS_FormTable::TFormChild kPlateChildren[];
extern const int kPlateChildCount;
extern const NS_FormTable::TFormConnection kPlateConnections[];
extern const int kPlateConnectionCount;
extern const NS_FormTable::TFormProperty kPlateProperties[];
extern const int kPlatePropertyCount;

}  // namespace NS_ReverbForms
