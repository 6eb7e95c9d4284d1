// Result codes of the in-memory file store.
#pragma once

#include <QtGlobal>

namespace memfile {

constexpr qint16 kOk = 0;
constexpr qint16 kAlreadyOpened = -1001;  // "FILE:Already Opened"
constexpr qint16 kClosed = -1002;  // "FILE:Closed"
constexpr qint16 kWrongPermission = -1003;  // "FILE:Wrong Permission"
constexpr qint16 kWrongFat = -1004;  // "FILE:Wrong FAT" (no operation returns it)
constexpr qint16 kNoRoom = -1005;  // "FILE:No Room"
constexpr qint16 kOutOfRange = -1006;  // "FILE:Out Of Range"
constexpr qint16 kInitializedTwice = -1007;  // "FILE:Initialized Twice"
constexpr qint16 kNoData = -1008;  // "FILE:No Data"
constexpr qint16 kNotInitialized = -1009;  // "FILE:Not Initialized"
constexpr qint16 kReadOnly = -1010;  // "FILE:Read Only"

}  // namespace memfile
