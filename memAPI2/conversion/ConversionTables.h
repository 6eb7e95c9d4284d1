// Record layouts that the conversion reads: every scene version with the scene version table,
// the oldest input-channel layout of the channel library, and the conversion suite of the
// 8-bit fader and send levels.
#pragma once
#include "memAPI2/collections/CollectionTypes.h"

extern const ConvSuit ConvSuitVolmarV1ToTesk;

extern const ElementTable SceneElements_000;
extern const ElementTable SceneElements_001;
extern const ElementTable SceneElements_002;
extern const ElementTable SceneElements_003;
extern const VerCtrlTable SceneVerTable[6];

extern const ElementTable ChLibChElements_000;
