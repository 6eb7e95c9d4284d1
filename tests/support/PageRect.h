// The rectangle the host gives the editor page when it activates it.
#pragma once

#include "platform/com/HostRecords.h"

inline const tagRECT kPageRect{0, 0, 996, 716};
