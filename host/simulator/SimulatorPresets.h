#pragma once
// Values the simulator holds from the start, given on the host's command line as
//   --sim-value ELEMENT,PARAM,CHANNEL=VALUE     (decimal; repeatable)
// for example the effect type of unit 0 ("--sim-value 87,49,0=80") when one editor window is to be
// looked at. The presets are stored in the device and sent to the editor as parameter changes. An
// element, parameter or channel the device does not have, a value outside the range the
// parameter's description gives, and one the device refuses (an effect type a unit cannot take, an
// effect word outside the range of its parameter in the unit's type) are refused in a sentence.
//   --sim-signal                                 a moving test signal at every meter (silence without)
//   --sim-faults SPEC                            a faulty cable to the simulator (SimulatorCableFaults)
//   --sim-factory                                the device starts from its factory memory, not the kept one
// The options with a value are also read as --sim-value=... and --sim-faults=SPEC, the form the
// host hands them on in; either way the value is whatever follows, an option's name included.

#include "SimulatorCableFaults.h"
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
  bool signal = false;
  bool factory = false;
  SimulatorCableFaults faults;  // a sound cable unless --sim-faults says otherwise
  QStringList otherArguments;  // everything that is not a preset, in order
  QStringList errors;

  static SimulatorPresets parse(const QStringList& arguments);
  // A sentence for each preset the device refuses (an effect type its unit cannot take, an effect
  // word outside the range of its parameter in the unit's effect type: TovraSimulator::refusal()),
  // tried in order on a device fresh from power-on; none when the device takes them all.
  QStringList refusals() const;
  // Stores every preset in the device and sends it to the editor, with every value it changed
  // (a preset effect type brings its words); switches the test signal on. The addresses sent. A
  // preset the device refuses as it is now (the memory it kept holds another effect type in the
  // unit) is not stored, and its sentence goes into *refusedNow.
  QList<TovraSimulator::Address> apply(SimulatorPortSource& simulator, QStringList* refusedNow = nullptr) const;
  // Sends the device's values at the addresses again (once the editor listens).
  static void report(SimulatorPortSource& simulator, const QList<TovraSimulator::Address>& addresses);
};
