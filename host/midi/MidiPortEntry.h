#pragma once
// One MIDI port as a port source lists it, and the stable identifiers of the host's ports.

#include <QString>
#include <QUuid>

struct MidiPortEntry {
  QUuid id;
  QString name;
};

// The identifier of a port, derived from a key that names it the same way on every run
// (for a sequencer port "alsa:<client name>:<port name>"), so that saved choices keep working.
QUuid midiPortUuid(const QString& key);
