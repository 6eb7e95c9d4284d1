/*
 * Runs the thread of a source with two fixed ports and checks port and message before the derived
 * class carries anything. m_mutex guards m_stopping and m_thread's creation and release; start()
 * clears the flag, so a stopped source can be started again.
 */
#include "PortPairSource.h"

#include <QThread>

PortPairSource::PortPairSource(MidiPortEntry input, MidiPortEntry output)
    : m_input(std::move(input)), m_output(std::move(output))
{
}

// The sources stop their thread in their own destructors, while run() is still theirs.
PortPairSource::~PortPairSource() = default;

bool PortPairSource::start()
{
  QMutexLocker locker(&m_mutex);
  if (m_thread)
    return true;
  m_stopping = false;
  m_thread.reset(QThread::create([this] { run(); }));
  m_thread->start();
  return true;
}

void PortPairSource::stop()
{
  {
    QMutexLocker locker(&m_mutex);
    if (!m_thread)
      return;
    m_stopping = true;
    m_wake.wakeAll();
  }
  // The lock is released during the wait because run() needs it to see m_stopping and return;
  // waiting with it held would deadlock.
  m_thread->wait();
  QMutexLocker locker(&m_mutex);
  m_thread.reset();
  dropQueued();
}

QList<MidiPortEntry> PortPairSource::inputs() const
{
  return {m_input};
}

QList<MidiPortEntry> PortPairSource::outputs() const
{
  return {m_output};
}

bool PortPairSource::openInput(const QUuid& port)
{
  return port == m_input.id;
}

void PortPairSource::closeInput(const QUuid&) {}

bool PortPairSource::openOutput(const QUuid& port)
{
  return port == m_output.id;
}

void PortPairSource::closeOutput(const QUuid&) {}

bool PortPairSource::send(const QUuid& output, const QByteArray& message)
{
  if (output != m_output.id || message.isEmpty())
    return false;
  return carry(message);
}
