// What every System Exclusive message of the simulated device shares: the maker byte after F0, and
// the reading of one byte of a message.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SimulatorSysEx {

constexpr quint8 kMaker = 0x43;

// The byte at i of a message; i lies inside it.
inline quint8 at(const QByteArray& m, int i)
{
  return quint8(m.at(i));
}

}  // namespace SimulatorSysEx
