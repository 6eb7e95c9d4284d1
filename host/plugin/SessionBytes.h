// A component's session through its persist stream, as the host hands it over at start and asks
// for it at quit.
#pragma once

#include "platform/com/ComBase.h"

#include <QByteArray>

class IUnknown;

// The component's result of loading the bytes; E_NOINTERFACE when it has no persist stream.
HRESULT loadSessionBytes(IUnknown* component, const QByteArray& bytes, qint64* used = nullptr);
// The component's result of saving its session into *bytes (its dirty state cleared);
// E_NOINTERFACE when it has no persist stream.
HRESULT saveSessionBytes(IUnknown* component, QByteArray* bytes);
