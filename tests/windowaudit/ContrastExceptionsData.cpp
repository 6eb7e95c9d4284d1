// The texts shown dim on purpose (see TContrastExceptions.h).
#include "ContrastExceptionsData.h"

namespace NS_WindowAudit {

const TContrastException kContrastExceptions[] = {
    // The reverb graph draws its live response over its grid picture: where the response rises
    // it covers the diagonal frequency scale, whose "1K" and "10K" then show the response's own
    // colour. The scale is for the empty graph; the response is the reading that counts there.
    {"on its picture ReverbGrid", "1K", "the frequency scale lies under the live reverb response, which covers it"},
    {"on its picture ReverbGrid", "10K", "the frequency scale lies under the live reverb response, which covers it"},
    // The effect editor's compare key stands dim while there is nothing to compare (no recalled
    // entry with data, or no edit since the recall), as a key that cannot be clicked.
    {"on its picture Tovra_compare_btn_disable", "COMPARE",
     "the compare key is drawn disabled while it cannot be clicked"},
    {nullptr, nullptr, nullptr},
};
const int kContrastExceptionCount = int(sizeof(kContrastExceptions) / sizeof(kContrastExceptions[0])) - 1;

}  // namespace NS_WindowAudit
