// What the log says of each kind of host event the MIDI event filter refuses.
#include "PlixPluginWrapper/EventFilterRefusals.h"

namespace NS_EventFilter {

const char* const s_refusalSentences[kRefusalKinds] = {
    nullptr,
    "a System Exclusive event came without its bytes",
    "a System Exclusive message was longer than 1 MB",
    "a System Exclusive message did not end with F7",
};

}  // namespace NS_EventFilter
