#pragma once
// Values the simulator holds from the start, given on the host's command line as
//   --sim-value ELEMENT,PARAM,CHANNEL=VALUE     (decimal; repeatable)
// for example the effect type of unit 0 ("--sim-value 87,49,0=80") when one editor window is to be
// looked at. The presets are stored in the device and sent to the editor as parameter changes.

#include "TovraSimulator.h"

#include <QList>
#include <QStringList>

class SimulatorPortSource;

struct SimulatorPresets {
    struct Preset {
        TovraSimulator::Address address;
        qint32 value = 0;
    };
    QList<Preset> presets;
    QStringList otherArguments;  // everything that is not a preset, in order
    QStringList errors;

    static SimulatorPresets parse(const QStringList& arguments);
    // Stores every preset in the device and sends it to the editor.
    void apply(SimulatorPortSource& simulator) const;
};
