/*
 * Defines the model pointer that HandlerModel's tests share, initially null.
 */
#include "SetupModel.h"

CMixerMemory* HandlerModel::root = nullptr;
