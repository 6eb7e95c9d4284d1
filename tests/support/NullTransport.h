// A transport that takes every message the device server hands over and reads nothing: the server
// of a benchmark or a fuzz target talks to no device.
#pragma once

#include "KernelLayer/serverdecl/MIDIProxyInOut.h"

class TNullTransport : public TMIDIProxyInOut {
public:
  int read(int, void const*) override { return 0; }
  int write(int, void const*) override { return 1; }
  QUuid portIdentity(int) override { return {}; }
  int selectPorts(QUuid const&, QUuid const&) override { return 0; }
};
