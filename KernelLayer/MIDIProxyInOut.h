#pragma once
// The device server's transport: complete System Exclusive messages out, port identities and the
// selection of the ports. The MIDI port object implements it.

#include "KernelLayer/MIDIInterfaces.h"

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
};
