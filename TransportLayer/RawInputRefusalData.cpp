// What the log says of each kind of refused raw MIDI input.
#include "TransportLayer/RawInputRefusals.h"

namespace NS_RawInput {

const char* const s_refusalSentences[kRefusalKinds] = {
    nullptr,
    "data bytes came with no message under way (no status byte before them)",
    "a channel message came without all its data bytes",
    "a System Exclusive message was longer than 1 MB",
    "a message came while the queue to its readers was full",
};

}  // namespace NS_RawInput
