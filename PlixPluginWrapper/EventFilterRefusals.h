// The kinds of host event the MIDI event filter refuses to hand on (EventFilterRefusalData.cpp
// holds what each one says); counted and the first of each kind logged under tovra.midi.
#pragma once

namespace NS_EventFilter {

enum TRefusal : int {
  kAccepted = 0,
  kNoData,  // a System Exclusive event without bytes
  kTooLong,  // longer than a message can be
  kNoEnd,  // its last byte is not F7
  kRefusalKinds
};

extern const char* const s_refusalSentences[kRefusalKinds];

}  // namespace NS_EventFilter
