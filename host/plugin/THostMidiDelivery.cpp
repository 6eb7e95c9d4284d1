/*
 * Ties the ports' message handler to an event queue and a filter, both kept referenced until the
 * handler is gone.
 */
#include "THostMidiDelivery.h"

#include "HostMidiPorts.h"
#include "THostEventQueue.h"

THostMidiDelivery::THostMidiDelivery(HostMidiPorts& ports, IMPEventFilter* filter)
    : m_ports(ports), m_filter(filter), m_queue(new THostEventQueue)
{
  if (m_filter)
    m_filter->AddRef();
  m_ports.setMessageHandler([this](quint32 number, const QUuid&, const QByteArray& message) {
    if (!m_filter || message.isEmpty() || quint8(message[0]) != 0xF0)
      return;
    m_queue->pushSysEx(number, message);
    tagMPQSTATUS status{};
    m_queue->MPGetQueueStatus(&status);
    m_filter->MPOnEvents(m_queue, status);
  });
}

THostMidiDelivery::~THostMidiDelivery()
{
  // The handler captures this and uses queue and filter, so it must be removed before either
  // reference is given back.
  m_ports.setMessageHandler({});
  if (m_filter)
    m_filter->Release();
  m_queue->Release();
}
