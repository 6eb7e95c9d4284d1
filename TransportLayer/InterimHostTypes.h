#pragma once
// INTERIM: the few component-model helpers and host records the transport layer needs, declared
// here only until the component model's own declarations are in the tree. Remove this file then
// and include those instead; nothing else may include it.

#include <QUuid>
#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <cstring>

struct CFUUIDBytes {
    quint8 byte0, byte1, byte2, byte3, byte4, byte5, byte6, byte7;
    quint8 byte8, byte9, byte10, byte11, byte12, byte13, byte14, byte15;
};

inline void* CoTaskMemAlloc(unsigned long size) { return std::malloc(size ? size : 1); }
inline void CoTaskMemFree(void* p) { std::free(p); }

inline long InterlockedExchangeAdd(long* value, long amount)
{
    return std::atomic_ref<long>(*value).fetch_add(amount) + amount;
}

inline CFUUIDBytes QUuid2Guid(QUuid const& id)
{
    const QByteArray raw = id.toRfc4122();
    CFUUIDBytes b;
    std::memcpy(&b, raw.constData(), sizeof b);
    return b;
}

inline QUuid Guid2QUuid(CFUUIDBytes const& b)
{
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(&b), sizeof b));
}

inline long CoCreateGuid(CFUUIDBytes* place)
{
    if (!place)
        return static_cast<long>(0x80000008u);
    *place = QUuid2Guid(QUuid::createUuid());
    return 0;
}

// The host's MIDI event record (56 bytes, native byte order).
struct tagMPEVENT {
    quint32 dwKind;
    quint32 dwReserved4;
    quint32 dwReserved8;
    quint32 dwPort;
    quint32 dwChannel;
    quint32 dwReserved20;
    quint64 qwTimeStamp;
    quint32 dwOne;
    quint32 dwLength;
    union {
        void* pData;
        quint8 abData[8];
    } data;
    quint8 abReserved[8];
};
static_assert(sizeof(tagMPEVENT) == 56);

struct tagMPPORTENTRY {
    qint32 nPort;
    CFUUIDBytes id;
    unsigned short* pName;
};

// The host's port list of one direction.
struct tagMPPORTDATA {
    quint32 dwCount;
    tagMPPORTENTRY* pPorts;
};
