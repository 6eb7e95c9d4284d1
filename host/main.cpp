// The stand-in host program: runs the native main event loop until Ctrl-C, SIGTERM or its window
// closes.
#include "THostLoop.h"

#include "midi/HostMidiCommandLine.h"
#include "midi/HostMidiPorts.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const HostMidiCommandLine midiOptions = HostMidiCommandLine::parse(argc, argv);
    for (const QString& error : midiOptions.errors)
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
    if (!midiOptions.errors.isEmpty())
        return 2;
    HostMidiPorts midiPorts;
    midiPorts.start();
    QString midiError;
    if (!midiOptions.apply(midiPorts, &midiError)) {
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(midiError));
        return 2;
    }
    if (midiOptions.listPorts) {
        std::fputs(qPrintable(midiPorts.listing()), stdout);
        return 0;
    }

    THostLoop loop;
    std::fprintf(stderr, "tovra4k-host: main loop running (Ctrl-C quits)\n");
    const int code = loop.run();
    std::fprintf(stderr, "tovra4k-host: main loop ended\n");
    return code;
}
