// The stand-in host program: runs the native main event loop until Ctrl-C, SIGTERM or its window
// closes.
#include "THostLoop.h"

#include "midi/HostMidiCommandLine.h"
#include "midi/HostMidiPorts.h"
#include "plugin/THostPluginOptions.h"
#include "plugin/TPluginHost.h"
#include "session/THostSessionKeeper.h"
#include "simulator/SimulatorPortSource.h"
#include "simulator/SimulatorPresets.h"
#include "window/THostEditorWindow.h"
#include "window/THostWindowSize.h"

#include "platform/threads/ProcessThreads.h"

#include <cstdio>

namespace {

int runHost(int argc, char** argv)
{
    const HostMidiCommandLine midiOptions = HostMidiCommandLine::parse(argc, argv);
    const SimulatorPresets presets = SimulatorPresets::parse(midiOptions.otherArguments);
    const THostPluginOptions pluginOptions = THostPluginOptions::parse(presets.otherArguments);
    const QStringList refused = presets.refusals();
    for (const QString& error : midiOptions.errors + presets.errors + refused + pluginOptions.errors)
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
    if (!midiOptions.errors.isEmpty() || !presets.errors.isEmpty() || !refused.isEmpty() || !pluginOptions.errors.isEmpty())
        return 2;
    // A session that could not be saved where it is to go is told before any work is done.
    THostSessionKeeper session(pluginOptions.sessionFile);
    session.checkAtStart();
    HostMidiPorts midiPorts;
    // The device simulator is offered beside the other ports and used when no other device is chosen.
    auto simulatorSource = std::make_unique<SimulatorPortSource>();
    SimulatorPortSource& simulator = *simulatorSource;
    simulator.setCableFaults(presets.faults);
    if (!presets.faults.clean())
        std::fprintf(stderr, "tovra4k-host: the simulator's cable is faulty: %s\n", qPrintable(presets.faults.spec()));
    midiPorts.addSource(std::move(simulatorSource));
    midiPorts.start();
    if (midiOptions.midiIn.isEmpty() && midiOptions.midiOut.isEmpty())
        midiPorts.setChosenPorts(SimulatorPortSource::inputId(), SimulatorPortSource::outputId());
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
    // The plug-in is created, connected and released on this thread, the one that runs the loop.
    TPluginHost plugin(&midiPorts);
    QString error;
    if (!plugin.load(pluginOptions.bundlePath, &error) || !plugin.connect(&error)) {
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(stderr, "tovra4k-host: plug-in %s loaded and connected\n", qPrintable(pluginOptions.bundlePath));
    // The simulator's presets reach the editor as the device's own changes.
    const QList<TovraSimulator::Address> preset = presets.apply(simulator);
    session.load(plugin);
    THostEditorWindow window(plugin);
    // The session keeps the window's last size beside it.
    window.setKeptSize(THostWindowSize::load(pluginOptions.sessionFile));
    if (window.open(&error))
        std::fprintf(stderr, "tovra4k-host: editor page active in the host window (%d x %d)\n", window.size().width(),
                     window.size().height());
    else
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
    // Once more now that the editor listens: the device's own changes (a preset effect type with
    // the words it brought) reach its model.
    SimulatorPresets::report(simulator, preset);
    std::fprintf(stderr, "tovra4k-host: main loop running (Ctrl-C or closing the window quits)\n");
    int code = loop.run();
    std::fprintf(stderr, "tovra4k-host: main loop ended\n");
    loop.holdSignalledQuit();
    const QSize lastSize = window.size();
    window.close();
    // A session saved nowhere ends the run with a failure; the window size goes where the session went.
    if (!session.saveAtQuit(plugin))
        code = 1;
    if (!THostWindowSize::save(session.savedAs(), lastSize, &error))
        std::fprintf(stderr, "tovra4k-host: %s\n", qPrintable(error));
    plugin.release();
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    const int code = runHost(argc, argv);
    // Every thread of the run has been told to stop and has returned; the process ends once their
    // exits are through, never while one is still leaving. The toolkit's application stays with the
    // plug-in's module, and on a display so does the window system's event reader.
    NS_ProcessThreads::waitUntilAlone(5000, 200);
    return code;
}
