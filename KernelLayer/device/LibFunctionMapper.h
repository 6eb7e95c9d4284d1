// The code bytes of the device's library function messages. Row 0 serves the function identifiers
// up to 0x13FF, row 1 those from 0x1400. Each entry is the library kind that the column (the code
// byte) stands for, or kNoLibraryFunction; the last entry of each row is -1.
#pragma once

#include <QtGlobal>

// The library function identifiers of the requests to the device and of its replies.
namespace NS_LibFunction {
constexpr quint16 kRecall = 0x1000;
constexpr quint16 kStore = 0x1020;
constexpr quint16 kTitle = 0x1040;
constexpr quint16 kClear = 0x1060;
constexpr quint16 kProtect = 0x1400;
constexpr quint16 kScenePatchLink = 0x1420;
constexpr quint16 kColour = 0x1460;
}  // namespace NS_LibFunction

constexpr int kLibFunctionRows = 2;
constexpr int kLibFunctionColumns = 129;
// The code bytes a search looks at from its first column.
constexpr int kLibFunctionSearchSpan = 32;
constexpr qint32 kNoLibraryFunction = 99;

extern const qint32 s_libFunctionMapper[kLibFunctionRows][kLibFunctionColumns];

// The row of a function identifier.
inline int libFunctionRow(quint16 identifier)
{
  return identifier > 0x13FF ? 1 : 0;
}

// The code byte of the identifier for the library kind, or -1 when the kind has none: the first
// column from (identifier AND 0xFF) on, among the next 32, that holds the kind.
int libFunctionCode(int kind, quint16 identifier);

// The library kind a code byte of the row stands for; -1 for a code outside the row.
qint32 libFunctionKind(int row, int code);
