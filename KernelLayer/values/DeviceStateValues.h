// The values that tell the device's state rather than the user's work: the device reports them,
// the editor follows them, and a change of one is no change of the document.
#pragma once

#include <QtGlobal>

namespace NS_DeviceState {

// One value of an element, or every value of it (kEveryParam).
struct TStateValue {
  qint32 element;
  qint32 param;
};

constexpr qint32 kEveryParam = -1;

// The rows of the table, ended by a row with a negative element.
extern const TStateValue kStateValues[];

// Whether the value at (element, param) is one of the device's state, on any channel.
bool isDeviceState(unsigned long element, unsigned long param);

}  // namespace NS_DeviceState
