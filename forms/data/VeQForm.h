// The table of the vintage equaliser form (data in VeQForm.cpp): its children in creation order,
// the settings set by property name, its fixed connections in the order they are made, and the
// constants of its close bar and flat switch.
#pragma once

#include "forms/FormTable.h"

#include <QRect>

namespace NS_VeQForm {

extern const NS_FormTable::TFormChild kChildren[];
extern const int kChildCount;
extern const NS_FormTable::TFormProperty kProperties[];
extern const int kPropertyCount;
extern const NS_FormTable::TFormConnection kConnections[];
extern const int kConnectionCount;

// The children drawn without a background of their own (the panel shows through them).
extern const char* const kNoBackground[];
extern const int kNoBackgroundCount;
// The switches set off before the binding takes over.
extern const char* const kInitiallyOff[];
extern const int kInitiallyOffCount;
// The bound controls whose values one press of the flat switch records for undo, in order.
constexpr int kFlatUndoCount = 16;
extern const char* const kFlatUndo[kFlatUndoCount];

// The clickable part of the close bar, in the bar's coordinates.
extern const QRect kCloseBarHotSpot;
// How far folding moves the close bar up (and shortens the window).
constexpr int kFoldHeight = 192;
// How long the flat switch is held before the equaliser resets to its defaults, and again after.
constexpr int kFlatHoldMs = 1000;

}  // namespace NS_VeQForm
