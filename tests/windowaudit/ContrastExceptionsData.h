// The table of the texts shown dim on purpose, in the order they are looked up.
#pragma once

#include "TContrastExceptions.h"

namespace NS_WindowAudit {

extern const TContrastException kContrastExceptions[];
extern const int kContrastExceptionCount;

}  // namespace NS_WindowAudit
