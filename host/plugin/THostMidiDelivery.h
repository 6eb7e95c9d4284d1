// Incoming MIDI for one plug-in instance: while it lives, every System Exclusive message of an open
// input of the host's ports is queued in the instance's event queue and handed to its event filter,
// on the thread the message arrived on.
#pragma once

#include "platform/com/PluginInterfaces.h"

class HostMidiPorts;
class THostEventQueue;

class THostMidiDelivery {
public:
  THostMidiDelivery(HostMidiPorts& ports, IMPEventFilter* filter);
  // Waits for a delivery under way on another thread.
  ~THostMidiDelivery();
  THostMidiDelivery(const THostMidiDelivery&) = delete;
  THostMidiDelivery& operator=(const THostMidiDelivery&) = delete;

  THostEventQueue* queue() const { return m_queue; }

private:
  HostMidiPorts& m_ports;
  IMPEventFilter* m_filter;
  THostEventQueue* m_queue;
};
