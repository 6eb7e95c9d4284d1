// The output fader-group lookup, with the other group lookups.
#pragma once
#include "handlers/GroupLookup.h"
