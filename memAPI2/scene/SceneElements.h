// Element and parameter numbers, dispatch codes and sizes the scene memory refers to by name.
#pragma once
#include <QtGlobal>

constexpr quint32 kSceneRecordSize = 5354; // the current scene record (version 3)

namespace SceneElem {
enum : quint32 {
    kSceneAttribute = 2,
    kScenePanMode = 16,
    kScenePanLink = 17,
    kSceneSurroundMode = 19,
    kSceneInputGroup = 20,
    kSceneOutputGroup = 21,
    kInputPhase = 22,
    kInputChannelPan = 26,
    kInputFader = 27,
    kInputAUXPan = 35,
    kInputGroup = 37,
    kBusPair = 38,
    kBusOutGroup = 50,
    kAUXPair = 51,
    kAUXOutGroup = 63,
    kStereoPair = 74,
    kStereoOutGroup = 85,
    kEffect = 87,
    kInFaderGrpMaster = 91,
    kSetupSoloChOn = 173,
    kSetupGroupSoloChOn = 246,
    kBackupKeySelect = 264,
    kBackupMemoryScene = 265,
    kBackupMemoryInPatch = 266,
    kBackupMemoryOutPatch = 267,
    kAutomixScene = 315,
    kFaderTouchSens = 399,
};
}

// Parameters of the state element kBackupMemoryScene (and of the patch libraries' state elements).
namespace SceneState {
enum : quint32 {
    kNow = 0,
    kLast = 1,
    kEditFlag = 2,
    kUndoStatus = 3,
    kUndoKind = 4,
    kUndoNum = 5,
};
}

// Undo kinds written by the scene memory.
namespace SceneUndoKind {
enum : quint16 { kStore = 0, kRecall = 1, kUndo = 2, kClear = 3 };
}

// Dispatch codes of the scene memory beyond the library's own.
namespace SceneCode {
enum : quint16 { kSort = 4, kPatchLink = 7 };
}

namespace SceneParam {
enum : quint32 {
    kPanModeChannel = 6,      // kScenePanMode
    kKeySelectPanLink = 9,    // kBackupKeySelect
    kPreferenceZeroDb = 15,   // kSetupPreference channel: scene 1 with the input faders at 0 dB
    kPreferenceAutoMode = 17, // kSetupPreference channel: scene auto mode
};
}
