// Default target of the remote layer.
#pragma once
#include "MemTypes.h"

void setDefault_RemoteTarget(CElement** elements);
