// Element and parameter numbers, dispatch codes and sizes the scene memory refers to by name.
#pragma once
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

#include <QtGlobal>

constexpr quint32 kSceneRecordSize = 5354;  // the current scene record (version 3)

namespace SceneElem {
using Elem::kAutomixScene;
using Elem::kAUXOutGroup;
using Elem::kAUXPair;
using Elem::kBackupKeySelect;
using Elem::kBackupMemoryInPatch;
using Elem::kBackupMemoryOutPatch;
using Elem::kBackupMemoryScene;
using Elem::kBusOutGroup;
using Elem::kBusPair;
using Elem::kEffect;
using Elem::kFaderTouchSens;
using Elem::kInFaderGrpMaster;
using Elem::kInputAUXPan;
using Elem::kInputChannelPan;
using Elem::kInputFader;
using Elem::kInputGroup;
using Elem::kInputPhase;
using Elem::kSceneAttribute;
using Elem::kSceneInputGroup;
using Elem::kSceneOutputGroup;
using Elem::kScenePanLink;
using Elem::kScenePanMode;
using Elem::kSceneSurroundMode;
using Elem::kSetupGroupSoloChOn;
using Elem::kSetupSoloChOn;
using Elem::kStereoOutGroup;
using Elem::kStereoPair;
}  // namespace SceneElem

// Undo kinds written by the scene memory.
namespace SceneUndoKind {
enum : quint16 { kStore = 0, kRecall = 1, kUndo = 2, kClear = 3 };
}

// Dispatch codes of the scene memory beyond the library's own.
namespace SceneCode {
enum : quint16 { kSort = 4, kPatchLink = 7 };
}
