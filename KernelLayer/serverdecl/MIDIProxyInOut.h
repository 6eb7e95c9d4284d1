#pragma once
// The device server's transport: complete System Exclusive messages out, port identities, the
// selection of the ports and the refresh of the host's port lists. The MIDI port object implements it.

#include "TransportLayer/MIDIInterfaces.h"

#include <QUuid>

class TMIDIProxyInOut : public TMIDIReaderRefConInterface {
public:
  enum { ioInp = 0, ioOut = 1 };

  int read(int length, void const* data) override = 0;
  virtual ~TMIDIProxyInOut() = default;
  // 1 when the message (beginning with F0) was handed to the host, else 0.
  virtual int write(int length, void const* data) = 0;
  virtual QUuid portIdentity(int selector) = 0;
  virtual int selectPorts(QUuid const& input, QUuid const& output) = 0;
  // Fetches the host's port lists again, before they are shown; a transport without a host keeps
  // what it has.
  virtual void updatePortInformation() {}
  // The ports a host chose for the plug-in, for a first setup; false where the host offers none.
  virtual bool takeHostPortChoice(QUuid& /*input*/, QUuid& /*output*/) { return false; }
};
