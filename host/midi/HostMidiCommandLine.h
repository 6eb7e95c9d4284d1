#pragma once
// The host's MIDI options: --list-ports, --midi-in PORT and --midi-out PORT (PORT: identifier,
// number or name as --list-ports shows them; also written --midi-in=PORT).

#include <QString>
#include <QStringList>

class HostMidiPorts;

struct HostMidiCommandLine {
  bool listPorts = false;
  QString midiIn;
  QString midiOut;
  QStringList errors;
  QStringList otherArguments;  // everything that is not a MIDI option, in order

  static HostMidiCommandLine parse(const QStringList& arguments);
  static HostMidiCommandLine parse(int argc, char** argv);

  // Makes the named ports the host's chosen ones. False, with the reason, when a
  // named port is not there.
  bool apply(HostMidiPorts& ports, QString* error) const;
};
