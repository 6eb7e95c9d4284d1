// The tables of the Library window's buttons and label: one table per parent, since the panels
// that carry them are made by the window itself.
#pragma once

#include "forms/FormTable.h"

namespace NS_LibraryForm {

// On the file panel: open, close, save, save as and the file-name label.
extern const NS_FormTable::TFormChild kFilePanelChildren[];
extern const int kFilePanelChildCount;
// On the internal panel: the Preset, Classic and User jump buttons.
extern const NS_FormTable::TFormChild kInternalPanelChildren[];
extern const int kInternalPanelChildCount;
// On the decoration panel: store, recall, clear, undo and protect, each centred in its switch frame.
extern const NS_FormTable::TFormChild kCommandChildren[];
extern const int kCommandChildCount;

// The list marks.
extern const char* const kTriangleMark;
extern const char* const kCrossMark;

}  // namespace NS_LibraryForm
