// Small helpers of the component model: atomic counters, identifiers, host strings and the trace
// hook of the components, shared by the plug-in's components and the MIDI transport.
#pragma once

#include "platform/com/ComBase.h"

#include <QString>
#include <QUuid>

// Atomic additions; each returns the value after the addition (an amount of 0 reads atomically).
long InterlockedExchangeAdd(long* value, long amount);
long InterlockedIncrement(long* value);
long InterlockedDecrement(long* value);

// E_FAIL for a null place, else a fresh UUID and S_OK.
HRESULT CoCreateGuid(CFUUIDBytes* place);
QUuid Guid2QUuid(const CFUUIDBytes& bytes);
CFUUIDBytes QUuid2Guid(const QUuid& uuid);
bool IsEqualIID(const CFUUIDBytes& a, const CFUUIDBytes& b);

// A new zero-terminated UTF-16 copy from CoTaskMemAlloc, freed by the receiver with CoTaskMemFree;
// null when the allocation fails. A null source counts as empty.
unsigned short* CreateOLEString(const QString& text);
unsigned short* CreateOLEString(const unsigned short* text);
// 16-bit units before the terminating 0; 0 for null.
long wideStrLen(const unsigned short* text);
QString fromOLEString(const unsigned short* text);

// Trace hook of the components; prints nothing.
void COMPRINTF(const char* format, ...);
