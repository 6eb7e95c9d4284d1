// The texts shown dim on purpose (see TContrastExceptions.h).
#include "ContrastExceptionsData.h"

namespace NS_WindowAudit {

const TContrastException kContrastExceptions[] = {
    // The reverb graph draws its live response over its grid picture: where the response rises
    // it covers the diagonal frequency scale, whose "1K" and "10K" then show the response's own
    // colour. The scale is for the empty graph; the response is the reading that counts there.
    {"on its picture ReverbGrid", "1K", "the frequency scale lies under the live reverb response, which covers it"},
    {"on its picture ReverbGrid", "10K", "the frequency scale lies under the live reverb response, which covers it"},
    {nullptr, nullptr, nullptr},
};
const int kContrastExceptionCount = int(sizeof(kContrastExceptions) / sizeof(kContrastExceptions[0])) - 1;

}  // namespace NS_WindowAudit
