#pragma once
// An effect program as its record travels in a bulk dump of the effect library: the title, the data
// version, the attribute (its lowest bit the protect flag), the display colour, the 32 parameter
// words big-endian, the mix, the effect type and the checksum. A record of another size, or one
// whose checksum does not hold, is no program.

#include "SimulatorEffectLibrary.h"

#include <QByteArray>

namespace SimulatorEffectRecord {

// The record of an entry; empty for an entry without a program.
QByteArray record(const SimulatorEffectLibrary::Entry& entry);
// The entry a record holds; false, leaving `entry` as it was, for a record that is no program.
bool entry(const QByteArray& record, SimulatorEffectLibrary::Entry& entry);

}  // namespace SimulatorEffectRecord
