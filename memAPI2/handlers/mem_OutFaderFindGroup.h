// The output fader-group lookup, with the other group lookups.
#pragma once
#include "memAPI2/handlers/GroupLookup.h"
