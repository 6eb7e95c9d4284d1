/*
 * Decides by a linear scan that ends at the first row matching both element and parameter.
 */
#include "KernelLayer/values/DeviceStateValues.h"

bool NS_DeviceState::isDeviceState(unsigned long element, unsigned long param)
{
  for (const TStateValue* row = kStateValues; row->element >= 0; ++row)
    if (quint32(row->element) == element && (row->param == kEveryParam || quint32(row->param) == param))
      return true;
  return false;
}
