/*
 * Passes a source's messages and port changes on to the handlers set on it, silently skipping
 * empty messages and unset handlers.
 */
#include "MidiPortSource.h"

void MidiPortSource::setHandlers(MessageHandler onMessage, ChangeHandler onPortsChanged)
{
  m_onMessage = std::move(onMessage);
  m_onPortsChanged = std::move(onPortsChanged);
}

void MidiPortSource::deliver(const QUuid& input, const QByteArray& message) const
{
  if (m_onMessage && !message.isEmpty())
    m_onMessage(input, message);
}

void MidiPortSource::announcePortsChanged() const
{
  if (m_onPortsChanged)
    m_onPortsChanged();
}
