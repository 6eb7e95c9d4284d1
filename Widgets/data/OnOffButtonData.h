// The console parameters and constants the select keys of the on/off button read.
#pragma once

#include "memAPI2/ConsoleChannelNumbers.h"
#include "memAPI2/MemElementNumbers.h"
#include "memAPI2/MemParamNumbers.h"

namespace OnOffButtonData {

// The pair states of the console's channel kinds, one notifier for all of them on the key's channel.
extern const char* const kPairNotifierAddress;
// The channels whose select key stands for both halves of a pair (ends with -1).
extern const int s_pairedChannels[];

// The console's channel selection (channel 0): the selected layer, the selected
// channel, the selected stereo half, and the first of the per-layer selected strips (layer L: this
// parameter + L).
constexpr int kSelectionElement = Elem::kBackupKeySelect;
constexpr int kSelectedLayer = Param::kBackupKeySelect::kKeySelectLayer;
constexpr int kSelectedChannel = Param::kBackupKeySelect::kKeySelectSelCh;
constexpr int kSelectedStereoHalf = Param::kBackupKeySelect::kKeySelectSelStereo;
constexpr int kLayerStripBase = Param::kBackupKeySelect::kKeySelectSelRmt1 - 3;
// The kind of the strips of a layer (parameter 0 on channel layer - 3); 5 means the
// layer's strips are the console's own channels.
constexpr int kLayerKindElement = Elem::kSetupRemote;
constexpr int kLayerKindDirect = 5;
// The stereo select keys.
using ConsoleChannel::kStereoLeft;
using ConsoleChannel::kStereoRight;

}  // namespace OnOffButtonData
