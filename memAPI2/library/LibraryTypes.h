// What a library hands to its registered callbacks, the callback signature, the narrowing of an
// operation's flags word and the callback codes.
#pragma once
#include "memAPI2/MemTypes.h"

// The record passed (by value) to every library callback.
struct CallbackParams {
  CElement** elements;  // the element array
  quint32 flags;  // the operation's flags word
  quint16 number;  // entry number
  quint16 module;  // module; the new protect state for protect; the new colour for colour
  quint16 channel;  // channel (the effect unit in the effect library)
  quint16 reserved;
};

typedef void (*LibraryCallbackProc)(quint32 code, CallbackParams params);

// The flags word of an operation is at once the dirty mask of its element writes and the
// selector of the callbacks; these are the narrowings the operations apply.
namespace LibFlags {
enum : quint32 {
  kRecallDeliverOff = 0x2E6,  // sets 1, 2, 5, 6, 7 and 9 left out of a recall's delivery
  kCompareDeliverOff = 0x2E4,  // sets 2, 5, 6, 7 and 9 left out of a compare's delivery
  kTitleOff = 0x64,  // sets 2, 5 and 6 left out of a current-title write
  kStateMask = 0xF9B,  // state-element writes
  kUndoInfoCallbacks = 8,  // callbacks of the undo-info dispatch
  kEffectDispatch = 0x2C,  // callbacks of the effect library's undo and compare
  kAuxWrite = kDirtyAllFlags,  // writes of the effect library's bookkeeping elements
};
}

// Dispatch codes.
namespace LibCode {
enum : quint16 {
  kStore = 0,
  kRecall = 1,  // recall and compare
  kClear = 2,  // clear and undo
  kUndoSaved = 3,  // store over data, recall into the undo entry, title change
  kProtect = 5,
  kSetData = 8,
  kColour = 9,
  kEffectUndo = 10,
  kEffectCompare = 11,
};
}

// The callback slots in dispatch order: mask, and whether the slot fires whatever the flags.
struct LibraryCallbackSlot {
  quint32 mask;
  bool always;
};
constexpr int kNumLibraryCallbacks = 11;
extern const LibraryCallbackSlot LibraryCallbackSlots[kNumLibraryCallbacks];
