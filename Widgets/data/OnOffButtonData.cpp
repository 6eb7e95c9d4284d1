/*
 * Holds the one pair notifier address and the -1 terminated paired channel list.
 */
#include "Widgets/data/OnOffButtonData.h"

namespace OnOffButtonData {

const char* const kPairNotifierAddress =
    "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";

const int s_pairedChannels[] = {56, -1};

}  // namespace OnOffButtonData
