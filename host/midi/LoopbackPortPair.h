#pragma once
// Two ports of the host that lead nowhere but to each other: what is sent to the loopback output
// arrives on the loopback input. A far end (the device simulator) can take the output's messages
// instead and answer on the input. Messages travel on the pair's own thread, in order.

#include "MidiPortSource.h"
#include "platform/threads/TMutex.h"
#include "platform/threads/TWaitCondition.h"

#include <QQueue>

#include <memory>

class QThread;

class LoopbackPortPair : public MidiPortSource {
public:
    using FarEnd = std::function<void(const QByteArray& message)>;

    static QUuid inputId();
    static QUuid outputId();
    static QString inputName();
    static QString outputName();

    LoopbackPortPair();
    ~LoopbackPortPair() override;

    // The far end gets every message sent to the output (on the pair's thread); without one the
    // messages come straight back on the input.
    void setFarEnd(FarEnd farEnd);
    // A message from the far end; it arrives on the input.
    void sendFromFarEnd(const QByteArray& message);

    bool start() override;
    void stop() override;
    QList<MidiPortEntry> inputs() const override;
    QList<MidiPortEntry> outputs() const override;
    bool openInput(const QUuid& port) override;
    void closeInput(const QUuid& port) override;
    bool openOutput(const QUuid& port) override;
    void closeOutput(const QUuid& port) override;
    bool send(const QUuid& output, const QByteArray& message) override;

private:
    struct Item {
        bool toFarEnd;
        QByteArray message;
    };
    void run();
    void post(Item item);

    mutable TMutex m_mutex;
    TWaitCondition m_wake;
    QQueue<Item> m_queue;
    FarEnd m_farEnd;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;
};
