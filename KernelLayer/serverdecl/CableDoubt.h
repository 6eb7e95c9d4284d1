// Which refusals of the device's input mean that the cable damaged a message on its way (rather
// than a message meant for another device, or of a kind the editor does not read).
#pragma once

#include "KernelLayer/serverdecl/DeviceInputRefusals.h"

namespace NS_CableDoubt {

bool damagedOnTheWay(NS_DeviceInput::TRefusal kind);

}  // namespace NS_CableDoubt
