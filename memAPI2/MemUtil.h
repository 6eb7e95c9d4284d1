// Free helpers of the memory engine: byte ranges, byte order, checksum, send destinations,
// temporary buffers, result texts, names, effect-type validity and the console hooks.
#pragma once
#include "memAPI2/MemTypes.h"

// Byte ranges (lengths in bytes). Note the order of mem_Copy: source first.
void mem_Copy(const void* source, void* destination, quint32 length);
void mem_Fill(void* destination, quint32 length, quint8 value);
void mem_Clear(void* destination, quint32 length);
quint8 mem_Compare(const void* a, const void* b, quint32 length);

// Byte order.
qint16 mem_EndianSwap16(quint16 value);
quint32 mem_EndianSwap32(quint32 value);

// Ones' complement of the big-endian halfword sum of a record, its last halfword left out.
quint16 mem_CalcCheckSum(const void* record, quint32 length);

// Send elements.
quint32 mem_GetSendDestNumber(quint32 element, quint32 param);
quint8 mem_IsSendOnParam(quint32 element, quint32 param);

// Temporary buffers and the assertion hook.
void* mem_MallocTemp(quint32 bytes);
qint16 mem_FreeTemp(void* block);
void mem_Assert(int condition);

// Texts. The result text needs room for 23 bytes, the name string for 9.
constexpr int kMemErrorStringSize = 23;
constexpr int kMemIndStringSize = 9;
void GetErrorString(qint16 code, quint8* text);
void GetIndString(quint16 nameId, quint8* text);

// Effect-type validity (effect units 0-3).
qint32 mem_FxTypeValidity(quint8 unit, quint8 type, CElement** elements);
qint32 mem_FxTypeCombiValidity(quint8 unit, const quint8* types, CElement** elements);
quint8 mem_FxInPatchValidity(quint32 patch, qint32 value);

// Hooks of a console surface this program does not have, and small element queries.
qint32 mem_LcdPopupCancel();
void mem_ComSetRemoteTerminal();
void mem_ComSetModeToHost();
void mem_ComSetPortStatus();
quint8 mem_AmxIsOnRec(CElement** elements);
quint8 mem_AmxIsRunning(CElement** elements);
qint16 mem_GetTouchParam(quint8 layer, quint32* element, quint32* param, quint32* channel);
quint32 mem_GetNumLCDCursor(quint32 page);
quint32 mem_GetLCDInitCursor(quint32 page);
quint8 mem_LimitHighFsFormat(quint32 port, quint32 format, qint32 value);
quint32 mem_GetBitPattern(quint32 n);
quint8 mem_FaderSoloReleaseEnable(CElement** elements);

extern const quint32 mem_BitPattern[32];
