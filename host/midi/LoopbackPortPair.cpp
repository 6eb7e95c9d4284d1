#include "LoopbackPortPair.h"

#include <QThread>

QUuid LoopbackPortPair::inputId()
{
    static const QUuid id = midiPortUuid(QStringLiteral("loopback:in"));
    return id;
}

QUuid LoopbackPortPair::outputId()
{
    static const QUuid id = midiPortUuid(QStringLiteral("loopback:out"));
    return id;
}

QString LoopbackPortPair::inputName()
{
    return QStringLiteral("Tovra4k Loopback In");
}

QString LoopbackPortPair::outputName()
{
    return QStringLiteral("Tovra4k Loopback Out");
}

LoopbackPortPair::LoopbackPortPair() = default;

LoopbackPortPair::~LoopbackPortPair()
{
    stop();
}

void LoopbackPortPair::setFarEnd(FarEnd farEnd)
{
    QMutexLocker locker(&m_mutex);
    m_farEnd = std::move(farEnd);
}

bool LoopbackPortPair::start()
{
    QMutexLocker locker(&m_mutex);
    if (m_thread)
        return true;
    m_stopping = false;
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start();
    return true;
}

void LoopbackPortPair::stop()
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_thread)
            return;
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    QMutexLocker locker(&m_mutex);
    m_thread.reset();
    m_queue.clear();
}

void LoopbackPortPair::post(Item item)
{
    QMutexLocker locker(&m_mutex);
    m_queue.enqueue(std::move(item));
    m_wake.wakeAll();
}

void LoopbackPortPair::run()
{
    for (;;) {
        Item item;
        FarEnd farEnd;
        {
            QMutexLocker locker(&m_mutex);
            while (!m_stopping && m_queue.isEmpty())
                m_wake.wait(&m_mutex);
            if (m_stopping)
                return;
            item = m_queue.dequeue();
            farEnd = m_farEnd;
        }
        if (!item.toFarEnd)
            deliver(inputId(), item.message);
        else if (farEnd)
            farEnd(item.message);
        else
            deliver(inputId(), item.message);
    }
}

void LoopbackPortPair::sendFromFarEnd(const QByteArray& message)
{
    if (!message.isEmpty())
        post({false, message});
}

QList<MidiPortEntry> LoopbackPortPair::inputs() const
{
    return {{inputId(), inputName()}};
}

QList<MidiPortEntry> LoopbackPortPair::outputs() const
{
    return {{outputId(), outputName()}};
}

bool LoopbackPortPair::openInput(const QUuid& port)
{
    return port == inputId();
}

void LoopbackPortPair::closeInput(const QUuid&)
{
}

bool LoopbackPortPair::openOutput(const QUuid& port)
{
    return port == outputId();
}

void LoopbackPortPair::closeOutput(const QUuid&)
{
}

bool LoopbackPortPair::send(const QUuid& output, const QByteArray& message)
{
    if (output != outputId() || message.isEmpty())
        return false;
    post({true, message});
    return true;
}
