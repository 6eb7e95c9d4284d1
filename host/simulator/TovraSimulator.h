#pragma once
// The device end of the simulator: a Tovra4000's parameter memory and its answers to the editor's
// single-parameter messages. It takes parameter changes (F0 43 1n 1E 09 ...), answers parameter
// requests (F0 43 3n 1E 09 ...) with a parameter change of the stored value, and makes the presence
// reply F0 43 1n 1E 09 7F F7. Messages for another device number, and forms it does not know, are
// ignored. Thread-safe.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

class TovraSimulator {
public:
    // The address of one value: library base (1 to 4), element index, value index and channel.
    struct Address {
        quint8 base = 0;
        quint16 element = 0;
        quint8 value = 0;
        quint8 channel = 0;
    };

    explicit TovraSimulator(int deviceNumber = 0);

    // One whole message (F0 .. F7) from the editor; the replies the device sends.
    QList<QByteArray> handle(const QByteArray& message);
    QByteArray presenceReply() const;

    qint32 value(const Address& address) const;
    void setValue(const Address& address, qint32 value);
    int changesTaken() const;
    int requestsAnswered() const;
    int deviceNumber() const { return m_device; }

    // The parameter change the device sends for a value.
    QByteArray changeMessage(const Address& address, qint32 value) const;
    // Reads the address of a change or request; false when the message is not one of this device.
    bool parse(const QByteArray& message, bool& request, Address& address, qint32& value) const;

private:
    static quint64 key(const Address& address);

    const int m_device;
    mutable QMutex m_mutex;
    QHash<quint64, qint32> m_memory;
    int m_changes = 0;
    int m_requests = 0;
};
