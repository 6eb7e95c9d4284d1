// Records of the effect display library: effect types, parameter records, default rows and the
// records the engine hands to its callers.
#pragma once
#include "memAPI2/effects/FxTypeNumbers.h"

#include <QtGlobal>

constexpr int kFxNumTypes = FxType::kCount;
constexpr int kFxNumTempoRows = 25;
constexpr int kFxNumDefaultRecords = 80;
constexpr int kFxNumWords = 32;
constexpr int kFxRecordBytes = 88;
constexpr quint16 kFxNoRecord = 0xFFFF;  // a second word, or no parameter
constexpr quint16 kFxSampleRecord = 142;  // "[SAMPLE]": the low word of a freeze sample position
constexpr quint16 kFxOutLevelRecord = 214;
constexpr quint8 kFxNoPosition = 255;
constexpr qint32 kFxTwoWordMax = 16384;  // a maximum from here on takes two words, high first

// Format word of a parameter record.
constexpr int fxFormatKind(quint16 format)
{
  return format >> 13;
}
constexpr bool fxFormatTable(quint16 format)
{
  return (format >> 12) & 1;
}
constexpr int fxFormatWidth(quint16 format)
{
  return (format >> 8) & 0xF;
}
constexpr int fxFormatDecimals(quint16 format)
{
  return (format >> 4) & 0xF;
}

struct FX_TYPE {
  char name[17];
  quint8 prmSet;
  quint8 prmCount;
  quint8 tempoIndex;  // 255: no tempo
  quint8 inCount;
  quint8 outCount;
  quint8 last;
};

struct FX_PRMCTL {
  char name[9];
  char unit[3];
  qint32 max;
  qint16 offset;
  quint16 format;
  quint16 code;  // entry of fxPrmTable, 255 none
  // The smallest value. A parameter whose range reaches below 0 keeps its value as a two's
  // complement in its 14-bit word (in the 28 bits of its two words).
  qint32 min = 0;
};

// Parameter words are 14 bits; a value of kFxTwoWordMax or more takes two words, high first.
constexpr qint32 kFxWordMask = 0x3FFF;

// The value of one stored word of a parameter: sign-extended from bit 13 when its range reaches
// below 0.
constexpr qint32 fxWordValue(const FX_PRMCTL& record, qint32 word)
{
  const qint32 w = word & kFxWordMask;
  return record.min < 0 && (w & 0x2000) ? w - 0x4000 : w;
}

// The value of a parameter's two stored words: sign-extended from bit 27 when its range reaches
// below 0.
constexpr qint32 fxTwoWordValue(const FX_PRMCTL& record, qint32 high, qint32 low)
{
  const qint32 v = (high & kFxWordMask) * 16384 + (low & kFxWordMask);
  return record.min < 0 && (v & 0x8000000) ? v - 0x10000000 : v;
}

// A factory default record before it is laid out as a library record.
struct FX_DEFAULT_ROW {
  const char* title;
  quint8 colour;
  quint16 words[kFxNumWords];
  quint8 mix;
};

// What the engine tells of one effect parameter; each field is filled only when its bit is asked.
struct FX_PRMINFO {
  qint32 value;  // 0x0001
  qint32 max;  // 0x0002
  qint32 min;  // 0x0004
  signed char name[9];  // 0x0008
  signed char text[9];  // 0x0010
  quint32 element;  // 0x0020
  quint32 channel;  // 0x0040
  quint32 param;  // 0x0080
  quint8 valid;  // 0x0100
  quint32 kind;  // 0x0200
  quint8 fxType;  // 0x0400
  quint32 status;  // 0x0800
  qint32 defValue;  // 0x1000
};

namespace FxMask {
enum : quint32 {
  kValue = 0x0001,
  kMax = 0x0002,
  kMin = 0x0004,
  kName = 0x0008,
  kText = 0x0010,
  kElement = 0x0020,
  kChannel = 0x0040,
  kParam = 0x0080,
  kValid = 0x0100,
  kKind = 0x0200,
  kFxType = 0x0400,
  kStatus = 0x0800,
  kDefValue = 0x1000,
  kAll = 0x1FFF,
};
}

// Status words of the engine.
namespace FxStatus {
enum : quint32 {
  kOk = 1,
  kNoType = 2,
  kNoPosition = 4,
  kNotControl = 8,
  kWriteFailed = 16,
  kNotePicture = 32,
  kModNotePicture = 64,
  kRatioPicture = 128,
  kInfiniteRatio = 513,
};
}

// Working copy of one effect unit.
struct FX_PRM {
  quint16 values[kFxNumWords];
  quint8 fxType;
  quint8 bypass;
  quint8 mix;
  quint8 utility;
  quint16 bpm;
};

struct FX_MEMAPI_ADR {
  quint32 element;
  quint32 param;
};

struct FX_ADR2POS {
  quint8 pos;
  quint8 pos2;
};
