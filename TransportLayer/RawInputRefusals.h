// The kinds of raw MIDI input the transport refuses (RawInputRefusalData.cpp holds what each one
// says). Refused bytes reach no reader; the transport counts them and logs the first of each kind
// under tovra.midi (platform/diagnostics/InputRefusals.h).
#pragma once

namespace NS_RawInput {

enum TRefusal : int {
  kAccepted = 0,
  kStrayDataBytes,  // data bytes with no message under way
  kChannelCutShort,  // a channel message without all its data bytes
  kSysExTooLong,  // a System Exclusive message longer than the transport collects
  kQueueFull,  // a whole message while the push thread's queue had no room for it
  kRefusalKinds
};

extern const char* const s_refusalSentences[kRefusalKinds];

}  // namespace NS_RawInput
