// Default target of the remote layer.
#pragma once
#include "memAPI2/MemTypes.h"

void setDefault_RemoteTarget(CElement** elements);
