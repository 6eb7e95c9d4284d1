// Named parameters of native events: a key event carries its character, key code and modifiers,
// a text-input event the raw keyboard event it came from.
#pragma once

#include "platform/carbon/CarbonEvents.h"

using EventParamName = OSType;
using EventParamType = OSType;

enum : EventParamName {
  kEventParamKeyMacCharCodes = fourCharCode("kchr"),
  kEventParamKeyCode = fourCharCode("kcod"),
  kEventParamKeyModifiers = fourCharCode("kmod"),
  kEventParamTextInputSendKeyboardEvent = fourCharCode("tske"),
};

enum : EventParamType {
  typeChar = fourCharCode("TEXT"),
  typeUInt32 = fourCharCode("magn"),
  typeEventRef = fourCharCode("evrf"),
  typeWildCard = fourCharCode("****"),
};

enum : UInt32 {
  kEventTextInputUnicodeForKeyEvent = 2,
};

enum : OSStatus {
  eventParameterNotFoundErr = -9870,
  errAECoercionFail = -1700,
};

// Native modifier bits of the key events' modifier word.
enum : UInt32 {
  cmdKey = 0x0100,
  shiftKey = 0x0200,
  alphaLock = 0x0400,
  optionKey = 0x0800,
  controlKey = 0x1000,
  rightShiftKey = 0x2000,
  rightOptionKey = 0x4000,
  rightControlKey = 0x8000,
  kEventKeyModifierNumLockMask = 0x10000,
};

// Stores a copy of the bytes under the name (replacing an earlier value). An event reference stored
// as typeEventRef is retained until the event is destroyed or the parameter replaced.
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, UInt32 size, const void* data);
// Copies at most bufferSize bytes of the parameter into data. eventParameterNotFoundErr without
// such a parameter, errAECoercionFail when its type is another one (typeWildCard takes any type).
// An event reference read this way is not retained for the caller.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType, EventParamType* actualType,
                           UInt32 bufferSize, UInt32* actualSize, void* data);
