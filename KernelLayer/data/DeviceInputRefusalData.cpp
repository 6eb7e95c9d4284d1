// What the log says of each kind of refused device message.
#include "KernelLayer/serverdecl/DeviceInputRefusals.h"

namespace NS_DeviceInput {

// The refusal kind is the index, so the sentences must stay in the order of the kinds, and a new
// kind needs its sentence at the same position. Entry 0 is null because that kind has no text to
// log. A sentence left off the end would still compile and leave a null there.
const char* const s_refusalSentences[kRefusalKinds] = {
    nullptr,
    "it is not addressed to this device (another maker, model or device number)",
    "it does not run from F0 to a single F7 at its end",
    "it holds a byte above 7F between its F0 and its F7",
    "its length does not fit its kind",
    "it is of a kind the editor does not read",
    "it names an element this device does not have",
    "its values do not fit the parameters and channels it names",
    "its checksum is wrong",
    "its byte count or block numbers do not fit its bytes",
    "its entry lies outside the entries of its library",
    "it is for a library the editor does not keep",
    "its block does not follow the block received before it",
    "its library index table is larger than a table can be",
    "it is a bulk dump that no request of the editor waits for",
};

}  // namespace NS_DeviceInput
