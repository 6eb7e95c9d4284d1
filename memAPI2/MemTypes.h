// Shared types of the memory engine: result codes, value kinds, dirty masks, handler signature.
#pragma once
#include <QtGlobal>

class CElement;
class CLibraryBase;
class CCollectionBase;
class CChCopy;
class CGlobalCopy;

// Result codes of elements, collections, libraries and the file store.
enum MemResult : qint16 {
  kMemNoError = 0,
  kMemOutOfRange = -1,
  kMemInvalidCheckSum = -2,
  kMemNotAvailable = -3,
  kMemSameParam = -4,
  kMemReadOnly = -5,
  kMemWrongDataSize = -6,
  kMemDifferentKind = -7,
  kMemCanceled = -8,
  kMemWrongVersion = -9,
  kMemEditFlagIsSet = -10,
  kMemProtected = -11,
  kEffNotAvailable = -12,
  kEffAddOnMissing = -13,
  kEffUnitUnusable = -14,
  kMemBufferTooSmall = -16,
};

// Value kinds of a parameter description: width in bytes (0 = one bit), bit 31 = signed.
enum ParamKind : quint32 {
  kParamBit = 0x00000000,
  kParamU8 = 0x00000001,
  kParamU16 = 0x00000002,
  kParamU32 = 0x00000004,
  kParamS8 = 0x80000001,
  kParamS16 = 0x80000002,
  kParamS32 = 0x80000004,
};
constexpr quint32 kKindSignedFlag = 0x80000000u;  // bit 31 of a value kind: the value is signed

// Dirty-set masks (bit k = dirty set k).
constexpr quint32 kDirtyAllFlags = 4095;  // every set
constexpr quint32 kDirtyAllWOsmFlags = 4063;  // every set but the device server's own (set 5)
constexpr quint32 kDirtySceneEditMark = 3995;  // every set but 2, 5 and 6
constexpr quint32 kDirtyAmxChannelOn = 4093;  // every set but 1
constexpr int kNumDirtySets = 12;

// The write in progress, as handed to a parameter-change handler. The handler may change the
// four values to redirect the write.
struct ElementParams {
  quint32* element;
  quint32* channel;
  quint32* param;
  qint32* value;
};

// Parameter-change handler: element array, the write, dirty mask. Nonzero lets the write go on.
typedef quint8 (*GroupProc)(void** elements, ElementParams* params, quint32 mask);

// Pair callbacks of the root.
typedef void (*PairCallbackProc)(quint16);
