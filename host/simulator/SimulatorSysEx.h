// What every System Exclusive message of the simulated device shares: the maker byte after F0, and
// the reading of one byte of a message.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SimulatorSysEx {

constexpr quint8 kMaker = 0x43;
// The model bytes of the parameter and library messages, and of the bulk messages.
constexpr quint8 kModel = 0x1E;
constexpr quint8 kSubModel = 0x09;
constexpr quint8 kBulkModel = 0x7E;

// The byte at i of a message; i lies inside it.
inline quint8 at(const QByteArray& m, int i)
{
  return quint8(m.at(i));
}

}  // namespace SimulatorSysEx
